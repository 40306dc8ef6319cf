import QtQuick
import Vorda

// Shows a file of views/ while the object of that name is on screen. The file is not read until
// then; afterwards the view is kept, and with it how far its lists are scrolled.
Loader {
    required property string name
    required property string view
    readonly property bool wanted: Scene.object(name).onScreen

    function load() {
        if (wanted && !item)
            setSource(Qt.resolvedUrl(`../views/${view}.qml`), { "name": name });
    }

    anchors.fill: parent
    visible: wanted
    onWantedChanged: load()
    Component.onCompleted: load()
}
