import QtQuick
import Vorda

// The colour of the image object of that name. Its rim sets a dark one off from the panel.
Rectangle {
    required property string name
    readonly property bool dark: 0.299 * color.r + 0.587 * color.g + 0.114 * color.b < 0.5
    // For what is written on it.
    readonly property color ink: dark ? Theme.text : Theme.ground

    color: Scene.image(name).colour
    radius: Theme.radius
    border.width: Theme.dp(3)
    border.color: Qt.tint(color, "#60FFFFFF")
}
