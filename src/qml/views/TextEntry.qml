import QtQuick
import Vorda

DialogFrame {
    id: entry

    firstFocus: field.editor

    Caption { text: field.object.title; font.pixelSize: Theme.largeText }
    LinesField { id: field; name: "inputField"; width: entry.contentWidth; height: Theme.dp(520) }
    Row {
        id: buttons

        readonly property int buttonWidth: (entry.contentWidth - spacing) / 2

        spacing: Theme.margin

        Chip { name: "TextEditCancel"; width: buttons.buttonWidth }
        Chip { name: "TextEditDone"; width: buttons.buttonWidth; primary: true }
    }
}
