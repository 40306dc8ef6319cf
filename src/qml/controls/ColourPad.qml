import QtQuick
import Vorda

// The pad object of that name, over the gradient of the image object named by `picture`.
Item {
    id: control

    required property string name
    required property string picture
    // A bar is only worked up and down, and its knob spans its width.
    property bool bar: false
    readonly property PadAdaptor object: Scene.pad(name)
    readonly property int knobSize: Theme.dp(bar ? 30 : 48)
    // What a screen reader reads and sets: the knob's height, in hundredths.
    readonly property real level: object.knob.y * 100
    property real value: level
    readonly property real minimumValue: 0
    readonly property real maximumValue: 100
    readonly property real stepSize: 1

    function step(right: int, up: int, modifiers: int) {
        const share = modifiers & Qt.ShiftModifier ? 0.1 : 0.01;
        object.nudge(right * share, up * share);
    }

    enabled: object.takesInput
    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: object.title
    Accessible.ignored: !enabled
    onValueChanged: if (Math.abs(value - level) > 1e-4) object.nudge(0, (value - level) / 100)
    Keys.onUpPressed: event => step(0, 1, event.modifiers)
    Keys.onDownPressed: event => step(0, -1, event.modifiers)
    Keys.onLeftPressed: event => { if (!bar) step(-1, 0, event.modifiers) }
    Keys.onRightPressed: event => { if (!bar) step(1, 0, event.modifiers) }

    GradientItem { anchors.fill: parent; name: control.picture; radius: Theme.dp(14) }

    Rectangle {
        x: Math.round(control.object.knob.x * control.width - width / 2)
        y: Math.round((1 - control.object.knob.y) * control.height - height / 2)
        width: control.bar ? control.width + Theme.dp(16) : control.knobSize
        height: control.knobSize
        radius: height / 2
        color: "transparent"
        border { width: Theme.dp(10); color: Theme.ground }

        Rectangle {
            anchors { fill: parent; margins: Theme.dp(2) }
            radius: height / 2
            color: "transparent"
            border.width: Theme.dp(pointer.pressed ? 10 : 6)
            border.color: control.activeFocus ? Theme.chosen
                        : pointer.containsMouse ? Theme.hovered : Theme.text
        }
    }

    // It reaches a little beyond the gradient, as the knob does.
    MouseArea {
        id: pointer

        function across(at: real): real { return (at + x) / control.width; }
        function upwards(at: real): real { return 1 - (at + y) / control.height; }

        anchors { fill: parent; margins: -Theme.dp(14) }
        hoverEnabled: true
        cursorShape: Qt.CrossCursor
        onPressed: mouse => {
            control.forceActiveFocus();
            control.object.press(across(mouse.x), upwards(mouse.y));
        }
        onPositionChanged: mouse => {
            if (pressed)
                control.object.dragTo(across(mouse.x), upwards(mouse.y));
        }
        onReleased: control.object.release()
        onCanceled: control.object.release()
    }
}
