import QtQuick
import Vorda

Sheet {
    bodyHeight: Theme.dp(420)

    header: [
        SheetTab {
            name: "ImageSetUp"
            marker: "imageOn"
            restColour: Scene.label("imageTxt").colour
        },
        SheetTab {
            name: "ImageFilterSetUp"
            marker: "filterOn"
            restColour: Scene.label("filterTxt").colour
        }
    ]

    View {
        name: "imageSU"
        anchors.fill: parent

        TurnButtons {
            name: "pictureTurns"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.dp(24)
        }
        PropertyEditor {
            name: "pictureProperties"
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                bottomMargin: Theme.margin
            }
        }
    }
    LazyView { name: "filterSU"; view: "FilterPanel" }
}
