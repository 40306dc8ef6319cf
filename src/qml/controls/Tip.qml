import QtQuick
import QtQuick.Templates as T
import Vorda

// Names the control that it fills, after a short wait.
Item {
    id: anchor

    required property string text

    T.ToolTip {
        x: Math.round((anchor.width - width) / 2)
        y: -height - Theme.dp(10)
        implicitWidth: implicitContentWidth + 2 * padding
        implicitHeight: implicitContentHeight + 2 * padding
        padding: Theme.dp(14)
        margins: Theme.dp(10)
        delay: 600
        visible: true
        enabled: false
        closePolicy: T.Popup.NoAutoClose
        contentItem: Caption {
            text: anchor.text
            color: Theme.ground
            font.pixelSize: Theme.smallText
        }
        background: Rectangle { color: Theme.text; radius: Theme.dp(14) }
    }
}
