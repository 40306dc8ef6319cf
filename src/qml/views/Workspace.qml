import QtQuick
import Vorda

// The canvas, and the controls and setup views in front of it.
Item {
    id: workspace

    readonly property bool editing: Scene.object("WorkViewOn").onScreen
    readonly property size canvasSize: Scene.rect("aspectScreenshotView").size

    CanvasItem {
        anchors.centerIn: parent
        width: Math.max(1, Math.round(workspace.canvasSize.width * Scene.zoom))
        height: Math.max(1, Math.round(workspace.canvasSize.height * Scene.zoom))
        Accessible.role: Accessible.Graphic
        Accessible.name: "Canvas"
    }
    TouchSurface {
        anchors.fill: parent
        enabled: Scene.object("layers").reachable
    }

    TopBar { name: "viewBtns"; anchors.fill: parent }

    Item {
        anchors.centerIn: parent
        visible: workspace.editing

        Repeater {
            model: Scene.layers
            LayerHandle {}
        }
    }

    LazyView { name: "layerBtns"; view: "ButtonRow" }
    LazyView { name: "imgLayerBtns"; view: "ButtonRow" }
    LazyView { name: "slidersValView"; view: "SliderPanel" }
    BottomBar { name: "addBtns"; anchors.fill: parent }

    LazyView { name: "backgroundSUView"; view: "BackgroundView" }
    LazyView { name: "imageSUView"; view: "PictureView" }
    LazyView { name: "textSUView"; view: "TextView" }
    LazyView { name: "graphicSUSelect"; view: "StickerPicker" }
    LazyView { name: "graphicSUView"; view: "StickerView" }
    LazyView { name: "colorSUView"; view: "ColourView" }

    ToolButton {
        name: "OFFBtn"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        iconName: "eye-off"
        fill: Theme.ground
    }
    LazyView { name: "saveView"; view: "SaveView" }
}
