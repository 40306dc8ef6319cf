pragma ComponentBehavior: Bound
import QtQuick
import Vorda

// The page tabs, and beneath them the page that is chosen.
View {
    id: panel

    Repeater {
        id: tabs
        model: Scene.object("fontPageTabs").childNames()

        TapArea {
            id: tab

            required property string modelData
            required property int index

            name: modelData
            x: Math.round(index * (panel.width - width) / (tabs.count - 1))
            width: Theme.fontRow
            height: width
            radius: height / 2
            fill: Theme.raised

            Repeater {
                model: tab.object.childNames()

                ObjectLabel {
                    required property string modelData

                    name: modelData
                    anchors.centerIn: parent
                    Accessible.ignored: true
                }
            }
        }
    }

    Repeater {
        model: Scene.object("fontPages").childNames()

        LazyView {
            required property string modelData

            name: modelData
            view: "FontPage"
            anchors.topMargin: Theme.fontRow + Theme.fontGap
        }
    }
}
