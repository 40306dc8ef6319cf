import QtQuick
import Vorda

// A tab of a sheet, chosen while the object named by `marker` is on screen.
TapArea {
    id: tab

    required property string marker
    // The colour while it is not chosen.
    property color restColour: Theme.inactive

    lit: Scene.object(marker).onScreen
    implicitWidth: caption.implicitWidth + Theme.dp(36)

    Caption {
        id: caption
        anchors.centerIn: parent
        text: tab.text
        color: tab.lit ? Theme.chosen : tab.restColour
    }
    Rectangle {
        anchors {
            left: caption.left
            right: caption.right
            bottom: parent.bottom
            bottomMargin: Theme.dp(6)
        }
        visible: tab.lit
        height: Theme.dp(5)
        color: Theme.chosen
    }
}
