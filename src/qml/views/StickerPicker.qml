import QtQuick
import Vorda

// The sticker catalogue: a row of category tabs above the chosen category's items.
Sheet {
    confirms: false
    header: SheetHeading { icon: "graphicIC"; label: "graphicTxt" }

    ScrollRow {
        id: tabs

        // Exactly 1 at the right end, and while every tab fits, so that the arrow goes then.
        function tellPosition() {
            const room = contentWidth - width;
            Scene.scrollView("scrollGS").scrolledTo(contentX < room - 0.5 ? contentX / room : 1);
        }

        // Brings the first tab that is cut off, or hidden by the arrow, to the left end.
        function showMore(covered: real) {
            const shownUpTo = contentX + width - covered;
            for (let index = 0; index < chipRepeater.count; ++index) {
                const chip = chipRepeater.itemAt(index);
                if (chip.x + chip.width > shownUpTo && chip.x > contentX) {
                    scrollBy(chip.x - contentX);
                    return;
                }
            }
        }

        width: parent.width
        onContentXChanged: tellPosition()
        onContentWidthChanged: tellPosition()
        onWidthChanged: tellPosition()

        Repeater {
            id: chipRepeater
            model: Scene.object("scrollGS").childNames()
            Chip {
                required property string modelData
                name: modelData
                lit: Scene.object(object.childNames()[0]).onScreen
            }
        }
    }
    View {
        name: "moveArrow"
        anchors.right: tabs.right
        width: Theme.dp(150)
        height: Theme.target

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(Theme.panel, 0) }
                GradientStop { position: 0.55; color: Theme.panel }
            }
        }
        MouseArea {
            id: arrow

            function more() { tabs.showMore(parent.width); }
            // Qt calls this for a screen reader.
            function accessiblePressAction() { more(); }

            anchors.right: parent.right
            width: Theme.dp(88)
            height: parent.height
            hoverEnabled: true
            onClicked: more()
            Accessible.role: Accessible.Button
            Accessible.name: "More categories"
            // A hidden item would still be offered.
            Accessible.ignored: !visible

            Icon {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Theme.iconSize
                height: width
                name: "arrow-right"
                colour: arrow.containsMouse ? Theme.chosen : Theme.text
            }
        }
    }
    Item {
        anchors { fill: parent; topMargin: tabs.height + Theme.dp(10); rightMargin: -Theme.gap }

        Repeater {
            model: Scene.object("stickerPanels").childNames()
            LazyView {
                required property string modelData
                name: modelData
                view: "StickerGrid"
            }
        }
    }
}
