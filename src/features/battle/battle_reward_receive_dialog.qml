import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BATTLE_WIN_TITLE]"
    tone: "gold"
    buttons: ColumnLayout {
        spacing: Theme.smallGap

        Item {
            objectName: "nextStageButtonBase"
            implicitWidth: 560
            implicitHeight: 116
            Layout.alignment: Qt.AlignHCenter
            Button { objectName: "nextStageButton"; key: "[BATTLE_TO_NEXT_STAGE]"; icon: "Icon/arrow_right"; anchors.fill: parent }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter

            RowLayout {
                objectName: "costPanel"
                Label { key: "[BATTLE_CHALLENGED_TODAY]"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "challengedNumText" }
                Amount { objectName: "costNumText"; address: "IconImage/Currency/1" }
            }
            Item {
                implicitWidth: 330
                implicitHeight: 116
                Button { objectName: "retryButton"; key: "[RETRY]"; tone: "water"; icon: "Icon/refresh"; anchors.fill: parent }
                GrayOut { objectName: "retryButtonGrayOutPanel"; visible: false }
            }
        }
    }

    Paragraph { key: "[BATTLE_WIN_CONTENT]" }
    Note { objectName: "noItemText"; key: "[NO_ITEMS_EARNED]"; visible: false }
    RecyclingList {
        property int rowCount: 0

        objectName: "infiniteScroll"
        Layout.preferredHeight: Math.max(1, Math.min(rowCount, 3.5)) * 180 - 8
        Layout.fillHeight: false
    }
}
