import QtQuick
import Vorda

// A button that shows its name. A primary one is the main action of its view.
TapArea {
    id: control

    property bool primary: false
    property string iconName
    readonly property color tint: primary ? Theme.ground : lit ? Theme.chosen : Theme.text

    implicitWidth: Math.max(Theme.target, content.implicitWidth + Theme.dp(64))
    fill: primary ? Theme.chosen : Theme.raised
    radius: height / 2

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.dp(14)

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconName !== ""
            width: Theme.dp(44)
            height: width
            name: control.iconName
            colour: control.tint
        }
        Caption {
            text: control.text
            color: control.tint
            font.pixelSize: control.primary ? Theme.dp(40) : Theme.dp(33)
        }
    }
}
