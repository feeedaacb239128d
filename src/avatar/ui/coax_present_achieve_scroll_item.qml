import QtQuick
import QtQuick.Layouts
import Velmora

// An item that a partner gave as asked, with who gave it.
AvatarEquipmentDetailRow {
    RowLayout {
        spacing: Theme.gap

        Thumbnail { objectName: "userThumbnailIcon"; size: 72 }
        Label { objectName: "nameText"; size: Theme.smallText; Layout.fillWidth: true }
    }
}
