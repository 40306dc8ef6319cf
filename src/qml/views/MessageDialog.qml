import QtQuick
import Vorda

DialogFrame {
    id: dialog

    firstFocus: ok

    ObjectLabel {
        name: `${dialog.name}.message`
        width: dialog.contentWidth
        wrapMode: Text.Wrap
        maximumLineCount: 12
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.dp(40)
    }
    Chip { id: ok; name: `${dialog.name}.ok`; width: dialog.contentWidth; primary: true }
}
