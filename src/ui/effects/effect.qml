import QtQuick
import Velmora

// The point from which an effect spreads.
Item {
    property Component particle: Icon { x: -64; y: -64; width: 128; height: 128 }
    property real captionRise: 0

    anchors.centerIn: parent

    OutlinedLabel {
        objectName: "caption"
        anchors { centerIn: parent; verticalCenterOffset: -captionRise }
        size: Theme.hugeText
        z: 1
    }
}
