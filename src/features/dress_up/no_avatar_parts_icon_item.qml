import QtQuick
import Velmora

// The one cell of a slot's listing that has nothing to show, the size of an item's icon.
Panel {
    implicitWidth: 172
    implicitHeight: 172
    radius: width * 0.18
    color: Theme.parchment
    borderColor: Theme.outline
    borderWidth: Theme.line

    Paragraph {
        objectName: "nameText"
        anchors { fill: parent; margins: 12 }
        size: Theme.smallText
        color: Theme.softInk
        verticalAlignment: Text.AlignVCenter
    }
}
