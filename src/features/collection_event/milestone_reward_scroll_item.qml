import QtQuick
import QtQuick.Layouts
import Velmora

// A milestone: the points to reach, the reward of the normal track and that of the royal one.
ListRow {
    implicitWidth: 900
    implicitHeight: 200

    Label { objectName: "itemDescription"; size: Theme.bodyText; Layout.fillWidth: true }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: false

        Label { key: "[COLLECTION_EVENT_NORMAL_TRACK]"; size: Theme.tinyText; color: Theme.softInk; centered: true }
        MediumLongIcon { objectName: "normalItemIcon" }
    }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: false

        Label { key: "[COLLECTION_EVENT_ROYAL_TRACK]"; size: Theme.tinyText; color: Theme.outline; centered: true }
        Item {
            implicitWidth: 140
            implicitHeight: 140

            MediumLongIcon { objectName: "royalItemIcon"; anchors.fill: parent }
            // Over the royal icon; whether it catches taps is set from code.
            GrayOut { objectName: "royalItemIconGrayoutImage"; z: 4; radius: Theme.radius; clickable: true; visible: false }
        }
    }

    component MediumLongIcon: ItemIcon {
        size: 140

        Icon { objectName: "plusImage"; anchors.centerIn: parent; address: "Icon/plus"; size: 60; visible: false }
        GrayOut { objectName: "grayOutPanel"; radius: parent.radius; clickable: true; visible: false }
        Icon { objectName: "completeStamp"; anchors.centerIn: parent; z: 3; address: "Icon/done"; size: 90; visible: false }
    }
}
