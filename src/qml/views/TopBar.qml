import QtQuick
import Vorda

// Each button has a backing of its own, since a tall canvas may lie beneath it.
View {
    Row {
        x: Theme.margin
        y: Theme.dp(24)
        spacing: Theme.dp(12)

        ToolButton { name: "HomeBtn"; iconName: "house"; fill: Theme.ground }
        ToolButton { name: "EyeONBtn"; iconName: "eye"; fill: Theme.ground }
    }
    Chip {
        name: "saveBtn"
        x: parent.width - width - Theme.margin
        y: Theme.dp(44)
        iconName: "download"
        primary: true
    }
}
