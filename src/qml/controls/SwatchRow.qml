import QtQuick
import Vorda

// The row of colour buttons of the group object of that name.
Item {
    required property string name

    implicitHeight: Theme.target + Theme.dp(14)
}
