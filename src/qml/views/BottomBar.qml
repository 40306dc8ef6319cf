import QtQuick
import Vorda

View {
    id: bar

    readonly property bool unfolded: Scene.object("imageBtn").onScreen

    component AddToggle: IconButton {
        anchors.fill: parent
        fill: Theme.chosen
        iconColour: Theme.ground
    }

    Row {
        id: buttons
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.bottom
            bottomMargin: Theme.dp(36)
        }
        spacing: Theme.dp(110)

        ToolButton {
            name: "BackgroundON"
            iconName: "paint-bucket"
            fill: Theme.ground
            width: Theme.dp(230)
        }
        Item {
            width: Theme.dp(140)
            height: width

            AddToggle { name: "addOn"; iconName: "plus" }
            AddToggle {
                name: "addOff"
                iconName: bar.unfolded ? "x" : "plus"
                showsTip: !bar.unfolded
            }
            // The menu that Add unfolds. Placed here, Tab goes on from Add to the menu's items.
            Panel {
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    bottom: parent.top
                    bottomMargin: Theme.dp(40)
                }
                visible: bar.unfolded
                width: menu.width + Theme.dp(40)
                height: menu.height + Theme.dp(40)

                Row {
                    id: menu
                    anchors.centerIn: parent

                    ToolButton {
                        name: "imageBtn"
                        text: "Picture"
                        iconName: "image"
                        width: Theme.dp(240)
                    }
                    ToolButton {
                        name: "textBtn"
                        text: "Text"
                        iconName: "type"
                        width: Theme.dp(240)
                    }
                    ToolButton {
                        name: "graphicBtn"
                        text: "Sticker"
                        iconName: "sticker"
                        width: Theme.dp(240)
                    }
                }
            }
        }
        ToolButton { name: "editON"; iconName: "pencil"; fill: Theme.ground; width: Theme.dp(230) }
    }
}
