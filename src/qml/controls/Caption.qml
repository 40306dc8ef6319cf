import QtQuick
import Vorda

Text {
    color: Theme.text
    font.family: Scene.fontFamily
    font.pixelSize: Theme.bodyText
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
