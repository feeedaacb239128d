import QtQuick
import QtQuick.Layouts
import Velmora

// Asks once more before points or tokens are traded for an item.
DialogFrame {
    titleKey: "[TRADE_ITEM_TITLE]"
    buttons: [
        Button { objectName: "closeButton"; key: "[CANCEL]"; tone: "cream"; implicitWidth: 330 },
        Button {
            objectName: "tradeButton"
            key: "[GACHA_TRADE]"
            tone: "gold"
            implicitWidth: 330

            GrayOut { objectName: "tradeButtonGrayOutPanel"; radius: height / 2; visible: false }
        }
    ]
    closable: false

    RecyclingList { objectName: "infiniteScroll"; enableAnimation: false; Layout.preferredHeight: 300 }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12

        Label { objectName: "currencyText"; size: Theme.bodyText; color: Theme.softInk }
        Icon { objectName: "currencyImage"; size: 60 }
        Label { objectName: "totalPriceText"; size: Theme.largeText }
    }
}
