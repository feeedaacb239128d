import QtQuick
import Velmora

// A line of chat over an avatar's head.
Panel {
    property alias text: line.text
    property bool isCovered: false

    width: Math.max(line.implicitWidth + 2 * Theme.gap, 120)
    height: 68
    radius: height / 2
    color: Theme.white
    borderColor: Theme.coral
    borderWidth: Theme.thinLine

    Label { id: line; anchors.centerIn: parent; size: Theme.smallText; visible: !parent.isCovered }
    Panel { anchors { fill: parent; margins: 18 } radius: height / 2; color: Theme.sand; visible: parent.isCovered }
}
