import QtQuick
import QtQuick.Layouts
import Velmora

// Everything a past box can give, and the way to revive it.
DialogFrame {
    titleKey: "[GACHA_REVIVAL_DETAIL_TITLE]"
    frameHeight: 1500
    buttons: Button { objectName: "applyButton"; key: "[GACHA_REVIVAL_APPLY]"; tone: "water" }

    Chip { objectName: "possesNumText"; tone: "cream"; size: Theme.smallText }
    RecyclingList { objectName: "infiniteScroll" }
    RecyclingList {
        objectName: "avatarInfiniteScroll"
        Layout.fillHeight: visible
        Layout.preferredHeight: visible ? -1 : 0
    }
}
