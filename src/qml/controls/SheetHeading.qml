import QtQuick
import Vorda

// The heading of a sheet without tabs: an image object and a label object, by name.
Row {
    id: heading

    required property string icon
    required property string label

    height: Theme.target
    spacing: Theme.dp(14)

    PictureItem {
        anchors.verticalCenter: parent.verticalCenter
        name: heading.icon
        width: Theme.dp(42)
        height: width
    }
    ObjectLabel { name: heading.label; height: parent.height }
}
