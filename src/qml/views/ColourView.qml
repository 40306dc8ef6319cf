import QtQuick
import Vorda

Sheet {
    // A line above the sheet, shown with the label object of that name.
    component Notice: Panel {
        id: notice

        required property string name

        visible: Scene.object(name).onScreen
        width: parent.width
        height: Theme.dp(124)
        color: Theme.raised

        ObjectLabel { name: notice.name; x: Theme.margin; height: parent.height }
    }

    component Reading: Caption {
        required property string letter
        required property string name

        width: Math.floor(parent.width / 3)
        horizontalAlignment: Text.AlignHCenter
        text: `${letter} ${Scene.label(name).text}`
        color: Theme.inactive
        font.pixelSize: Theme.dp(28)
    }

    header: SheetHeading { icon: "paintIC"; label: "paintTxt" }

    ColourPad {
        id: square
        name: "satvalGO"
        picture: "satvalTex"
        y: Theme.dp(12)
        width: Theme.dp(490)
        height: Theme.dp(300)
    }
    ColourPad {
        id: hueBar
        name: "hueGO"
        picture: "hueTex"
        bar: true
        anchors {
            left: square.right
            leftMargin: Theme.dp(40)
            top: square.top
            bottom: square.bottom
        }
        width: Theme.dp(88)
    }

    Column {
        id: side
        anchors {
            left: hueBar.right
            leftMargin: Theme.margin
            right: parent.right
            top: square.top
        }
        spacing: Theme.dp(12)

        TapArea {
            id: hex
            name: "HexEditStart"
            width: side.width
            radius: height / 2
            showsTip: true
            Accessible.description: code.text

            ColourPatch {
                id: result
                anchors.fill: parent
                anchors.margins: hex.down || hex.pointedAt || hex.visualFocus ? Theme.dp(8) : 0
                name: "pickerResult"
                radius: height / 2
            }
            Row {
                anchors.centerIn: parent
                spacing: Theme.dp(14)

                Caption { id: code; text: `#${Scene.label("hexField").text}`; color: result.ink }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "pencil"
                    colour: result.ink
                    width: Theme.dp(34)
                    height: width
                }
            }
        }
        Row {
            width: side.width

            Reading { letter: "H"; name: "hueText" }
            Reading { letter: "S"; name: "satText" }
            Reading { letter: "V"; name: "valText" }
        }
        Row {
            ToolButton {
                name: "ColorsSave"
                text: "Keep"
                iconName: "save"
                width: Math.floor(side.width / 2)
            }
            ToolButton {
                name: "ColorResetBtn"
                text: "Reset"
                iconName: "undo-2"
                width: Math.floor(side.width / 2)
            }
        }
    }

    Caption {
        anchors { bottom: swatches.top; bottomMargin: Theme.dp(6) }
        text: "Palette · tap a swatch to store this colour there"
        color: Theme.inactive
        font.pixelSize: Theme.dp(28)
    }
    SwatchRow {
        id: swatches
        name: "paletteSwatches"
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Column {
        anchors { bottom: parent.top; bottomMargin: Theme.dp(118) + Theme.gap }
        width: parent.width
        spacing: Theme.gap

        Notice { name: "colorsDialog" }
        Notice {
            name: "transparencyNotice"

            Chip {
                name: "showBackgroundColour"
                anchors {
                    right: parent.right
                    rightMargin: Theme.dp(12)
                    verticalCenter: parent.verticalCenter
                }
                primary: true
            }
        }
    }
}
