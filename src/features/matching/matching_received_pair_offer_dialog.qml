import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[RECEIVED_PAIR_OFFERS]"
    tone: "coral"
    frameHeight: 1680

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        TabBar {
            tone: "coral"
            Layout.fillWidth: true
            keys: ["[RECEIVED_PAIR_OFFER_TAB_ORDER]", "[RECEIVED_PAIR_OFFER_TAB_LIST]", "[RECEIVED_PAIR_OFFER_TAB_SUPER]"]
        }
        Item {
            objectName: "filterButtonBase"
            implicitWidth: 96
            implicitHeight: 96

            IconButton {
                objectName: "filterButton"
                anchors.fill: parent
                icon: "Icon/filter"

                Badge {
                    objectName: "badge"
                    anchors { right: parent.right; top: parent.top; margins: -6 }
                    visible: false
                }
                GrayOut { objectName: "filterButtonGrayoutPanel"; radius: width / 2; visible: false }
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ReceivedOfferDeck { anchors.fill: parent }
        Item {
            objectName: "panel"
            anchors.fill: parent
            visible: false

            RecyclingList { objectName: "infiniteScroll"; anchors.fill: parent }
            Paragraph {
                objectName: "listAlertText"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
                size: Theme.largeText
                color: Theme.softInk
                visible: false
            }
        }
        ReceivedOfferDeck { prefix: "super"; anchors.fill: parent; visible: false }
    }
}
