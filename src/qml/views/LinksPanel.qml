pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorda

// A drawer at the top of the start view, where the button is that opens it.
View {
    id: view

    component Prompt: Chip {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.dp(120)
    }

    readonly property bool ready: visible && close.enabled

    onReadyChanged: if (ready) close.forceActiveFocus()

    Panel {
        anchors.fill: parent
        color: Theme.shade
        radius: 0

        MouseArea { anchors.fill: parent; onClicked: close.object.tap() }
    }
    Panel {
        y: -radius
        width: parent.width
        height: column.y + column.height + Theme.dp(44) + radius
        radius: Theme.dp(44)
    }

    PictureItem {
        anchors.verticalCenter: close.verticalCenter
        name: "phiIC"
        x: Theme.dp(54)
        width: Theme.dp(64)
        height: width
    }
    ObjectLabel {
        anchors.verticalCenter: close.verticalCenter
        name: "settingsView.heading"
        x: Theme.dp(150)
        font.pixelSize: Theme.dp(68)
    }
    IconButton {
        id: close
        name: "CloseSettingsBtn"
        x: parent.width - width - Theme.margin
        y: Theme.dp(100)
        iconName: "x"
    }

    ColumnLayout {
        id: column
        x: Theme.margin
        y: Theme.dp(250)
        width: parent.width - 2 * Theme.margin
        spacing: Theme.dp(6)

        Repeater {
            model: Scene.object("links").childNames()

            TapArea {
                id: link

                required property string modelData

                name: modelData
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dp(view.height < Theme.dp(1700) ? 100 : 124)

                PictureItem {
                    anchors.verticalCenter: parent.verticalCenter
                    name: link.object.childNames()[0]
                    x: Theme.margin
                    width: Theme.iconSize
                    height: width
                }
                Caption {
                    x: Theme.dp(122)
                    height: parent.height
                    text: link.text
                    font.pixelSize: Theme.dp(40)
                }
            }
        }

        RowLayout {
            Layout.topMargin: Theme.margin
            spacing: Theme.gap

            Prompt { id: rate; name: "RateOnBtn"; iconName: "heart" }
            Prompt { name: "InstagramOnBtn"; iconName: "user-plus" }
        }
        ObjectLabel {
            name: "timer"
            visible: object.onScreen && text !== ""
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inactive
            Layout.preferredWidth: rate.width
            Layout.topMargin: Theme.dp(10)
        }
        Prompt { name: "ClearPrefsTestBtn"; iconName: "trash-2"; Layout.topMargin: Theme.gap }
    }
}
