import QtQuick
import QtQuick.Layouts
import Velmora

// An item of the event's equipment, with its bonus, and how many are held or which entry slot wears it.
AvatarEquipmentDetailRow {
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: 2

        Label { objectName: "bonusTitleText"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "bonusValueText"; size: Theme.smallText; color: Theme.pine }
        Label { objectName: "targetTitleText"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "targetValueText"; size: Theme.smallText }
    }
}
