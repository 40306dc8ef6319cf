import QtQuick
import Vorda

// The four turn buttons of the group object of that name.
Row {
    id: row

    required property string name
    readonly property ObjectAdaptor group: Scene.object(name)

    spacing: Theme.dp(30)

    IconButton { name: row.group.childTagged("Turn left"); iconName: "rotate-ccw" }
    IconButton { name: row.group.childTagged("Turn right"); iconName: "rotate-cw" }
    // These icons are named after their mirror line, not after the way they flip.
    IconButton { name: row.group.childTagged("Flip vertically"); iconName: "flip-horizontal-2" }
    IconButton { name: row.group.childTagged("Flip horizontally"); iconName: "flip-vertical-2" }
}
