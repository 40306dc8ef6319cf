import QtQuick
import QtQuick.Templates as T
import Vorda

// The single-line input field of that name. Taking the keyboard selects its whole text.
T.TextField {
    id: control

    required property string name
    readonly property FieldAdaptor object: Scene.field(name)

    implicitHeight: Theme.dp(140)
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    text: object.text
    enabled: object.takesInput
    color: Theme.text
    selectionColor: Theme.chosen
    selectedTextColor: Theme.ground
    font.family: Scene.fontFamily
    font.pixelSize: Theme.largeText
    hoverEnabled: true
    selectByMouse: true
    Accessible.name: object.title

    onTextChanged: if (activeFocus && text !== object.text) object.type(text)
    onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll) // qmllint disable

    background: Rectangle {
        color: Theme.raised
        radius: Theme.radius
        border.width: control.activeFocus || control.hovered ? Theme.dp(4) : 0
        border.color: control.activeFocus ? Theme.chosen : Theme.line
    }
}
