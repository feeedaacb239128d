import QtQuick
import Velmora

ItemIcon {
    size: 110

    Icon { objectName: "clearImage"; address: "Icon/done"; size: 56; z: 3; anchors { right: parent.right; top: parent.top; margins: -8 } }
}
