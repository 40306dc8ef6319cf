import QtQuick
import Vorda

// A card in the middle of the shaded screen. Its children stand one below the other.
View {
    id: frame

    default property alias content: column.data
    readonly property int contentWidth: column.width
    // For two things side by side.
    readonly property int halfWidth: (contentWidth - Theme.gap) / 2
    // The control that takes the keyboard when the dialog comes up.
    property Item firstFocus
    readonly property bool ready: visible && firstFocus !== null && firstFocus.enabled

    onReadyChanged: if (ready) firstFocus.forceActiveFocus()

    children: [
        Panel { anchors.fill: parent; color: Theme.shade; radius: 0 },
        Rectangle {
            anchors.centerIn: parent
            width: Theme.dp(920)
            height: column.height + Theme.dp(112)
            color: Theme.panel
            radius: Theme.dp(44)
            Accessible.role: Accessible.Dialog

            Column {
                id: column
                anchors.centerIn: parent
                width: parent.width - Theme.dp(112)
                spacing: Theme.dp(44)
            }
        }
    ]
}
