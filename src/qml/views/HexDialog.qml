import QtQuick
import Vorda

DialogFrame {
    id: dialog

    component Preview: ColourPatch {
        id: preview

        required property string caption

        height: Theme.dp(150)

        Caption {
            anchors.centerIn: parent
            text: preview.caption
            color: preview.ink
            font.pixelSize: Theme.smallText
        }
    }

    firstFocus: field

    Caption { text: field.object.title; font.pixelSize: Theme.largeText }
    Row {
        spacing: Theme.gap

        Preview { name: "hexEditBefore"; caption: "Before"; width: dialog.halfWidth }
        Preview { name: "hexEditResult"; caption: "After"; width: dialog.halfWidth }
    }
    LineField {
        id: field
        name: "hexInputField"
        width: dialog.contentWidth
        leftPadding: Theme.dp(76)
        inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
        onAccepted: done.object.tap()

        ObjectLabel {
            name: "hashTag"
            x: Theme.margin
            height: parent.height
            color: Theme.inactive
            font.pixelSize: Theme.largeText
        }
        ObjectLabel {
            name: "hexIputOK"
            anchors {
                right: parent.right
                rightMargin: Theme.margin
                verticalCenter: parent.verticalCenter
            }
            color: Theme.warning
            font.pixelSize: Theme.smallText
        }
    }
    Row {
        spacing: Theme.gap

        Chip { name: "HexEditCancel"; width: dialog.halfWidth }
        Chip {
            id: done
            name: "HexEditDone"
            width: dialog.halfWidth
            primary: true
            iconName: Scene.object("hexDoneBtn").onScreen ? "check" : ""
        }
    }
}
