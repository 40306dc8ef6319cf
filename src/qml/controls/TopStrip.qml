import QtQuick
import Vorda

// The place above the canvas that the button rows and the slider panel share.
Panel {
    x: Theme.margin
    y: Theme.dp(186)
    width: parent.width - 2 * Theme.margin
    height: Theme.dp(160)
}
