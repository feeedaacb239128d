import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COAX_SEND_TITLE]"
    tone: "coral"
    frameHeight: 1700

    Label { key: "[COAX_SEND_GUIDE]"; size: Theme.smallText; color: Theme.softInk; wrapMode: Text.Wrap; Layout.fillWidth: true }
    RecyclingList { objectName: "bannerList"; Layout.fillWidth: true; Layout.fillHeight: false; Layout.preferredHeight: 330; Layout.maximumHeight: 330 }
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

        RecyclingList { objectName: "equipmentList"; anchors.fill: parent; inlineItemCount: 5; inlineItemPadding: 4 }
        Label { objectName: "noItemPanel"; anchors.centerIn: parent; key: "[NO_COAX_ITEM]"; color: Theme.softInk; visible: false }
    }
}
