import QtQuick
import Vorda

// The chips of a group of properties, above the row of the chosen one.
Column {
    id: editor

    required property string name

    spacing: Theme.dp(8)

    ScrollRow {
        width: editor.width

        Repeater {
            model: Scene.object(`${editor.name}.chips`).childNames()
            Chip {
                required property string modelData
                name: modelData
                lit: Scene.object(name.replace(".chip", ".row")).onScreen
            }
        }
    }
    Item {
        width: editor.width
        height: Theme.target

        Repeater {
            model: Scene.object(`${editor.name}.rows`).childNames()
            PropertyRow {
                required property string modelData
                name: modelData
                anchors.fill: parent
            }
        }
    }
}
