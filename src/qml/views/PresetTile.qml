import QtQuick
import Vorda

// A canvas preset: its shape, its name and its size.
TapArea {
    id: tile

    required property string modelData
    required property int index

    name: modelData
    fill: Theme.panel
    Accessible.description: Scene.label(`arSize_${index + 1}`).text

    PresetTileItem {
        anchors.fill: parent
        number: tile.index + 1
        unit: Theme.unit
        sizeColour: Theme.inactive
    }
}
