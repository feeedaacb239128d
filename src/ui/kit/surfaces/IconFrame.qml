import QtQuick
import QtQuick.Layouts
import Velmora

// An item's picture on a tile, with its count in the corner.
Panel {
    id: frame

    property real size: 160
    property alias address: picture.address
    property alias grey: picture.grey
    property alias text: count.text

    implicitWidth: size
    implicitHeight: size
    radius: width * 0.18
    color: Theme.white
    bottomColor: Theme.parchment
    borderColor: Theme.sand
    borderWidth: Theme.line
    Layout.alignment: Qt.AlignCenter

    Picture { id: picture; anchors { fill: parent; margins: frame.width * 0.1 } }
    Chip {
        id: count
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        visible: text !== ""
        color: Theme.night
    }
}
