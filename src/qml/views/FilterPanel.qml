import QtQuick
import Vorda

// The filters, each with its sample picture and its number.
View {
    ScrollGrid {
        anchors { fill: parent; rightMargin: -Theme.gap }
        columns: 5
        whole: true
        tileHeight: Theme.dp(164)
        model: Scene.object("filters").childNames()

        delegate: TapArea {
            id: tile

            required property string modelData
            required property int index
            readonly property ScrollGrid list: GridView.view as ScrollGrid

            name: modelData
            width: list.tileWidth
            height: list.tileHeight
            fill: Theme.raised
            radius: Theme.dp(14)

            PictureItem {
                name: `filt_${tile.index + 1}`
                anchors { fill: parent; margins: Theme.dp(8); bottomMargin: number.height }
            }
            Caption {
                id: number
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                height: Theme.dp(44)
                text: tile.index + 1
                font.pixelSize: Theme.smallText
            }
        }
    }
}
