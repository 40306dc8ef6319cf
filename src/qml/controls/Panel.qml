import QtQuick
import Vorda

// A backing for controls. A touch that begins on it never reaches what lies beneath.
Rectangle {
    color: Theme.panel
    radius: Theme.radius

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
