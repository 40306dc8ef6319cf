pragma ComponentBehavior: Bound
import QtQuick
import Vorda

// A hundred font buttons. Only those that come into view are drawn, and have their fonts read.
View {
    id: page

    ScrollGrid {
        id: grid
        width: page.width + Theme.gap
        height: page.height
        columns: 2
        tileHeight: Theme.dp(96)
        model: Scene.object(page.name).childNames()

        delegate: TapArea {
            id: button

            required property string modelData

            name: modelData
            width: grid.tileWidth
            height: grid.tileHeight
            fill: Theme.raised

            FontLabelItem {
                anchors {
                    fill: parent
                    margins: Theme.dp(8)
                    leftMargin: Theme.gap
                    rightMargin: Theme.gap
                }
                name: button.object.childTagged("fontName")
            }
        }
    }
}
