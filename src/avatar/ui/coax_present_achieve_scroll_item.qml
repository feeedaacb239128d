import QtQuick
import QtQuick.Layouts
import Velmora

// An item that a partner gave as asked, with who gave it.
AvatarEquipmentDetailRow {
    // A list takes the size of a cell before it is filled: room for the brand, the stars and the giver under the name.
    implicitHeight: 256

    RowLayout {
        spacing: Theme.gap

        Thumbnail { objectName: "userThumbnailIcon"; size: 72 }
        Label { objectName: "nameText"; size: Theme.smallText; Layout.fillWidth: true }
    }
}
