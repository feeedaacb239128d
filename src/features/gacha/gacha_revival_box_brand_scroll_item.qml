import QtQuick
import Velmora

// One brand of the past boxes, ringed while it is chosen.
Item {
    width: 170
    height: 150

    TapArea { objectName: "button"; anchors.fill: parent }
    Face { anchors { fill: parent; margins: 6 } tone: "cream" }
    Icon { objectName: "brandImage"; anchors.centerIn: parent; size: 110 }
    Panel {
        objectName: "selectedMark"
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        borderColor: Theme.leaf
        borderWidth: 8
        visible: false
    }
}
