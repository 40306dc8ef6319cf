import QtQuick
import Vorda

// The label object of that name, drawn through its mesh effects.
ObjectLabel {
    property int pixelSize: Theme.bodyText

    font.pixelSize: pixelSize
}
