import QtQuick
import QtQuick.Layouts
import Velmora

// A received reward: the item, and the faces and the line of who it came from.
ListRow {
    implicitWidth: 900
    implicitHeight: 190

    ItemIcon { objectName: "iconItem"; size: 140 }
    ColumnLayout {
        spacing: 4

        RowLayout {
            Label { objectName: "itemName"; Layout.fillWidth: true }
            Label { objectName: "itemNum"; color: Theme.softInk; visible: text !== "" }
        }
        BoxedText { objectName: "buttonText"; color: Theme.softInk; bold: true }
    }
    RowLayout {
        spacing: 6
        Layout.fillWidth: false

        Thumbnail { objectName: "leftThumbnailIcon"; size: 96 }
        Item {
            objectName: "heartImagePanel"
            implicitWidth: 30
            implicitHeight: 30

            Icon { anchors.centerIn: parent; address: "Icon/heart"; size: 30 }
        }
        Thumbnail { objectName: "rightThumbnailIcon"; size: 96 }
    }
}
