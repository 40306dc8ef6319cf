import QtQuick
import Vorda

// The single-line input field of that name. Taking the keyboard selects its whole text.
TextInput {
    id: control

    required property string name
    readonly property FieldAdaptor object: Scene.field(name)
    readonly property bool hovered: pointer.hovered

    // Not a binding, which would send the cursor to the end whenever the editor corrects the text.
    function follow() {
        if (text === object.text)
            return;
        const cursor = cursorPosition;
        text = object.text;
        cursorPosition = Math.min(cursor, length);
    }

    // Its implicit height is that of its text.
    height: Theme.dp(140)
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    enabled: object.takesInput
    activeFocusOnTab: true
    color: Theme.text
    selectionColor: Theme.chosen
    selectedTextColor: Theme.ground
    font.family: Scene.fontFamily
    font.pixelSize: Theme.largeText
    selectByMouse: true
    Accessible.name: object.title
    Accessible.ignored: !enabled

    onTextChanged: if (text !== object.text) object.type(text)
    onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll) // qmllint disable
    Component.onCompleted: follow()

    Connections {
        target: control.object
        function onChanged() { control.follow(); }
    }

    HoverHandler { id: pointer }

    // Beneath the text.
    Rectangle {
        z: -1
        anchors.fill: parent
        color: Theme.raised
        radius: Theme.radius
        border.width: control.activeFocus || control.hovered ? Theme.dp(4) : 0
        border.color: control.activeFocus ? Theme.chosen : Theme.line
    }
}
