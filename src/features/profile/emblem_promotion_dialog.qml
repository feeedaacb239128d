import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[EMBLEM_PROMOTION]"
    tone: "gold"
    closable: false
    buttons: [
        Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream" },
        Button { objectName: "buyButton"; key: "[EMBLEM_PROMOTION_BUY]"; tone: "gold" }
    ]

    EmblemPromotionItem { objectName: "scrollItem"; Layout.fillWidth: true }
}
