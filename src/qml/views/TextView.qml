import QtQuick
import Vorda

Sheet {
    id: sheet

    function shows(name: string): bool {
        return Scene.object(name).onScreen;
    }

    header: [
        SheetTab {
            name: "TextBtn"
            marker: "textTabMarker"
            restColour: Scene.label("textTxt").colour
        },
        SheetTab { name: "FontsBtn"; marker: "fontsTabMarker" },
        // The kinds of the open font page. Only that page's caption is on screen.
        Repeater {
            model: Scene.object("fontPages").childNames()

            ObjectLabel {
                required property string modelData

                name: modelData
                width: Theme.dp(560)
                height: parent.height
                leftPadding: Theme.dp(10)
                color: Theme.inactive
                font.pixelSize: Theme.smallText
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.dp(28)
                wrapMode: Text.WordWrap
                maximumLineCount: 2
            }
        }
    ]

    View {
        name: "textSU"
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: Theme.dp(16)

            SwatchRow { name: "textSwatches"; width: parent.width }
            Row {
                spacing: turns.spacing
                bottomPadding: Theme.dp(12)

                IconButton {
                    name: "TextBold"
                    iconName: "bold"
                    lit: sheet.shows("TextBold.marker")
                }
                IconButton {
                    name: "TextItalic"
                    iconName: "italic"
                    lit: sheet.shows("TextItalic.marker")
                }
                IconButton {
                    name: "TextCapitalize"
                    iconName: "case-upper"
                    lit: sheet.shows("TextCapitalize.icOn")
                }
                IconButton {
                    name: "TextAlign"
                    iconName: sheet.shows("TextAlign.left") ? "align-left"
                            : sheet.shows("TextAlign.right") ? "align-right" : "align-center"
                }
                TurnButtons { id: turns; name: "textTurns" }
            }
            PropertyEditor { name: "textProperties"; width: parent.width }
        }
    }
    LazyView { name: "fontsSU"; view: "FontPanel" }

    // The wrap slider is an aid, and has no place in the slider panel.
    Loader {
        parent: sheet
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.dp(70)
        active: Scene.has("TextWrapSlider")
        sourceComponent: ObjectLabel {
            name: "TextWrapSlider.vlaueTopTxt"
            font.pixelSize: Theme.largeText
        }
    }
}
