import QtQuick
import Velmora

// The reward of one stage of an entry: stamped once claimed, greyed until reached.
ItemIcon {
    size: 120

    Label { objectName: "countText"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
            size: Theme.tinyText; color: Theme.softInk }
    GrayOut { objectName: "grayOutImage"; radius: parent.radius }
    Icon { objectName: "stampImage"; anchors.centerIn: parent; z: 3; address: "Icon/done"; size: 90; rotation: -12; visible: false }
}
