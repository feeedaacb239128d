import QtQuick
import Velmora

// The look of an AvatarPartsIconItem: an item's icon with its grade stars, or the sign that takes an item off.
ItemIcon {
    id: icon

    size: 172

    Row {
        objectName: "gradeImagePanel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        spacing: -2

        Repeater { model: 5; Icon { objectName: "gradeImage"; size: 30; address: "Icon/star_empty" } }
    }
    Label {
        objectName: "removeText"
        anchors { fill: parent; margins: 12 }
        key: "[REMOVE_2]"
        size: Theme.smallText
        centered: true
        visible: false
    }
    Icon { objectName: "pickUpMark"; anchors { right: parent.right; top: parent.top; margins: -8 } size: 52; address: "Icon/sparkle"; visible: false }
}
