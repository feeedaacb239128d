import QtQuick
import QtQuick.Layouts
import Velmora

// The box's pick-ups, had for its points.
DialogFrame {
    titleKey: "[GACHA_POINT_TRADE_TITLE]"
    frameHeight: 1400

    RowLayout {
        spacing: 12

        Label { key: "[GACHA_POINT]"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "gachaPointText"; size: Theme.largeText }
        Item { Layout.fillWidth: true }
        Button { objectName: "cautionsButton"; key: "[CAUTIONS]"; tone: "cream"; small: true; implicitWidth: 200 }
    }
    Chip { objectName: "timeText"; tone: "cream"; size: Theme.smallText }
    RecyclingList { objectName: "infiniteScroll"; emptyKey: "[GACHA_NO_PICK_UP]" }
}
