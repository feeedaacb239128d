import QtQuick
import Velmora

Item {
    width: 190
    height: 216

    ItemIcon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; size: 172 }
    Label { objectName: "itemText"; anchors { top: icon.bottom; bottom: parent.bottom } width: parent.width; size: Theme.smallText; centered: true }
}
