import QtQuick
import QtQuick.Layouts
import Velmora

// A pick-up, its price in points, and the button that trades for it.
AvatarEquipmentDetailRow {
    Amount { objectName: "cost"; size: Theme.smallText; visible: false }
}
