import QtQuick
import Velmora

// The player's level, and how far it is to the next.
TapArea {
    width: 264
    height: 92

    Face { anchors.fill: parent; radius: Theme.radius; tone: "cream" }
    Label { id: level; objectName: "userLevelText"; x: 18; y: 8; width: 104; height: 40; size: Theme.smallText }
    Label {
        objectName: "nextUserLevelText"
        anchors { left: level.right; right: parent.right; rightMargin: 18; baseline: level.baseline }
        size: Theme.tinyText - 2
        minimumPixelSize: 16
        color: Theme.softInk
        horizontalAlignment: Text.AlignRight
    }
    ProgressBar { objectName: "progressBar"; x: 16; y: 48; width: parent.width - 32; height: 28 }
}
