import QtQuick
import QtQuick.Layouts
import Velmora

// What an old box held, had for royal tokens.
DialogFrame {
    titleKey: "[ROYAL_TOKEN_DETAIL_TITLE]"
    frameHeight: 1500

    Chip { objectName: "possesNumText"; tone: "cream"; size: Theme.smallText }
    RecyclingList { objectName: "infiniteScroll"; emptyKey: "[GACHA_CATALOG_EMPTY]" }
}
