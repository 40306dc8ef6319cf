import QtQuick
import QtQuick.Layouts
import Vorda

Sheet {
    bodyHeight: Theme.dp(290)
    closeButton: "CloseSaveViewBtn"
    confirms: false

    component FormatButton: TapArea {
        id: button

        property string note

        fill: Theme.raised
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            anchors.centerIn: parent

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: button.text
                font.pixelSize: Theme.dp(58)
            }
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                text: button.note
                color: Theme.inactive
                font.pixelSize: Theme.smallText
            }
        }
    }

    header: Caption {
        height: Theme.target
        text: `Save · ${Scene.field("widthTxt").text} × ${Scene.field("heightTxt").text}`
        color: Theme.inactive
    }

    RowLayout {
        anchors { fill: parent; topMargin: Theme.dp(12); bottomMargin: Theme.margin }
        spacing: Theme.gap

        FormatButton { name: "Save_PNGBtn"; note: "keeps transparency" }
        FormatButton { name: "Save_JPEGBtn"; note: "on white" }
        FormatButton { name: "Save_MPEGBtn"; note: "stores nothing" }
    }
}
