import QtQuick
import QtQuick.Templates as T
import Vorda

// The slider object of that name. A range that spans 0 is marked there, and filled from there.
T.Slider {
    id: control

    required property string name
    readonly property SliderAdaptor object: Scene.slider(name)
    readonly property real zero: from < 0 ? -from / (to - from) : 0
    readonly property int knob: Theme.dp(60)
    property bool complete: false

    function centreAt(share: real): int {
        return Math.round(leftPadding + knob / 2 + share * (availableWidth - knob));
    }

    implicitHeight: Theme.target
    from: object.lowest
    to: object.highest
    stepSize: object.wholeNumbers ? 1 : 0.1
    snapMode: T.Slider.SnapAlways
    value: object.value
    enabled: object.takesInput
    hoverEnabled: true
    Accessible.name: object.title

    // Not `moved`, which a screen reader's change does not raise.
    onValueChanged: if (complete && Math.abs(value - object.value) > 1e-4) object.slide(value)
    Component.onCompleted: complete = true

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
        color: control.pressed ? Theme.chosen : control.hovered ? "#C8FBFF" : Theme.text
        border.width: control.visualFocus ? Theme.dp(8) : 0
        border.color: Theme.chosen
    }
}
