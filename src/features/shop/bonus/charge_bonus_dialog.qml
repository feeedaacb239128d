import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[SHOP_CHARGE_BONUS]"
    tone: "coral"
    frameHeight: 1600
    buttons: Button {
        objectName: "receiveAllButton"
        key: "[CHARGE_BONUS_RECEIVE_ALL]"
        tone: "coral"
        implicitWidth: 520

        GrayOut { objectName: "receiveAllButtonGrayOutPanel"; radius: height / 2; visible: false }
    }

    Card {
        implicitHeight: 230
        Layout.fillWidth: true

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.smallGap

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Label { key: "[CHARGE_BONUS_PAID_ORBS]"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "paidOrbNumText"; size: Theme.largeText; bold: true }
                Item { Layout.fillWidth: true }
                Label { objectName: "dateText"; size: Theme.smallText; color: Theme.softInk }
            }
            Panel {
                implicitWidth: 547 + 12
                implicitHeight: 40
                radius: height / 2
                color: Theme.parchment
                borderColor: Theme.outline
                borderWidth: Theme.thinLine
                Layout.alignment: Qt.AlignHCenter

                Panel {
                    objectName: "progressBar"
                    x: 6
                    y: 6
                    width: 0
                    height: parent.height - 12
                    visible: width > 0
                    radius: height / 2
                    color: Theme.tones.coral.top
                    bottomColor: Theme.tones.coral.face
                }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Label { objectName: "progressBarText"; size: Theme.smallText; Layout.fillWidth: true }
                Label { key: "[CHARGE_BONUS_RECEIVABLE]"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "receivableCountText"; size: Theme.smallText; bold: true }
            }
        }
    }
    RecyclingList { objectName: "infiniteScroll"; Layout.fillWidth: true; Layout.fillHeight: true }
}
