import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    implicitHeight: 164

    ItemIcon { objectName: "iconItem"; size: 120 }
    Label { objectName: "itemName"; Layout.fillWidth: true }
    Chip { objectName: "bonusBalloon"; key: "[BONUS]"; tone: "coral"; visible: false }
    Label { objectName: "itemNum"; size: Theme.largeText; color: Theme.pine; rightPadding: Theme.smallGap }
}
