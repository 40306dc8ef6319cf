import QtQuick
import Vorda

DialogFrame {
    id: entry

    firstFocus: field.editor

    Caption { text: field.object.title; font.pixelSize: Theme.largeText }
    LinesField { id: field; name: "inputField"; width: entry.contentWidth; height: Theme.dp(520) }
    Row {
        spacing: Theme.gap

        Chip { name: "TextEditCancel"; width: entry.halfWidth }
        Chip { name: "TextEditDone"; width: entry.halfWidth; primary: true }
    }
}
