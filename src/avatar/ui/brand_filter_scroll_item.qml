import QtQuick
import Velmora

// The brands that the player owns, three to a line.
Card {
    width: 888
    height: 246

    Column { objectName: "unitListPanel"; anchors { fill: parent; margins: 18 } spacing: 0 }
    Label { objectName: "noBrandText"; anchors.centerIn: parent; key: "[AVATAR_FILTER_NO_BRAND]"; color: Theme.softInk; visible: false }
}
