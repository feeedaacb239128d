import QtQuick
import Velmora

// Only its two buttons take taps: the garden beneath stays to be looked around.
FullScreen {
    IconButton { objectName: "backButton"; x: 32; y: 140; size: 110; icon: "Icon/back" }
    Panel {
        x: 1080 - width - 32
        y: 140
        width: 200
        height: 200
        radius: Theme.radius
        color: Theme.cream
        borderColor: Theme.coral
        borderWidth: Theme.line

        Thumbnail { objectName: "pairButton"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } size: 130 }
        Chip { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } text: "マッチング"; tone: "coral" }
    }
}
