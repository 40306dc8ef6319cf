import QtQuick
import Vorda

// What every list shares: it follows the wheel, brings a button that is tapped or has the focus
// fully into view, and has a bar that shows how much more there is.
MouseArea {
    id: scroller

    required property Flickable view
    property bool sideways: false
    readonly property real shownShare: sideways ? view.visibleArea.widthRatio
                                                : view.visibleArea.heightRatio
    readonly property real passedShare: sideways ? view.visibleArea.xPosition
                                                 : view.visibleArea.yPosition
    readonly property TapArea focused: Window.activeFocusItem as TapArea

    function scrollBy(distance: real) {
        const within = (at, start, room) =>
            Math.round(Math.max(start, Math.min(at + distance, start + room)));
        view.cancelFlick();
        if (sideways)
            view.contentX = within(view.contentX, view.originX, view.contentWidth - view.width);
        else
            view.contentY = within(view.contentY, view.originY, view.contentHeight - view.height);
    }

    function revealFocused() {
        let ancestor = focused ? focused.parent : null;
        while (ancestor && ancestor !== view)
            ancestor = ancestor.parent;
        if (!ancestor)
            return;
        const box = focused.mapToItem(view, 0, 0, focused.width, focused.height);
        const before = sideways ? box.left : box.top;
        const beyond = sideways ? box.right - view.width : box.bottom - view.height;
        scrollBy(before < 0 ? before : Math.max(0, beyond));
    }

    function followFocus() {
        if (focused && focused.focusReason !== Qt.MouseFocusReason && !focused.pressed)
            revealFocused();
    }

    parent: view
    width: view.width
    height: view.height
    acceptedButtons: Qt.NoButton
    onWheel: wheel => scrollBy(-(wheel.angleDelta.y || wheel.angleDelta.x) * Theme.dp(160) / 120)
    onFocusedChanged: Qt.callLater(followFocus) // qmllint disable

    // Not at the press, which may be the start of a drag.
    Connections {
        target: scroller.focused
        function onReleased() { scroller.revealFocused(); }
    }

    Rectangle {
        readonly property int thickness: Theme.dp(6)

        visible: scroller.shownShare < 0.999
        x: scroller.sideways ? scroller.passedShare * scroller.width : scroller.width - thickness
        y: scroller.sideways ? scroller.height - thickness : scroller.passedShare * scroller.height
        width: scroller.sideways ? scroller.shownShare * scroller.width : thickness
        height: scroller.sideways ? thickness : scroller.shownShare * scroller.height
        radius: thickness / 2
        color: Theme.line
    }
}
