import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BATTLE_LOSE_TITLE]"
    tone: "water"
    frameHeight: 908
    buttons: ColumnLayout {
        spacing: Theme.smallGap

        RowLayout {
            spacing: Theme.gap
            Button { objectName: "objeButton"; key: "[BATTLE_TO_OBJE_BOX]"; tone: "water"; icon: "Icon/decorate"; small: true }
            Button { objectName: "gachaButton"; key: "[BATTLE_TO_GACHA]"; tone: "water"; icon: "Icon/gacha"; small: true }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter

            RowLayout {
                objectName: "challengedCountPanel"
                Label { key: "[BATTLE_CHALLENGED_TODAY]"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "challengedNumText" }
                Amount { objectName: "costNumText"; address: "IconImage/Currency/1" }
            }
            Item {
                implicitWidth: 330
                implicitHeight: 116
                Button { objectName: "retryButton"; key: "[RETRY]"; icon: "Icon/refresh"; anchors.fill: parent }
                GrayOut { objectName: "retryButtonGrayOutPanel"; visible: false }
            }
        }
    }

    Paragraph { key: "[BATTLE_LOSE_CONTENT]" }
    Item {
        objectName: "hintHolder"
        implicitWidth: 880
        implicitHeight: 240
        Layout.fillWidth: true
        Layout.fillHeight: false
    }
}
