import QtQuick
import Velmora

// One reward of the challenge's cycle, with its mark once received.
ItemIcon {
    size: 150

    Panel {
        objectName: "completeParts"
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: 60
        height: 60
        radius: 30
        color: Theme.leaf
        borderColor: Theme.white
        borderWidth: 4
        visible: false

        Icon { anchors.centerIn: parent; address: "Icon/check_white"; size: 44 }
    }
}
