pragma ComponentBehavior: Bound
import QtQuick
import Vorda

View {
    id: view

    component SizeField: LineField {
        id: field

        property string picture

        topPadding: Theme.dp(44)
        maximumLength: 4
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }

        Caption {
            x: Theme.margin
            y: Theme.dp(14)
            text: field.object.title
            color: Theme.inactive
            font.pixelSize: Theme.smallText
        }
        PictureItem {
            anchors {
                right: parent.right
                rightMargin: Theme.margin
                verticalCenter: parent.verticalCenter
            }
            name: field.picture
            width: Theme.iconSize
            height: width
            opacity: 0.55
        }
    }

    EffectLabel {
        name: "titleTxt"
        x: Theme.margin
        y: Theme.dp(70)
        width: Theme.dp(410)
        height: Theme.dp(160)
        pixelSize: Theme.dp(124)
    }

    IconButton {
        name: "SettingsBtn"
        x: view.width - width - Theme.margin
        y: Theme.dp(100)

        PictureItem {
            anchors.centerIn: parent
            name: "settings"
            width: Theme.iconSize
            height: width
        }
    }

    Row {
        id: fields
        x: Theme.margin
        y: Theme.dp(260)
        width: view.width - 2 * Theme.margin
        spacing: Theme.gap

        SizeField {
            name: "widthTxt"
            picture: "rectW"
            width: Math.floor((fields.width - Theme.gap) / 2)
        }
        SizeField {
            name: "heightTxt"
            picture: "rectH"
            width: Math.floor((fields.width - Theme.gap) / 2)
        }
    }

    ScrollGrid {
        id: presets
        anchors {
            top: fields.bottom
            topMargin: Theme.margin
            bottom: start.top
            bottomMargin: Theme.margin
        }
        x: Theme.margin
        width: fields.width + Theme.gap
        columns: 3
        whole: true
        tileHeight: Theme.dp(330)
        model: Scene.object("presets").childNames()

        delegate: PresetTile { width: presets.tileWidth; height: presets.tileHeight }
    }

    TapArea {
        id: start
        name: "aceptSizeBtn"
        anchors { bottom: parent.bottom; bottomMargin: Theme.dp(36) }
        x: Theme.margin
        width: fields.width
        height: Theme.dp(128)
        radius: height / 2
        fill: Theme.chosen

        Caption {
            anchors.centerIn: parent
            text: start.text
            color: Theme.ground
            font.pixelSize: Theme.largeText
        }
        PictureItem {
            anchors {
                right: parent.right
                rightMargin: Theme.dp(44)
                verticalCenter: parent.verticalCenter
            }
            name: "done"
            width: Theme.iconSize
            height: width
        }
    }

    Row {
        anchors.centerIn: start
        visible: hint.object.onScreen
        spacing: Theme.gap

        PictureItem {
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            width: Theme.iconSize
            height: width
        }
        ObjectLabel { id: hint; name: "customTxt" }
    }
}
