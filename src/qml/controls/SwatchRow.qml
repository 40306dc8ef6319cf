import QtQuick
import Vorda

// The swatches of the group object of that name, which scroll, after its "Colours" button if it
// has one.
Item {
    id: row

    required property string name
    readonly property ObjectAdaptor group: Scene.object(name)

    implicitHeight: swatches.implicitHeight

    Row {
        id: opener

        Repeater {
            model: row.group.childNames("opener")
            IconButton {
                required property string modelData
                name: modelData
                iconName: "palette"
            }
        }
    }
    ScrollRow {
        id: swatches
        x: opener.width > 0 ? opener.width + Theme.gap : 0
        width: row.width - x

        Repeater {
            model: row.group.childNames("swatch")
            Swatch {}
        }
    }
}
