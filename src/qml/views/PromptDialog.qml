import QtQuick
import Vorda

// An invitation, with the button that accepts it and the one that declines.
DialogFrame {
    id: dialog

    readonly property bool asksForRating: name === "rateDialog"

    firstFocus: accept

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.dp(110)
        height: width
        name: dialog.asksForRating ? "star" : "camera"
        colour: Theme.chosen
    }
    DialogText { name: `${dialog.name}.message` }
    Row {
        spacing: Theme.gap

        Chip {
            name: dialog.asksForRating ? "RatingCloseBtn" : "InstagramCloseBtn"
            width: dialog.halfWidth
        }
        Chip {
            id: accept
            name: dialog.asksForRating ? "RatingBtn" : "InstagramFollowBtn"
            width: dialog.halfWidth
            primary: true
        }
    }
}
