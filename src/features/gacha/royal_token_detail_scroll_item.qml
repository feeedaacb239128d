import QtQuick
import QtQuick.Layouts
import Velmora

// An item of an old box and its price in royal tokens.
AvatarEquipmentDetailRow {
    Amount { objectName: "cost"; size: Theme.smallText; visible: false }
}
