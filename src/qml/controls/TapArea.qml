import QtQuick
import QtQuick.Templates as T
import Vorda

// The button object of that name, with the hover, press and focus that every button shares.
T.AbstractButton {
    id: control

    required property string name
    readonly property ButtonAdaptor object: Scene.button(name)
    property color fill: "transparent"
    property int radius: Theme.radius
    // For a button that shows no text.
    property bool showsTip: false
    readonly property bool flashing: Scene.has(`${name}.flash`) && Scene.object(`${name}.flash`).onScreen

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    text: object.title
    visible: object.onScreen
    enabled: object.takesInput
    opacity: object.interactable ? 1 : 0.35
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: object.title
    Accessible.onPressAction: object.tap()

    // Unlike `clicked`, this also comes for the second of two quick taps.
    onReleased: object.tap()
    Keys.onReturnPressed: object.tap()
    Keys.onEnterPressed: object.tap()

    background: Rectangle {
        color: control.down ? Qt.tint(control.fill, "#50909090")
             : control.enabled && control.hovered ? Qt.tint(control.fill, "#28FFFFFF") : control.fill
        radius: control.radius
        border.width: control.visualFocus ? Theme.dp(5) : 0
        border.color: Qt.colorEqual(control.fill, Theme.chosen) ? Theme.text : Theme.chosen
    }

    Loader {
        anchors.fill: parent
        active: control.showsTip && control.hovered && control.visible && control.enabled && !control.down
        onActiveChanged: if (active) setSource("Tip.qml", { "text": control.text })
    }
}
