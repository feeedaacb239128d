import QtQuick
import QtQuick.Layouts
import Velmora

// Everything a box can give, and how much of it the player owns.
DialogFrame {
    titleKey: "[GACHA_CATALOG_TITLE]"
    frameHeight: 1500

    Chip { objectName: "possesNumText"; tone: "cream"; size: Theme.smallText }
    RecyclingList { objectName: "infiniteScroll" }
    RecyclingList {
        objectName: "avatarInfiniteScroll"
        Layout.fillHeight: visible
        Layout.preferredHeight: visible ? -1 : 0
    }
}
