import QtQuick
import Vorda

// The label object of that name.
Caption {
    required property string name
    readonly property LabelAdaptor object: Scene.label(name)

    text: object.text
    color: object.colour
    visible: object.onScreen
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
