import QtQuick
import Velmora

// A pet of the pet list: its icon and name, greyed while it is not the player's.
Item {
    width: 190
    height: 226

    ItemIcon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        size: 172

        Badge { visible: false }
        GrayOut { objectName: "grayOutPanel"; radius: icon.radius; visible: false }
    }
    Label { objectName: "itemText"; anchors { top: icon.bottom; bottom: parent.bottom } width: parent.width; size: Theme.smallText; centered: true }
    TapArea { objectName: "grayOutButton"; anchors.fill: icon; visible: false }
}
