import QtQuick
import QtQuick.Layouts
import Velmora

AvatarEquipmentDetailRow {
    Chip { objectName: "bonusText"; tone: "leaf"; size: Theme.smallText }
}
