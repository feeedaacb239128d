import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PRESENT_HISTORY]"
    tone: "coral"
    frameHeight: 1600

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        RadioButton { objectName: "tabToggle"; value: 0; key: "[PRESENT_HISTORY_SENT]"; isOn: true }
        RadioButton { objectName: "tabToggle"; value: 1; key: "[PRESENT_HISTORY_RECEIVED]" }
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

                Icon { address: "Icon/filter"; size: 44 }
                Label { objectName: "filterText"; size: Theme.smallText; Layout.fillWidth: true }
            }
        }
        ToggleButton { objectName: "isAscendingOrderToggle"; keyWhenOn: "[ASCENDING_ORDER]"; keyWhenOff: "[DESCENDING_ORDER]" }
    }
    RecyclingList { objectName: "list"; emptyKey: "[NO_SEND_PRESENT_HISTORY]"; Layout.fillWidth: true; Layout.fillHeight: true }
}
