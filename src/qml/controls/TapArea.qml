import QtQuick
import Vorda

// The button object of that name, with the hover, press and focus that every button shares.
FocusItem {
    id: control

    required property string name
    readonly property ButtonAdaptor object: Scene.button(name)
    property color fill: "transparent"
    property int radius: Theme.radius
    // Switched on, or the chosen one of its kind.
    property bool lit: false
    // For a button that shows no text.
    property bool showsTip: false
    // Held down, it taps again and again.
    property bool autoRepeat: false
    // What it says, where it is not its title.
    property string text: object.title
    readonly property bool hovered: pointer.containsMouse
    readonly property bool pointedAt: enabled && hovered
    // Held by the pointer, while it stays on the button, or by the space bar.
    readonly property bool pressed: pointer.containsPress || keys.spaceHeld
    readonly property bool down: pressed

    // Each tap but those of holding it down.
    signal released

    // Qt calls this for a screen reader. A handler of `pressAction` would list the action twice.
    function accessiblePressAction() {
        object.tap();
    }

    function tapOnce(key: var) {
        if (!key.isAutoRepeat || autoRepeat)
            object.tap();
    }

    function hold() {
        if (autoRepeat)
            repeater.start();
    }

    function release() {
        repeater.stop();
        released();
        object.tap();
    }

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    visible: object.onScreen
    enabled: object.takesInput
    opacity: object.interactable ? 1 : 0.35
    Accessible.role: Accessible.Button
    Accessible.name: object.title
    Accessible.checked: lit
    // Qt would tell a screen reader that a disabled control is enabled.
    Accessible.ignored: !enabled

    Keys.onReturnPressed: event => tapOnce(event)
    Keys.onEnterPressed: event => tapOnce(event)
    Keys.onSpacePressed: event => {
        if (!event.isAutoRepeat) {
            keys.spaceHeld = true;
            hold();
        }
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat && keys.spaceHeld) {
            keys.spaceHeld = false;
            release();
        }
    }
    onActiveFocusChanged: if (!activeFocus) keys.spaceHeld = false

    QtObject {
        id: keys

        property bool spaceHeld: false
    }

    Rectangle {
        anchors.fill: parent
        color: control.down ? Qt.tint(control.fill, "#50909090")
             : control.pointedAt ? Qt.tint(control.fill, "#28FFFFFF") : control.fill
        radius: control.radius
        border.width: control.visualFocus ? Theme.dp(5) : 0
        border.color: Qt.colorEqual(control.fill, Theme.chosen) ? Theme.text : Theme.chosen
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            control.forceActiveFocus(Qt.MouseFocusReason);
            control.hold();
        }
        // Unlike `clicked`, this also comes for the second of two quick taps.
        onReleased: mouse => {
            if (contains(Qt.point(mouse.x, mouse.y)))
                control.release();
            else
                repeater.stop();
        }
        onCanceled: repeater.stop()
    }

    // As long as it is held: a first repeat after a pause, then ten a second.
    Timer {
        id: repeater

        interval: 300
        repeat: true
        onTriggered: {
            interval = 100;
            control.object.tap();
        }
        onRunningChanged: if (!running) interval = 300
    }

    Loader {
        anchors.fill: parent
        // Not for a button that merely turns up under a resting pointer.
        active: control.showsTip && control.pointedAt && Scene.pointing
        onActiveChanged: if (active) setSource("Tip.qml", { "text": control.text })
    }
}
