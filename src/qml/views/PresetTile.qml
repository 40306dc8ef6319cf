import QtQuick
import Vorda

// A canvas preset: its shape, its name and its size.
TapArea {
    id: tile

    required property string modelData
    required property int index
    readonly property int number: index + 1

    name: modelData
    fill: Theme.panel
    Accessible.description: size.text

    PictureItem {
        id: outline
        name: `ar_${tile.number}`
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.dp(34)
        width: Theme.dp(250)
        height: Theme.dp(170)
    }
    PictureItem {
        name: `aric_${tile.number}`
        anchors.centerIn: outline
        width: Theme.dp(38)
        height: width
        opacity: 0.55
    }
    ObjectLabel {
        name: `ar${tile.number}`
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.dp(222)
        font.pixelSize: Theme.dp(32)
        Accessible.ignored: true
    }
    ObjectLabel {
        id: size
        name: `arSize_${tile.number}`
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.dp(268)
        color: Theme.inactive
        font.pixelSize: Theme.dp(28)
        Accessible.ignored: true
    }
}
