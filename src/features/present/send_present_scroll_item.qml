import QtQuick
import QtQuick.Layouts
import Velmora

// The present about to be sent: the item, its count, and the sender's own thumbnail in the pair's frame.
ListRow {
    implicitHeight: 176

    ItemIcon { objectName: "iconItem"; size: 130 }
    ColumnLayout {
        spacing: 2

        Label { objectName: "itemName"; Layout.fillWidth: true }
        BoxedText { objectName: "itemDescription"; color: Theme.softInk; Layout.fillWidth: true }
    }
    Thumbnail { objectName: "thumbnailIcon"; size: 110 }
}
