import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a ShopRisingPurchaseScrollItem: the day's count and when it starts over, under the name.
ItemRow {
    buttonKey: "[SHOP_BUY]"
    buttonTone: "gold"
    details: ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        Label { objectName: "limitTimesText"; size: Theme.tinyText + 2; color: Theme.coral; visible: text !== "" }
        Label { objectName: "buyableTimesText"; size: Theme.tinyText + 2; color: Theme.softInk; visible: text !== "" }
        Label { objectName: "todayBuyCountText"; size: Theme.tinyText + 2; visible: text !== "" }
        Label { objectName: "timerText"; size: Theme.tinyText + 2; color: Theme.berry; visible: false }
        Paragraph {
            objectName: "cautionText"
            size: Theme.tinyText + 2
            color: Theme.softInk
            centered: false
            visible: text !== ""
        }
    }
    overlay: [
        Chip { objectName: "vipUpBalloon"; key: "[SHOP_VIP_UP]"; tone: "gold"; x: 12; y: 8; visible: false },
        Badge {}
    ]
}
