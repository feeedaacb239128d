import QtQuick
import QtQuick.Layouts
import Velmora

// A copy to exchange: the item, its grade in stars, the giver's face, and its lock.
ItemIcon {
    id: icon

    size: 150

    Row {
        objectName: "gradeImagePanel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        spacing: -4

        Repeater {
            model: 5

            Icon { objectName: "gradeImage"; address: "Icon/star_empty"; size: 30 }
        }
    }
    Thumbnail { objectName: "thumbnail"; size: 64; anchors { right: parent.right; top: parent.top; margins: -6 } visible: false }
    // Greys a chosen or locked copy but lets the tap through: a chosen one is given back by it.
    GrayOut { objectName: "grayOutPanel"; radius: parent.radius; clickable: true; visible: false }
    Icon { objectName: "lockedPanel"; anchors.centerIn: parent; address: "Icon/lock"; size: 72; visible: false; z: 3 }
    TapArea { objectName: "tapBlocker"; anchors.fill: parent; visible: false; z: 4 }
}
