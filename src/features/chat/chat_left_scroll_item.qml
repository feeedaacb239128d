import QtQuick
import Velmora

// The partner's message, with the partner's face.
Item {
    width: 1016
    height: 120

    Thumbnail { objectName: "thumbnail"; x: 0; y: 8; size: 96 }
    ChatBubble { anchors { fill: parent; leftMargin: 112 } }
}
