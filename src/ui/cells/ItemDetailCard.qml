import QtQuick
import QtQuick.Layouts
import Velmora

// The look of an ItemDetailScrollItem.
ColumnLayout {
    spacing: Theme.gap

    ItemIcon { objectName: "iconItem"; size: 220 }
    Label { objectName: "itemName"; size: Theme.largeText; centered: true }
    Paragraph { objectName: "itemDescription" }
    LabeledRow {
        key: "[ITEM_HELD_NUM]"

        Label { objectName: "itemNum"; color: Theme.pine }
    }
    LabeledRow {
        key: "[ITEM_EXPIRATION_DATE]"
        visible: expiration.text !== ""

        Label { id: expiration; objectName: "expirationDateText"; color: Theme.berry }
    }
}
