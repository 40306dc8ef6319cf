import QtQuick
import QtQuick.Templates as T
import Vorda

// The button object of that name, with the hover, press and focus that every button shares.
T.AbstractButton {
    id: control

    required property string name
    readonly property ButtonAdaptor object: Scene.button(name)
    property color fill: "transparent"
    property int radius: Theme.radius
    // Switched on, or the chosen one of its kind.
    property bool lit: false
    // For a button that shows no text.
    property bool showsTip: false
    readonly property bool pointedAt: enabled && hovered

    // Qt calls this for a screen reader. A handler of `pressAction` would list the action twice.
    function accessiblePressAction() {
        object.tap();
    }

    function tapOnce(key: var) {
        if (!key.isAutoRepeat || autoRepeat)
            object.tap();
    }

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    text: object.title
    visible: object.onScreen
    enabled: object.takesInput
    opacity: object.interactable ? 1 : 0.35
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: object.title
    Accessible.checked: lit
    // Qt would tell a screen reader that a disabled control is enabled.
    Accessible.ignored: !enabled

    // Unlike `clicked`, this also comes for the second of two quick taps.
    onReleased: object.tap()
    Keys.onReturnPressed: event => tapOnce(event)
    Keys.onEnterPressed: event => tapOnce(event)

    background: Rectangle {
        color: control.down ? Qt.tint(control.fill, "#50909090")
             : control.pointedAt ? Qt.tint(control.fill, "#28FFFFFF") : control.fill
        radius: control.radius
        border.width: control.visualFocus ? Theme.dp(5) : 0
        border.color: Qt.colorEqual(control.fill, Theme.chosen) ? Theme.text : Theme.chosen
    }

    Loader {
        anchors.fill: parent
        // Not for a button that merely turns up under a resting pointer.
        active: control.showsTip && control.pointedAt && Scene.pointing
        onActiveChanged: if (active) setSource("Tip.qml", { "text": control.text })
    }
}
