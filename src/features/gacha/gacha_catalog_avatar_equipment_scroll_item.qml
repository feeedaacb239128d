import QtQuick
import QtQuick.Layouts
import Velmora

// A catalogue row that can ask the partner to give the item or to wear it.
AvatarEquipmentDetailRow {
    hasTradeButton: false
    buttons: [
        Button { objectName: "coaxPresentButton"; key: "[GACHA_COAX_PRESENT]"; tone: "coral"; small: true; implicitWidth: 168 },
        Button { objectName: "coaxWearButton"; key: "[GACHA_COAX_WEAR]"; tone: "coral"; small: true; implicitWidth: 168 }
    ]
}
