import QtQuick
import Velmora

// The reward of one stage of an entry: stamped once claimed, greyed until reached, and its stretch of the progress
// bar beneath filled once reached.
ItemIcon {
    size: 120

    Rectangle { anchors { left: parent.left; top: parent.bottom; topMargin: 30 }
                width: parent.width + Theme.smallGap; height: 8; color: Theme.sand }
    Rectangle { objectName: "progressImage"; anchors { left: parent.left; top: parent.bottom; topMargin: 30 }
                width: parent.width + Theme.smallGap; height: 8; color: Theme.leaf; visible: false }

    Label { objectName: "countText"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
            size: Theme.tinyText; color: Theme.softInk }
    // The quality that a quality stage asks for.
    Picture { objectName: "qualityMarkImage"; anchors { left: parent.left; top: parent.top; margins: -10 }
              width: 56; height: 56; z: 2 }
    GrayOut { objectName: "grayOutImage"; radius: parent.radius }
    Icon { objectName: "stampImage"; anchors.centerIn: parent; z: 3; address: "Icon/done"; size: 90; rotation: -12; visible: false }
}
