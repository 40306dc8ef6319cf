import QtQuick
import Vorda

// The look of the screen object of that name: visible exactly while the object is on screen.
Item {
    required property string name

    visible: Scene.object(name).onScreen
}
