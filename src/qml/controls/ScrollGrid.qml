import QtQuick
import Vorda

// A grid that scrolls up and down, and makes only the cells near the view. A delegate of
// `tileWidth` by `tileHeight` leaves the gaps, the last of which holds the scroll bar.
GridView {
    id: grid

    property int columns: 1
    property int tileHeight: tileWidth
    readonly property int tileWidth: cellWidth - Theme.gap

    cellWidth: Math.floor(width / columns)
    cellHeight: tileHeight + Theme.gap
    cacheBuffer: cellHeight
    clip: true
    pixelAligned: true
    currentIndex: -1
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds

    Scroller { view: grid }
}
