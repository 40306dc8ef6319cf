pragma ComponentBehavior: Bound
import QtQuick
import Vorda

// A hundred font buttons, four rows of them whole at once. Only those that come into view are
// drawn, and have their fonts read.
View {
    id: page

    ScrollGrid {
        id: grid
        width: page.width + grid.spacing
        height: page.height
        columns: 3
        tileHeight: Theme.fontRow
        spacing: Theme.fontGap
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
                    margins: Theme.dp(6)
                    leftMargin: Theme.gap
                    rightMargin: Theme.gap
                }
                name: button.object.childTagged("fontName")
            }
        }
    }
}
