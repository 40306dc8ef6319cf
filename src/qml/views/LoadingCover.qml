import QtQuick
import Vorda

// Stands in front of everything while a picked picture is decoded. Its dots go round for as long
// as that takes, so a large picture is seen to be on its way.
DialogFrame {
    id: cover

    Caption {
        width: cover.contentWidth
        text: "Adding the picture"
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.largeText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Canvas {
        id: wheel

        readonly property int dots: 8
        // The brightest dot; those behind it fade.
        property int lead

        x: (cover.contentWidth - width) / 2
        width: Theme.dp(112)
        height: width

        NumberAnimation on lead {
            from: 0
            to: wheel.dots
            duration: 960
            loops: Animation.Infinite
            running: cover.visible
        }

        onLeadChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.fillStyle = Theme.chosen;
            const radius = width / 10;
            const reach = width / 2 - radius;
            for (let index = 0; index < dots; ++index) {
                const angle = 2 * Math.PI * index / dots;
                context.globalAlpha = 1 - 0.85 * ((lead - index + dots) % dots) / dots;
                context.beginPath();
                context.arc(width / 2 + reach * Math.sin(angle), height / 2 - reach * Math.cos(angle),
                            radius, 0, 2 * Math.PI);
                context.fill();
            }
        }
    }
}
