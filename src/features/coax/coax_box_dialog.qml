import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COAX_BOX_TITLE]"
    tone: "coral"
    frameHeight: 1720

    TabBar {
        Tab { key: "[COAX_BOX_TAB_PRESENT]"; value: 0; tone: "coral"; isOn: true; Badge { visible: false } }
        Tab { key: "[COAX_BOX_TAB_WEAR]"; value: 1; tone: "water"; Badge { visible: false } }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 330

        RecyclingList { objectName: "bannerList"; horizontal: true; anchors.fill: parent }
        Well { anchors { fill: parent; margins: 14 } radius: Theme.radius; visible: noBanner.visible }
        Label { id: noBanner; objectName: "noBannerText"; anchors.centerIn: parent; key: "[NO_COAX_BOX]"; color: Theme.softInk; visible: false }
    }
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
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 700

        RecyclingList { objectName: "equipmentList"; anchors.fill: parent }
        Icon { anchors { horizontalCenter: parent.horizontalCenter; bottom: noList.top; bottomMargin: Theme.gap } address: "Icon/present"; size: 120; opacity: 0.6; visible: noList.visible }
        Label { id: noList; objectName: "noListText"; anchors.centerIn: parent; key: "[NO_COAX_BOX]"; color: Theme.softInk; visible: false }
    }
}
