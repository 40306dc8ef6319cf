import QtQuick
import QtQuick.Layouts
import Vorda

View {
    id: entry

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.dp(36); rightMargin: Theme.gap }
        spacing: Theme.gap

        ObjectLabel { name: entry.name }
        ValueSlider { name: `${entry.name}.track`; Layout.fillWidth: true }
        EffectLabel {
            name: `${entry.name}.vlaueTopTxt`
            pixelSize: Theme.dp(50)
            Layout.preferredWidth: Theme.dp(152)
            Layout.fillHeight: true
        }
    }
}
