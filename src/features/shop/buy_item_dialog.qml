import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BUY_ITEM_TITLE]"
    tone: "gold"
    closable: false
    buttons: [
        Button { objectName: "cancelButton"; key: "[CANCEL]"; tone: "cream"; implicitWidth: 360 },
        Item {
            implicitWidth: 360
            implicitHeight: buy.implicitHeight

            Button { id: buy; objectName: "buyButton"; key: "[BUY]"; tone: "gold"; anchors.fill: parent }
            GrayOut { objectName: "okButtonGrayOutPanel"; anchors.fill: parent; radius: height / 2; visible: false }
        }
    ]

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 250

        RecyclingList { objectName: "buyList"; anchors.fill: parent; enableAnimation: false; cell: ShopRow {} }
        RecyclingList { objectName: "setList"; anchors.fill: parent; enableAnimation: false; visible: false }
        RecyclingList { objectName: "risingList"; anchors.fill: parent; enableAnimation: false; visible: false; cell: RisingPurchaseRow {} }
    }
    RowLayout {
        objectName: "buyNumPanel"
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Button { objectName: "resetButton"; key: "[SELL_RESET]"; tone: "cream"; small: true; implicitWidth: 170 }
        Stepper { }
        Button { objectName: "maxButton"; key: "[SELL_MAX]"; tone: "cream"; small: true; implicitWidth: 170 }
    }
    LabeledRow {
        key: "[BUY_TOTAL_PRICE]"

        Amount { objectName: "totalPriceText"; size: Theme.largeText }
    }
}
