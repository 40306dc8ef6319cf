import QtQuick
import Vorda

// The label object of that name, as a paragraph of a dialog.
ObjectLabel {
    width: parent.width
    wrapMode: Text.Wrap
    maximumLineCount: 12
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: Theme.dp(40)
}
