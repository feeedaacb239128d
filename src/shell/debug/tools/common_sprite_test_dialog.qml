import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "water"
    closable: false
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    Heading { objectName: "getText"; Layout.alignment: Qt.AlignHCenter }
    GridLayout {
        columns: 4
        rowSpacing: Theme.smallGap
        columnSpacing: Theme.smallGap
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: 14
            Button { objectName: "testPatternButton"; small: true; tone: index < 8 ? "water" : "leaf"; implicitWidth: 190 }
        }
    }
}
