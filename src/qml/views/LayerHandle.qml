pragma ComponentBehavior: Bound
import QtQuick
import Vorda

// A layer for the keyboard and for screen readers, and its selection rectangle. Touches pass
// through it: the editor knows which layer they hit.
Item {
    id: handle

    required property string name
    required property bool selected
    required property var corners
    required property rect bounds
    readonly property ButtonAdaptor object: Scene.button(name)

    function accessiblePressAction() {
        object.tap();
    }

    x: bounds.x * Scene.unit
    y: bounds.y * Scene.unit
    width: bounds.width * Scene.unit
    height: bounds.height * Scene.unit
    visible: object.onScreen
    enabled: object.takesInput
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: object.title
    Accessible.checked: selected
    Accessible.ignored: !enabled
    Keys.onSpacePressed: object.tap()
    Keys.onReturnPressed: object.tap()
    Keys.onEnterPressed: object.tap()

    // Four lines rather than one turned rectangle, which a tilt would make thinner.
    Repeater {
        model: handle.selected || handle.activeFocus ? 4 : 0

        Rectangle {
            required property int index
            readonly property point from: handle.corners[index]
            readonly property point to: handle.corners[(index + 1) % 4]

            x: from.x * Scene.unit - handle.x
            y: from.y * Scene.unit - handle.y - height / 2
            width: Math.hypot(to.x - from.x, to.y - from.y) * Scene.unit
            height: Theme.dp(handle.activeFocus ? 8 : 4)
            transformOrigin: Item.Left
            rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
            antialiasing: true
            // Qt does not redraw an opaque line between two pixels when the canvas paints over it.
            opacity: 0.99
            color: handle.selected ? Theme.chosen : Theme.inactive
        }
    }
}
