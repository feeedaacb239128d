import QtQuick
import Velmora

// The look of an AvatarPartsPicturebookItem: the icon, greyed until it is collected, and a corner button for its bonus.
ItemIcon {
    size: 172

    Row {
        objectName: "gradeImagePanel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        spacing: -2

        Repeater { model: 5; Icon { objectName: "gradeImage"; size: 30; address: "Icon/star_empty" } }
    }
    Label { objectName: "removeText"; anchors.centerIn: parent; key: "[REMOVE_2]"; visible: false }
    GrayOut { objectName: "grayOutPanel"; visible: false }
    IconButton {
        objectName: "receiveBonusButton"
        anchors { left: parent.left; top: parent.top; margins: 6 }
        icon: "Icon/sparkle"
        tone: "leaf"
        size: 56
        visible: false
    }
    Badge { visible: false }
}
