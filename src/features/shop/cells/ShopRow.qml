import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a ShopScrollItem.
ItemRow {
    id: row

    component Remark: Label { size: Theme.tinyText + 2; color: Theme.softInk; visible: text !== "" }

    buttonKey: "[SHOP_BUY]"
    buttonTone: "gold"
    details: [
        Remark { objectName: "limitTimesText"; color: Theme.coral },
        Remark { objectName: "buyableTimesText" },
        RowLayout {
            spacing: 8
            visible: todayBuyCount.text !== ""

            Remark { key: "[TODAYS_BUY_COUNT]"; visible: true }
            Remark { id: todayBuyCount; objectName: "todayBuyCountText" }
        },
        Remark { objectName: "cautionText"; Layout.fillWidth: true },
        Remark { objectName: "timerText"; color: Theme.berry; visible: false }
    ]
    overlay: [
        Chip { objectName: "vipUpBalloon"; key: "[SHOP_VIP_UP]"; tone: "gold"; x: 12; y: 8; visible: false },
        Badge {}
    ]
}
