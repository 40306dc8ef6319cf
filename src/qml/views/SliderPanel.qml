import QtQuick
import Vorda

// The property being changed: its name, a long track and its value.
View {
    id: panel

    TopStrip {
        visible: Scene.object("sliderBG").onScreen

        Repeater {
            model: Scene.object(panel.name).childNames("entry")
            LazyView {
                required property string modelData
                name: modelData
                view: "SliderPanelEntry"
            }
        }
    }
}
