import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[RUSH_EVENT]"
    tone: "gold"
    frameHeight: 1680
    spacing: Theme.smallGap

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Amount { objectName: "remainingTimeText"; address: "Icon/clock"; size: Theme.bodyText; Layout.fillWidth: true }
        Button { objectName: "playRuleButton"; key: "[RUSH_EVENT_PLAY_RULE]"; tone: "water"; small: true; implicitWidth: 220 }
    }
    Card {
        objectName: "pointSpawnPanel"
        color: Theme.mint
        implicitHeight: 120
        Layout.fillWidth: true

        Paragraph { anchors { fill: parent; margins: 18 } key: "[RUSH_EVENT_POINT_GUIDE]"; verticalAlignment: Text.AlignVCenter }
    }
    Card {
        objectName: "resultPanel"
        color: Theme.butter
        implicitHeight: 120
        visible: false
        Layout.fillWidth: true

        Paragraph { objectName: "resultMessageText"; anchors { fill: parent; margins: 18 } verticalAlignment: Text.AlignVCenter }
    }
    RecyclingList { objectName: "infiniteScroll"; emptyKey: "[RANKING_EMPTY]"; Layout.fillWidth: true; Layout.fillHeight: true }
    RankingRow { objectName: "myScrollItem"; color: Theme.butter; hasOfferButton: false; Layout.fillWidth: true }
}
