import QtQuick
import Velmora

// The look of an AvatarPartsPicturebookItem: the icon, greyed until it is collected, and a button for its bonus.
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
    Button {
        objectName: "receiveBonusButton"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 6 }
        key: "[RECEIVE]"
        small: true
        visible: false
    }
    Badge { visible: false }
}
