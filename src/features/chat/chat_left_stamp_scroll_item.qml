import QtQuick
import Velmora

// The partner's stamp, with the partner's face.
Item {
    width: 1016
    height: 230

    Thumbnail { objectName: "thumbnail"; x: 0; y: 8; size: 96 }
    ChatBubble {
        anchors { fill: parent; leftMargin: 112 }
        stamp: true

        ItemIcon { objectName: "stampImage"; anchors.centerIn: parent; size: 190; framed: false }
    }
}
