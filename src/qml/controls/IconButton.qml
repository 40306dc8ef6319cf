import QtQuick
import Vorda

// A round button that shows only an icon.
TapArea {
    id: control

    property string iconName
    readonly property string flash: `${name}.flash`
    readonly property bool flashing: Scene.has(flash) && Scene.object(flash).onScreen
    property color iconColour: lit || flashing ? Theme.chosen : Theme.text

    fill: Theme.raised
    radius: height / 2
    showsTip: true

    Icon {
        anchors.centerIn: parent
        width: Theme.iconSize
        height: width
        name: control.iconName
        colour: control.iconColour
    }
}
