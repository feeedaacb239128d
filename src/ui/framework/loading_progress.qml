import QtQuick
import Velmora

FullScreen {
    ProgressBar {
        id: bar
        objectName: "progressBar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 250 }
        width: 612
        height: 44

        Icon { x: bar.value * 600 - 30; y: -66; address: "Icon/sprout"; size: 72 }
    }
    OutlinedLabel {
        objectName: "progressText"
        anchors { horizontalCenter: bar.horizontalCenter; top: bar.bottom; topMargin: Theme.smallGap }
        outline: Theme.pine
    }
}
