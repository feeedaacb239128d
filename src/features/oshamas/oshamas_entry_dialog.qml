import QtQuick
import QtQuick.Layouts
import Velmora

// The last question before an entry: the event's banner and theme, the outfits with their bonuses, the boxes whose
// items bring a bonus when worn, and the condition of the entry.
DialogFrame {
    titleKey: "[OSHAMAS_ENTRY_TITLE]"
    tone: "coral"
    closable: false
    frameHeight: 1640
    spacing: Theme.smallGap

    Panel {
        implicitHeight: 240
        radius: Theme.smallRadius
        color: Theme.blush
        Layout.fillWidth: true

        Picture { objectName: "bannerImage"; anchors.fill: parent; fillMode: Picture.Crop }
    }
    Label { objectName: "themeText"; size: Theme.largeText; centered: true; Layout.fillWidth: true }
    Well {
        implicitHeight: 262 * 820 / 450 + 140
        Layout.fillWidth: true

        RecyclingList { objectName: "avatarInfiniteScroll"; anchors { fill: parent; margins: 6 } inlineItemCount: 3; inlineItemPadding: 12; cell: AvatarPanel { width: 262 } }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Label { key: "[OSHAMAS_EQUIPMENT_BONUS_WORN]"; size: Theme.smallText; color: Theme.softInk }
        Chip { objectName: "equippedNumText"; tone: "leaf" }
        Item { Layout.fillWidth: true }
        Button { objectName: "equipmentBonusDetailButton"; key: "[COLLECTION_EVENT_BONUS_DETAIL]"; tone: "gold"; small: true; implicitWidth: 240 }
    }
    RecyclingList {
        objectName: "equippedEffectInfiniteScroll"
        horizontal: true
        enableAnimation: false
        emptyKey: "[OSHAMAS_NO_BONUS_GACHA]"
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: 170
    }
    Paragraph { objectName: "entryText"; centered: true; Layout.fillWidth: true }
    buttons: RowLayout {
        spacing: Theme.gap

        Button { objectName: "closeButton"; key: "[CANCEL]"; tone: "cream"; implicitWidth: 380 }
        Button {
            objectName: "okButton"
            key: "[OSHAMAS_ENTRY_OK]"
            tone: "coral"
            implicitWidth: 380

            // Only a look: the tap still reaches the button, and the orb dialog tells of a shortage.
            GrayOut { objectName: "okButtonGrayoutPanel"; clickable: true; radius: height / 2; visible: false }
        }
    }
}
