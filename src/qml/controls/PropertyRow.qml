import QtQuick
import QtQuick.Layouts
import Vorda

// Minus, slider, plus, value and reset: those of them that the row object of that name has.
View {
    id: row

    readonly property ObjectAdaptor object: Scene.object(name)

    component RowButton: IconButton {
        required property string modelData
        name: modelData
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.dp(12)

        Repeater {
            model: row.object.childNames("minus")
            RowButton { iconName: "minus"; autoRepeat: true }
        }
        ValueSlider { name: row.object.childTagged("slider"); Layout.fillWidth: true }
        Repeater {
            model: row.object.childNames("plus")
            RowButton { iconName: "plus"; autoRepeat: true }
        }
        Repeater {
            model: row.object.childNames("value")
            ObjectLabel {
                required property string modelData
                name: modelData
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.dp(42)
                Layout.preferredWidth: Theme.dp(124)
            }
        }
        Repeater {
            model: row.object.childNames("reset")
            RowButton { iconName: "undo-2" }
        }
    }
}
