import QtQuick
import Velmora

// The player's own stamp.
Item {
    width: 1016
    height: 230

    ChatBubble {
        anchors { fill: parent; leftMargin: 112 }
        own: true
        stamp: true

        ItemIcon { objectName: "stampImage"; anchors.centerIn: parent; size: 190; framed: false }
    }
}
