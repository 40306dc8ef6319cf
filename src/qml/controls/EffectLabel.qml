import QtQuick
import Vorda

// The label object of that name, drawn through its mesh effects. Give it room for its outline.
MeshLabelItem {
    readonly property LabelAdaptor object: Scene.label(name)

    visible: object.onScreen
    Accessible.role: Accessible.StaticText
    Accessible.name: object.text
}
