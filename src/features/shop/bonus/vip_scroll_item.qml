import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a VipScrollItem.
Card {
    id: row

    implicitHeight: 560

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.smallGap

        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            Icon { objectName: "vipLevelImage"; size: 110 }
            Label { objectName: "headerText"; size: Theme.largeText; Layout.fillWidth: true }
        }
        Well {
            objectName: "scrollItemRect"
            implicitHeight: 120
            Layout.fillWidth: true
            Layout.fillHeight: false

            BoxedText {
                objectName: "itemDescription"
                anchors { fill: parent; margins: 21 }
                size: Theme.bodyText
                color: Theme.softInk
            }
        }
        Label { key: "[VIP_BONUS_SET]"; size: Theme.smallText; color: Theme.softInk }
        RecyclingList {
            objectName: "itemList"
            horizontal: true
            enableAnimation: false
            sideMargin: 4
            Layout.fillHeight: false
            Layout.preferredHeight: 150
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            Chip { objectName: "limitTimesText"; tone: "coral" }
            Spacer {}
            Amount { objectName: "cost" }
            Item {
                implicitWidth: 240
                implicitHeight: buy.implicitHeight
                Layout.fillWidth: false

                Button { id: buy; objectName: "button"; key: "[BUY]"; tone: "gold"; small: true; anchors.fill: parent }
                GrayOut { objectName: "grayOutPanel"; radius: height / 2; visible: false }
            }
        }
    }
}
