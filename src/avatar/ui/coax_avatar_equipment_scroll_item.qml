import QtQuick
import QtQuick.Layouts
import Velmora

// An item with the period of its gacha box, and how many the player holds.
AvatarEquipmentDetailRow {
    implicitHeight: 252

    Label { objectName: "periodText"; size: Theme.smallText; color: Theme.softInk }
    RowLayout {
        spacing: 10

        Label { key: "[POSSESS_NUM]"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "itemNum"; size: Theme.smallText }
    }
}
