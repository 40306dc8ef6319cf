import QtQuick
import Vorda

// The phone's screen, centred in the window. Its views are listed from back to front.
Item {
    focus: true

    Rectangle {
        anchors.centerIn: parent
        width: Math.round(Scene.screenSize.width * Scene.zoom)
        height: Math.round(Scene.screenSize.height * Scene.zoom)
        color: Theme.ground
        clip: true

        // Nothing of the workspace shows beneath the start view, so it need not delay the start.
        Loader {
            anchors.fill: parent
            visible: !Scene.object("loadView").onScreen
            onVisibleChanged: if (visible && !item) source = "views/Workspace.qml"
        }
        LazyView { name: "loadView"; view: "StartView" }
        LazyView { name: "settingsView"; view: "LinksPanel" }
        LazyView { name: "shareChooser"; view: "ShareChooser" }
        LazyView { name: "rateDialog"; view: "PromptDialog" }
        LazyView { name: "instaDialog"; view: "PromptDialog" }
        LazyView { name: "txtEditView"; view: "TextEntry" }
        LazyView { name: "hexEditView"; view: "HexDialog" }
        LazyView { name: "saveEmpty"; view: "SavingCover" }
        LazyView { name: "pickLoading"; view: "LoadingCover" }

        Repeater {
            model: Scene.object("dialogs").childNames("messageDialog")
            LazyView {
                required property string modelData
                name: modelData
                view: "MessageDialog"
            }
        }

        LazyView { name: "ed"; view: "ExitHint" }
        LazyView { name: "BackPressed.ed"; view: "ExitHint" }
        LazyView { name: "shellAids"; view: "OverlayTexts" }
    }
}
