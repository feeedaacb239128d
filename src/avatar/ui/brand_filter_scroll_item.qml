import QtQuick
import Velmora

// The brands that the player owns, three to a line, under the section's heading.
Card {
    objectName: "brandSection"
    width: 888
    height: 246

    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 24; key: "[AVATAR_FILTER_BRAND]" }
    Column { objectName: "unitListPanel"; x: 32; y: 96; width: parent.width - 64 }
    Label { objectName: "noBrandText"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 } key: "[AVATAR_FILTER_NO_BRAND]"; color: Theme.softInk; visible: false }
}
