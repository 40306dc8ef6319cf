import QtQuick
import Vorda

DialogFrame {
    id: cover

    Caption {
        width: cover.contentWidth
        text: "Saving"
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.largeText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
