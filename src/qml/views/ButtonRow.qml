import QtQuick
import QtQuick.Layouts
import Vorda

// The buttons of the selected layer. A picture's row also has Crop.
View {
    id: row

    component RowButton: ToolButton { Layout.fillWidth: true }
    component ModeButton: RowButton { lit: Scene.object(`${name}.marker`).onScreen }

    TopStrip {
        RowLayout {
            anchors { fill: parent; margins: Theme.dp(10) }
            spacing: 0

            RowButton { name: `${row.name}.LayerMinus`; iconName: "send-to-back"; autoRepeat: true }
            ObjectLabel {
                name: `${row.name}.layer_Nr`
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.dp(38)
                Layout.preferredWidth: Theme.dp(66)
            }
            RowButton {
                name: `${row.name}.LayerPlus`
                iconName: "bring-to-front"
                autoRepeat: true
            }
            ModeButton { name: `${row.name}.MoveBtn`; iconName: "move" }
            ModeButton { name: `${row.name}.RotateBtn`; iconName: "rotate-cw" }
            ModeButton { name: `${row.name}.ScaleBtn`; iconName: "scaling" }
            RowButton {
                name: "MoveImgBtn"
                iconName: "crop"
                lit: Qt.colorEqual(Scene.image("moveIMG_IC").colour, "white")
            }
            RowButton { name: `${row.name}.LayerDelete`; iconName: "trash-2" }
        }
    }
}
