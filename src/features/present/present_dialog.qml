import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[SEND_PRESENT]"
    tone: "coral"
    frameHeight: 1700
    buttons: Button { objectName: "presentHistoryButton"; key: "[PRESENT_HISTORY]"; tone: "water"; icon: "Icon/list" }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        RadioButton { objectName: "tabToggle"; value: 0; key: "[PRESENT_TAB_AVATAR]"; isOn: true }
        RadioButton { objectName: "tabToggle"; value: 1; key: "[OBJE]" }
        Item { Layout.fillWidth: true; implicitHeight: 1 }
        Label { key: "[PRESENT_SENT_COUNT]"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "sentCountText"; size: Theme.largeText }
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
    Note { objectName: "cautionTextPanel"; key: "[SEND_PRESENT_OBJE_CAUTION]"; visible: false }
    RecyclingList { objectName: "list"; emptyKey: "[NO_PRESENT_ITEM]"; emptyAsRow: true; Layout.fillWidth: true; Layout.fillHeight: true }
}
