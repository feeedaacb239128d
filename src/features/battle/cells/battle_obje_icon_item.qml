import QtQuick
import Velmora

ObjeCard {
    size: 150

    ObjeCard { objectName: "subObjeIconItem"; size: 64; z: 4; visible: false; anchors { right: parent.right; top: parent.top; rightMargin: -8; topMargin: 2 } }
}
