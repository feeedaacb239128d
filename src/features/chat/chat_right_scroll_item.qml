import QtQuick
import Velmora

// The player's own message.
Item {
    width: 1016
    height: 120

    ChatBubble { anchors { fill: parent; leftMargin: 112 } own: true }
}
