import QtQuick
import Vorda

// The setup view of a sticker layer.
Sheet {
    header: SheetTab { name: "GraphicBtn"; marker: "graphicTabMarker" }

    Column {
        width: parent.width
        spacing: Theme.dp(20)

        SwatchRow { name: "graphicSwatches"; width: parent.width }
        Item {
            width: parent.width
            height: Theme.target + Theme.dp(10)

            TurnButtons { name: "graphicTurns" }
            Chip { name: "ResetGraphicColor"; anchors.right: parent.right; iconName: "undo-2" }
        }
        PropertyEditor { name: "graphicProperties"; width: parent.width }
    }
}
