import QtQuick
import QtQuick.Layouts
import Velmora

// What can be done with the obje of a tapped site: change it or strengthen it. A tap elsewhere leaves.
FullScreen {
    id: window

    tag: "ObjeUIScript"

    TapArea { objectName: "screenButton"; anchors.fill: parent }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 300 }
        spacing: Theme.gap

        Button { objectName: "changeButton"; key: "[OBJE_CHANGE]"; icon: "Icon/swap_white"; tone: "water"; width: 380 }
        Button { objectName: "strongButton"; key: "[OBJE_STRENGTHEN]"; icon: "Icon/arrow_up_white"; width: 380 }
    }
}
