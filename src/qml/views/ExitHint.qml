import QtQuick
import Vorda

// A note that takes no input. The second back-key rule's stands above the first's.
View {
    id: view

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - Theme.dp(view.name === "ed" ? 400 : 520)
        width: hint.implicitWidth + Theme.dp(96)
        height: Theme.target
        radius: height / 2
        color: Theme.raised
        border.width: Theme.dp(3)
        border.color: Theme.line

        ObjectLabel { id: hint; name: view.name; anchors.centerIn: parent; color: Theme.text }
    }
}
