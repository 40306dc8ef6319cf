import QtQuick
import QtQuick.Templates as T
import Vorda

// The input field of that name, for a text of several lines. It scrolls once they fill it.
Rectangle {
    id: field

    required property string name
    readonly property FieldAdaptor object: Scene.field(name)
    readonly property alias editor: editor
    property int answeredActivations: 0

    // An activated field offers its text for replacing; any other, for adding to.
    function placeCursor() {
        if (object.activations !== answeredActivations)
            editor.selectAll();
        else
            editor.cursorPosition = editor.length;
        answeredActivations = object.activations;
    }

    color: Theme.raised
    radius: Theme.radius
    border.width: editor.activeFocus || editor.hovered ? Theme.dp(4) : 0
    border.color: editor.activeFocus ? Theme.chosen : Theme.line

    onVisibleChanged: if (visible) Qt.callLater(placeCursor) // qmllint disable
    Component.onCompleted: placeCursor()

    EmojiHighlighter { target: editor.textDocument }

    Flickable {
        id: view

        anchors { fill: parent; margins: Theme.dp(14) }
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.TextArea.flickable: T.TextArea {
            id: editor

            padding: Theme.dp(16)
            text: field.object.text
            textFormat: TextEdit.PlainText
            // In a very long word, looking for its end on every line takes a second a keystroke.
            wrapMode: length > 10000 ? TextEdit.WrapAnywhere : TextEdit.Wrap
            enabled: field.object.takesInput
            color: Theme.text
            selectionColor: Theme.chosen
            selectedTextColor: Theme.ground
            font.family: Scene.fontFamily
            font.pixelSize: Theme.largeText
            hoverEnabled: true
            selectByMouse: true
            activeFocusOnTab: true
            Accessible.name: field.object.title
            Accessible.ignored: !enabled

            onTextChanged: if (enabled && text !== field.object.text) field.object.type(text)
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: {
                nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason);
            }
        }

        Scroller { view: view }
    }
}
