pragma Singleton
import QtQuick
import Vorda

// Colours and measures. Lengths are given for a screen 1080 wide and pass through dp().
QtObject {
    readonly property color ground: "#121417"
    readonly property color panel: "#1E2126"
    readonly property color raised: "#2A2E35"
    readonly property color line: "#454A54"
    readonly property color text: "#FFFFFF"
    readonly property color inactive: "#9F9F9F"
    readonly property color chosen: "#06EFFF"
    readonly property color hovered: "#C8FBFF"
    readonly property color warning: "#FFBD4A"
    readonly property color shade: "#B0000000"

    // The views need a height of 1440. On a squatter screen they shrink until they have it.
    readonly property real unit: Math.min(Scene.unit, Scene.screenSize.height * Scene.zoom / 1440)

    readonly property int margin: dp(30)
    readonly property int gap: dp(18)
    readonly property int radius: dp(28)
    readonly property int target: dp(100)
    readonly property int iconSize: dp(52)
    readonly property int smallText: dp(30)
    readonly property int bodyText: dp(36)
    readonly property int largeText: dp(46)
    // The font panel's rows: the page tabs and four rows of fonts fill a sheet.
    readonly property int fontRow: dp(90)
    readonly property int fontGap: dp(10)

    // Whole window pixels, so that every edge is sharp.
    function dp(length: real): int {
        return Math.max(1, Math.round(length * unit));
    }
}
