import QtQuick
import Velmora

// An item with the period of its gacha box.
AvatarEquipmentDetailRow {
    Label { objectName: "periodText"; size: Theme.smallText; color: Theme.softInk }
}
