import QtQuick
import Vorda

// A row of controls that scrolls sideways.
Flickable {
    id: flickable

    default property alias controls: row.data

    function scrollBy(distance: real) {
        scroller.scrollBy(distance);
    }

    implicitHeight: Theme.target + Theme.dp(14)
    contentWidth: row.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    pixelAligned: true

    flickableData: [
        Row { id: row; spacing: Theme.gap },
        Scroller { id: scroller; view: flickable; sideways: true }
    ]
}
