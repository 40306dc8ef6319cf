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
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    pixelAligned: true

    flickableData: [
        Row {
            id: row
            spacing: Theme.gap
            // Hidden controls take no room, and following that would scroll back to the start.
            // Whole pixels, so that the scroll can reach the last control's far edge.
            onImplicitWidthChanged: {
                if (implicitWidth > 0)
                    flickable.contentWidth = Math.ceil(implicitWidth);
            }
        },
        Scroller { id: scroller; view: flickable; sideways: true }
    ]
}
