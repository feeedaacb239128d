import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[SHOP]"
    tone: "gold"
    frameHeight: 1680

    component ShopTab: Tab { tone: "gold"; implicitHeight: 72; Layout.preferredWidth: 180 }

    Well {
        implicitHeight: tabs.implicitHeight + 16
        radius: 36

        GridLayout {
            id: tabs
            anchors { fill: parent; margins: 8 }
            columns: 5
            rowSpacing: 4
            columnSpacing: 4

            ShopTab { key: "[SHOP_TAB_RECOMMEND]"; value: 13; Badge {} }
            ShopTab { key: "[SHOP_TAB_ORB]"; value: 1 }
            ShopTab { key: "[SHOP_TAB_RISING_PURCHASE]"; value: 2 }
            ShopTab { key: "[SHOP_TAB_EXPENSIVE]"; value: 3 }
            ShopTab { key: "[SHOP_TAB_BEGINNERS_ONLY]"; value: 15 }
            ShopTab { key: "[SHOP_TAB_LIMITED_TIME]"; value: 14 }
            ShopTab { key: "[SHOP_TAB_PRESENT]"; value: 4 }
            ShopTab { key: "[SHOP_TAB_DAILY]"; value: 5 }
            ShopTab { key: "[SHOP_TAB_WEEKLY]"; value: 6 }
            ShopTab { key: "[SHOP_TAB_MONTHLY]"; value: 7 }
            ShopTab { key: "[SHOP_TAB_VIP]"; value: 8 }
            ShopTab { key: "[SHOP_TAB_MATERIAL]"; value: 12 }
            ShopTab { key: "[SHOP_TAB_PIPIA]"; value: 11 }
            ShopTab { key: "[SHOP_TAB_PAIR_WITHDRAW]"; value: 10 }
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        Label { key: "[SHOP_PAID_ORBS]"; size: Theme.smallText; color: Theme.softInk }
        Amount { objectName: "paidCurrencyText"; size: Theme.smallText + 4 }
        Spacer {}
        Label { key: "[SHOP_FREE_ORBS]"; size: Theme.smallText; color: Theme.softInk }
        Amount { objectName: "freeCurrencyText"; size: Theme.smallText + 4 }
    }
    Section {
        objectName: "vipPanel"

        RowLayout {
            spacing: Theme.gap

            Icon { objectName: "vipImage"; size: 120 }
            ColumnLayout {
                spacing: 6

                // Its fill is 560 wide when full, the frame a little wider.
                ProgressBar { objectName: "progressBar"; tone: "gold"; implicitWidth: 572; Layout.fillWidth: false }
                Label { objectName: "progressRateText"; size: Theme.smallText; Layout.fillWidth: true }
            }
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        Layout.fillHeight: false

        Button { objectName: "vipBonusButton"; tone: "gold"; small: true; implicitWidth: 400 }
        Button {
            objectName: "chargeBonusButton"
            key: "[SHOP_CHARGE_BONUS]"
            tone: "coral"
            small: true
            implicitWidth: 198

            Badge {}
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "propertyList"; anchors.fill: parent; emptyKey: "[NO_BUYABLE_ITEM]"; emptyAsRow: true }
        // The rising-price tab: its rows are of two heights.
        Scroller { objectName: "scroller"; anchors.fill: parent; visible: false }
        RecyclingList { objectName: "setList"; anchors.fill: parent; visible: false; emptyKey: "[NO_BUYABLE_ITEM]"; emptyAsRow: true }
    }
}
