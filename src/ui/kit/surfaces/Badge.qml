import QtQuick
import Velmora

// Calls attention to the top right corner of its parent, with a count if it is given one.
Panel {
    property alias text: label.text

    objectName: "badge"
    anchors { right: parent.right; top: parent.top; margins: -8 }
    z: 1
    width: Math.max(height, label.implicitWidth + 24)
    height: 48
    radius: height / 2
    color: Theme.berry
    borderColor: Theme.white
    borderWidth: Theme.line

    Label { id: label; anchors.centerIn: parent; text: "!"; size: Theme.tinyText + 2; color: Theme.white }
}
