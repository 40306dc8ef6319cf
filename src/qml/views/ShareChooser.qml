import QtQuick
import Vorda

DialogFrame {
    id: dialog

    firstFocus: copy

    DialogText { name: "shareChooser.title"; font.pixelSize: Theme.largeText }
    Column {
        width: dialog.contentWidth
        spacing: Theme.gap

        DialogText {
            name: "shareChooser.subject"
            color: Theme.inactive
            font.pixelSize: Theme.bodyText
        }
        DialogText { name: "shareChooser.text"; font.pixelSize: Theme.bodyText }
    }
    Column {
        spacing: Theme.gap

        Chip { id: copy; name: "shareChooser.copy"; iconName: "copy"; width: dialog.contentWidth }
        Chip { name: "shareChooser.mail"; iconName: "mail"; width: dialog.contentWidth }
        Chip { name: "shareChooser.cancel"; fill: "transparent"; width: dialog.contentWidth }
    }
}
