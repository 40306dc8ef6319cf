import QtQuick
import Vorda

// What the components draw over everything else. Its measures are pixels of the phone's screen.
View {
    Repeater {
        model: Scene.overlay.length

        Caption {
            required property int index
            readonly property var drawn: Scene.overlay[index]

            width: drawn.area.width * Scene.zoom
            height: drawn.area.height * Scene.zoom
            text: drawn.text
            color: drawn.colour
            font.pixelSize: Math.max(1, drawn.fontSize * Scene.zoom)
            verticalAlignment: Text.AlignTop
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
