import QtQuick
import Vorda

DialogFrame {
    id: dialog

    firstFocus: ok

    DialogText { name: `${dialog.name}.message` }
    Chip { id: ok; name: `${dialog.name}.ok`; width: dialog.contentWidth; primary: true }
}
