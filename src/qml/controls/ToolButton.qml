import QtQuick
import Vorda

// An icon above its caption.
TapArea {
    id: control

    property string iconName
    readonly property color tint: lit ? Theme.chosen : Theme.text

    implicitWidth: Math.max(Theme.dp(124), caption.implicitWidth + Theme.dp(24))
    implicitHeight: Theme.dp(140)

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.dp(18)
        width: Theme.dp(58)
        height: width
        name: control.iconName
        colour: control.tint
    }
    Caption {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.dp(84)
        text: control.text
        color: control.tint
        font.pixelSize: Theme.smallText
    }
}
