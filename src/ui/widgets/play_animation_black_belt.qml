import QtQuick
import Velmora

FullScreen {
    TapArea { objectName: "blockPanel"; anchors.fill: parent; visible: false }
    Rectangle { objectName: "upperBelt"; y: -height; width: parent.width; height: 220; color: "black" }
    Rectangle { objectName: "lowerBelt"; y: parent.height; width: parent.width; height: 220; color: "black" }
}
