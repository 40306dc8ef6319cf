import QtQuick
import Vorda

Sheet {
    bodyHeight: grid.height + Theme.dp(44)

    header: SheetHeading { icon: "eraserIC"; label: "eraserTxt" }

    Grid {
        id: grid
        y: Theme.dp(12)
        columns: 9
        columnSpacing: Math.floor((parent.width - columns * Theme.target) / (columns - 1))
        rowSpacing: Theme.gap

        IconButton { name: "backgroundSwatches.OpenColorSU"; iconName: "palette" }
        IconButton {
            name: "BGColorTransparent"
            iconName: "droplet-off"
            lit: !Scene.object("bgColor").onScreen
        }
        Repeater {
            model: Scene.object("backgroundSwatches").childNames("swatch")
            Swatch {}
        }
    }
}
