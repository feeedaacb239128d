import QtQuick
import Velmora

// While a staged animation plays, its panel takes every tap: what lies under it waits until the scene is over.
FullScreen {
    TapArea { objectName: "blockPanel"; anchors.fill: parent }
    Rectangle { objectName: "upperBelt"; y: -height; width: parent.width; height: 220; color: "black" }
    Rectangle { objectName: "lowerBelt"; y: parent.height; width: parent.width; height: 220; color: "black" }
}
