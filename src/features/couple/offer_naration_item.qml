import QtQuick
import Velmora

// The words that close an accepted couple offer, over the garden.
FullScreen {
    Rectangle {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 300
        color: Theme.dim
    }
    Paragraph {
        objectName: "itemName"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 60 }
        color: Theme.white
        size: Theme.titleText
    }
}
