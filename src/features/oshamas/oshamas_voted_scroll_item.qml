import QtQuick
import QtQuick.Layouts
import Velmora

// One vote on an entry of the player's: won or lost, the points it brought, when, and the outfit it met.
ListRow {
    implicitHeight: 190

    Thumbnail { objectName: "myThumbnailIcon"; size: 150 }
    ColumnLayout {
        spacing: 4
        Layout.fillWidth: true

        RowLayout {
            spacing: Theme.gap

            Chip { objectName: "winSprite"; key: "[OSHAMAS_VOTED_WIN]"; tone: "coral"; visible: false }
            Chip { objectName: "loseSprite"; key: "[OSHAMAS_VOTED_LOSE]"; tone: "stone"; visible: false }
            Label { objectName: "pointText"; size: Theme.largeText; color: Theme.pine }
        }
        Label { objectName: "itemDescription"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
    }
    Button { objectName: "avatarCheckButton"; key: "[OSHAMAS_AVATAR_CHECK]"; tone: "water"; small: true; implicitWidth: 220 }
}
