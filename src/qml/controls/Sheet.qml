import QtQuick
import Vorda

// A setup view: a panel at the bottom of the screen, with a heading or tabs and a close button.
// Its children are laid out in the body, which lies within the margins.
View {
    id: sheet

    default property alias body: bodyItem.data
    property alias header: headerRow.data
    // At most 500, which keeps a square canvas clear.
    property int bodyHeight: Theme.dp(500)
    property string closeButton: "editOFF"
    property bool confirms: true
    // The first control in the order of Tab. It takes the keyboard when the sheet comes up, and
    // again when the entry or dialog in front of the sheet goes.
    readonly property Item firstControl: visible ? firstControlIn(sheet) : null
    readonly property bool ready: firstControl !== null && firstControl.enabled

    function firstControlIn(item: Item): Item {
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index];
            if (child.visible) {
                const control = child.activeFocusOnTab ? child : firstControlIn(child);
                if (control !== null)
                    return control;
            }
        }
        return null;
    }

    onReadyChanged: if (ready) firstControl.forceActiveFocus()

    children: Panel {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.dp(118) + sheet.bodyHeight + Theme.dp(10)
        radius: 0

        Row {
            id: headerRow
            x: Theme.margin
            y: Theme.dp(8)
            height: Theme.target
            spacing: Theme.gap
        }
        Item {
            id: bodyItem
            x: Theme.margin
            y: Theme.dp(118)
            width: parent.width - 2 * Theme.margin
            height: sheet.bodyHeight
        }
        IconButton {
            name: sheet.closeButton
            x: parent.width - width - Theme.margin
            y: Theme.dp(11)
            width: Theme.dp(94)
            height: width
            iconName: sheet.confirms ? "check" : "x"
            fill: sheet.confirms ? Theme.chosen : Theme.raised
            iconColour: sheet.confirms ? Theme.ground : Theme.text
        }
    }
}
