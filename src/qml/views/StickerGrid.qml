pragma ComponentBehavior: Bound
import QtQuick
import Vorda

// The item buttons of the category panel of that name.
ScrollGrid {
    id: grid

    required property string name

    columns: 6
    model: Scene.object(name).childNames()

    delegate: TapArea {
        id: tile

        required property string modelData

        name: modelData
        width: grid.tileWidth
        height: grid.tileHeight
        fill: Theme.raised

        PictureItem {
            anchors { fill: parent; margins: Theme.dp(16) }
            name: tile.object.childNames()[0]
        }
    }
}
