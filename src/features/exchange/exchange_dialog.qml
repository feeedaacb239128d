import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[EXCHANGE_CONFIRM]"
    tone: "gold"
    buttons: Button {
        objectName: "okButton"
        key: "[EXCHANGE]"
        tone: "gold"
        implicitWidth: 420

        GrayOut { objectName: "okButtonGrayoutPanel"; radius: height / 2; visible: false }
    }

    Paragraph { objectName: "descriptionText" }
    Note { objectName: "selectionDescriptionText"; key: "[EXCHANGE_SELECTION_DESCRIPTION]"; visible: false }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "infiniteScroll"; anchors { fill: parent; margins: 6 } }
    }
    Card {
        implicitHeight: 120
        Layout.fillWidth: true

        RowLayout {
            objectName: "listPanelObje"
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Amount { objectName: "pipiaGreenText"; address: "IconImage/Property/35"; Layout.fillWidth: true }
            Amount { objectName: "pipiaYellowText"; address: "IconImage/Property/36"; Layout.fillWidth: true }
            Amount { objectName: "pipiaRedText"; address: "IconImage/Property/37"; Layout.fillWidth: true }
            Amount { objectName: "pipiaBlueText"; address: "IconImage/Property/38"; Layout.fillWidth: true }
        }
        RowLayout {
            objectName: "listPanelAvatarEquipment"
            anchors { fill: parent; margins: Theme.gap }

            Label { key: "[EXCHANGE_GAIN]"; Layout.fillWidth: true }
            Amount { objectName: "rainbowNumText"; address: "IconImage/Property/9" }
        }
    }
}
