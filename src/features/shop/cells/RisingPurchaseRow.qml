import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a ShopRisingPurchaseScrollItem: the day's count and when it starts over, under the name.
ItemRow {
    id: row

    // The day's limit explained in the band under the row, where the row keeps one.
    readonly property bool cautionBelow: bottomBand > 0

    buttonKey: "[SHOP_BUY]"
    buttonTone: "gold"
    details: ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        Label { objectName: "limitTimesText"; size: Theme.tinyText + 2; color: Theme.coral; visible: text !== "" }
        Label { objectName: "buyableTimesText"; size: Theme.tinyText + 2; color: Theme.softInk; visible: text !== "" }
        RowLayout {
            spacing: 8
            visible: todayBuyCount.text !== ""

            Label { key: "[TODAYS_BUY_COUNT]"; size: Theme.tinyText + 2 }
            Label { id: todayBuyCount; objectName: "todayBuyCountText"; size: Theme.tinyText + 2 }
        }
        Label { objectName: "timerText"; size: Theme.tinyText + 2; color: Theme.berry; visible: false }
        Paragraph {
            id: caution
            objectName: "cautionText"
            size: Theme.tinyText + 2
            color: Theme.softInk
            centered: false
            visible: !row.cautionBelow && text !== ""
        }
    }
    overlay: [
        Paragraph {
            x: 20
            y: row.height - row.bottomBand - 8
            width: row.width - 40
            height: row.bottomBand - 12
            text: caution.text
            size: Theme.smallText
            color: Theme.softInk
            centered: false
            verticalAlignment: Text.AlignVCenter
            visible: row.cautionBelow && text !== ""
        },
        Chip { objectName: "vipUpBalloon"; key: "[SHOP_VIP_UP]"; tone: "gold"; x: 12; y: 8; visible: false },
        Badge {}
    ]
}
