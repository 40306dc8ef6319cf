import QtQuick
import QtQuick.Templates as T
import Vorda

// The slider object of that name. A range that spans 0 is marked there and filled from there, and
// the mark catches a knob that is dragged close to it.
T.Slider {
    id: control

    required property string name
    readonly property SliderAdaptor object: Scene.slider(name)
    readonly property real zero: from < 0 ? -from / (to - from) : 0
    readonly property int knob: Theme.dp(60)
    readonly property real valuePerPixel: (to - from) / (availableWidth - knob)
    // Thousands of values are too many to go through one at a time.
    readonly property real keyStep: to - from > 1000 ? 10 : stepSize
    // The names by which Qt gives a screen reader the range.
    readonly property real minimumValue: from
    readonly property real maximumValue: to
    property bool complete: false

    function centreAt(share: real): int {
        return Math.round(leftPadding + knob / 2 + share * (availableWidth - knob));
    }

    function dragTo(wanted: real) {
        const caught = zero > 0 && Math.abs(wanted) <= Theme.dp(5) * valuePerPixel;
        object.slide(caught ? 0 : Math.round(wanted / stepSize) * stepSize);
    }

    implicitHeight: Theme.target
    from: object.lowest
    to: object.highest
    stepSize: object.wholeNumbers ? 1 : 0.1
    value: object.value
    enabled: object.takesInput
    hoverEnabled: true
    Accessible.name: object.title
    Accessible.ignored: !enabled

    // A screen reader sets the value itself.
    onValueChanged: if (complete && Math.abs(value - object.value) > 1e-4) object.slide(value)
    Component.onCompleted: complete = true
    Keys.onLeftPressed: object.slide(object.value - keyStep)
    Keys.onDownPressed: object.slide(object.value - keyStep)
    Keys.onRightPressed: object.slide(object.value + keyStep)
    Keys.onUpPressed: object.slide(object.value + keyStep)

    // A pixel is worth many values, so taking hold of the knob off its centre must not move it.
    MouseArea {
        id: grip

        property real startX
        property real startValue

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            control.forceActiveFocus(Qt.MouseFocusReason);
            const offKnob = mouse.x - control.centreAt(control.position);
            startX = mouse.x;
            startValue = control.value;
            if (Math.abs(offKnob) > control.knob / 2) {
                startValue = control.from + (mouse.x - control.centreAt(0)) * control.valuePerPixel;
                control.dragTo(startValue);
            }
        }
        onPositionChanged: mouse => {
            control.dragTo(startValue + (mouse.x - startX) * control.valuePerPixel);
        }
    }

    background: Item {
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: control.centreAt(0)
            width: control.centreAt(1) - x
            height: Theme.dp(10)
            radius: height / 2
            color: Theme.line
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: control.centreAt(Math.min(control.zero, control.position))
            width: control.centreAt(Math.max(control.zero, control.position)) - x
            height: Theme.dp(10)
            radius: height / 2
            color: Theme.chosen
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.zero > 0
            x: control.centreAt(control.zero) - Math.round(width / 2)
            width: Theme.dp(5)
            height: Theme.dp(34)
            color: Theme.inactive
        }
    }

    handle: Rectangle {
        x: control.centreAt(control.position) - Math.round(width / 2)
        y: Math.round((control.height - height) / 2)
        width: control.knob
        height: width
        radius: width / 2
        color: grip.pressed ? Theme.chosen : control.hovered ? Theme.hovered : Theme.text
        border.width: control.visualFocus ? Theme.dp(8) : 0
        border.color: Theme.chosen
    }
}
