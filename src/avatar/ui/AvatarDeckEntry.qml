import QtQuick
import Velmora

// The look of an AvatarDeckDropdownItem, for the `item` of a DropdownBox.
TapArea {
    id: entry

    property bool isChosen: false

    width: 400
    height: 96

    Panel {
        anchors { fill: parent; margins: 3 }
        radius: Theme.smallRadius
        color: entry.isChosen ? Theme.leaf : Theme.white
        borderColor: Theme.outline
        borderWidth: Theme.thinLine
    }
    Label {
        objectName: "deckLabel"
        anchors { left: parent.left; right: copy.visible ? copy.left : parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        color: entry.isChosen ? Theme.white : Theme.ink
    }
    Button {
        id: copy
        objectName: "copyButton"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 150
        height: 72
        small: true
        tone: "water"
        key: "[AVATAR_DECK_COPY]"
    }
}
