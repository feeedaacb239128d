import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[ITEM_BOX]"
    frameHeight: 1600
    buttons: [
        Button {
            objectName: "sellButton"
            key: "[SELL]"
            tone: "gold"

            GrayOut { objectName: "sellButtonGrayOut"; radius: height / 2 }
        },
        Button {
            objectName: "allSellButton"
            key: "[SELL_ALL]"
            tone: "gold"

            GrayOut { objectName: "allSellButtonGrayOut"; radius: height / 2 }
        }
    ]

    TabBar {
        Tab { key: "[CROP]"; value: 0; isOn: true }
        Tab { key: "[MATERIAL]"; value: 1 }
        Tab { key: "[FERTILIZER]"; value: 2 }
    }
    ItemBoxPanel { objectName: "cropPanel" }
    ItemBoxPanel { objectName: "materialPanel"; visible: false }
    ItemBoxPanel { objectName: "fertilizerPanel"; visible: false }
}
