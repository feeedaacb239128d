import QtQuick
import QtQuick.Layouts
import Velmora

// An item of the event's equipment, with its bonus, and how many are held or which entry slot wears it.
AvatarEquipmentDetailRow {
    RowLayout {
        spacing: 10

        Label { objectName: "bonusTitleText"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "bonusValueText"; size: Theme.smallText; color: Theme.pine }
        Item { implicitWidth: 16 }
        Label { objectName: "targetTitleText"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "targetValueText"; size: Theme.smallText }
    }
}
