import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[SELL]"
    tone: "gold"
    buttons: [
        Button {
            property string tag: "Untagged"

            objectName: "sellButton"
            key: "[SELL]"
            tone: "cream"
            implicitWidth: 340

            GrayOut { objectName: "sellButtonGrayOut"; radius: height / 2 }
        },
        Button {
            property string tag: "sellItemDialogOKButton"

            objectName: "doublePriceSellButton"
            key: "[SELL_DOUBLE_PRICE]"
            tone: "gold"
            implicitWidth: 420
        }
    ]

    RecyclingList {
        property int rowCount: 0

        objectName: "list"
        Layout.preferredHeight: Math.min(rowCount, 4.5) * 180 - 8
    }
    RowLayout {
        objectName: "sellNumPanel"
        spacing: Theme.gap

        Button { objectName: "resetButton"; key: "[SELL_RESET]"; tone: "cream"; small: true; implicitWidth: 170 }
        Stepper { Layout.fillWidth: true }
        Button { objectName: "maxButton"; key: "[SELL_MAX]"; tone: "cream"; small: true; implicitWidth: 170 }
    }
    LabeledRow {
        key: "[SELL_PRICE]"

        Label { objectName: "priceText"; size: Theme.largeText }
    }
}
