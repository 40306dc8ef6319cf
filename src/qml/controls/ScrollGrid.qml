import QtQuick
import Vorda

// A grid that scrolls up and down, and makes only the cells near the view. A delegate of
// `tileWidth` by `tileHeight` leaves the gaps of `spacing`, the last of which holds the scroll bar.
GridView {
    id: grid

    property int columns: 1
    // For a short list: the other cells follow in idle time, so that a screen reader finds all.
    property bool whole: false
    property int tileHeight: tileWidth
    property int spacing: Theme.gap
    readonly property int tileWidth: cellWidth - spacing

    function moveFocus(cells: int) {
        const focused = Window.activeFocusItem;
        const corner = focused.mapToItem(contentItem, 1, 1);
        const index = indexAt(corner.x, corner.y) + cells;
        if (index < 0 || index >= count)
            return;
        positionViewAtIndex(index, GridView.Contain);
        itemAtIndex(index).forceActiveFocus(Qt.TabFocusReason);
    }

    cellWidth: Math.floor(width / columns)
    cellHeight: tileHeight + spacing
    cacheBuffer: cellHeight * (whole ? Math.ceil(count / columns) : 1)
    clip: true
    pixelAligned: true
    currentIndex: -1
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    Keys.onLeftPressed: moveFocus(-1)
    Keys.onRightPressed: moveFocus(1)
    Keys.onUpPressed: moveFocus(-columns)
    Keys.onDownPressed: moveFocus(columns)

    Scroller { view: grid }
}
