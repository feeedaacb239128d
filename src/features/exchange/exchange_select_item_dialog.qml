import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "gold"
    frameHeight: 1640
    buttons: [
        Button { objectName: "exchangeButton"; key: "[EXCHANGE]"; tone: "gold"; implicitWidth: 360 },
        Button {
            objectName: "allExchangeButton"
            key: "[EXCHANGE_ALL]"
            tone: "water"
            implicitWidth: 360

            GrayOut { objectName: "allExchangeButtonGrayoutPanel"; radius: height / 2; visible: false }
        }
    ]

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Icon { objectName: "birdPanel"; address: "Icon/sparkle"; size: 64; visible: false }
        TapArea {
            objectName: "headerButton"
            implicitHeight: 60
            Layout.fillWidth: true

            Label { objectName: "headerText"; anchors.fill: parent; size: Theme.smallText }
        }
    }
    Note { objectName: "cautionTextPanel"; key: "[EXCHANGE_CAUTION]"; visible: false }
    Well {
        implicitHeight: 200
        Layout.fillWidth: true

        RecyclingList {
            objectName: "selectedItemInfiniteScroll"
            anchors { fill: parent; margins: 6 }
            horizontal: true
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        TapArea {
            objectName: "filterButton"
            implicitHeight: 76
            Layout.fillWidth: true

            Face { anchors.fill: parent; tone: "cream" }
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: 6 }
                spacing: 10

                Icon { address: "Icon/sort"; size: 44 }
                Label { objectName: "filterText"; size: Theme.smallText; Layout.fillWidth: true }
            }
        }
        ToggleButton {
            objectName: "isAscendingOrderToggle"
            keyWhenOn: "[ASCENDING_ORDER]"
            keyWhenOff: "[DESCENDING_ORDER]"
        }
        TapArea {
            objectName: "avatarFilterButton"
            implicitWidth: 250
            implicitHeight: 76
            visible: false

            Face { objectName: "avatarFilterActiveSprite"; anchors.fill: parent; tone: "leaf"; visible: false }
            Face { objectName: "avatarFilterInactiveSprite"; anchors.fill: parent; tone: "cream" }
            RowLayout {
                anchors { fill: parent; leftMargin: 10; rightMargin: 10; bottomMargin: 6 }
                spacing: 6

                Icon { address: "Icon/filter"; size: 40 }
                Label { objectName: "avatarFilterText"; size: Theme.smallText; Layout.fillWidth: true }
            }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList {
            objectName: "selectableItemInfiniteScroll"
            anchors { fill: parent; margins: 6 }
            inlineItemCount: 5
            inlineItemPadding: 12
            emptyKey: "[NO_EXCHANGE_ITEM]"
        }
    }
}
