import QtQuick
import Vorda

// A button that shows a palette colour, made from its name in a list.
TapArea {
    id: control

    required property string modelData

    name: modelData
    radius: height / 2
    showsTip: true

    // The colour itself never changes with hover or press; the ring around it does.
    ColourPatch {
        anchors.fill: parent
        anchors.margins: Theme.dp(control.down ? 12
                                : control.pointedAt || control.visualFocus ? 8 : 2)
        name: control.object.childNames()[0]
        radius: height / 2
    }
}
