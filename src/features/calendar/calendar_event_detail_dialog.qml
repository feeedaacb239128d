import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[CALENDAR_EVENT_DETAIL]"
    tone: "coral"
    frameHeight: 1540
    buttons: [
        Item {
            implicitWidth: edit.implicitWidth
            implicitHeight: edit.implicitHeight

            Button { id: edit; objectName: "editButton"; key: "[CALENDAR_EVENT_EDIT]"; tone: "water" }
            TapArea { objectName: "editButtonGrayoutButton"; anchors.fill: parent; z: 3; visible: false
                      Panel { anchors.fill: parent; radius: height / 2; color: Theme.veil } }
        }
    ]

    Card {
        Layout.fillWidth: true
        implicitHeight: countdownBase.visible ? 420 : 220

        Panel { objectName: "futureBackgroundPanel"; anchors.fill: parent; radius: Theme.radius; color: Theme.blush }
        Panel { objectName: "pastBackgroundPanel"; anchors.fill: parent; radius: Theme.radius; color: Theme.parchment; visible: false }
        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.smallGap

            Item {
                Layout.fillWidth: true
                implicitHeight: 120

                BoxedText { objectName: "eventTitleText"; anchors.fill: parent; size: Theme.largeText; bold: true; centered: true }
                GrayOut { objectName: "titleMosaic"; key: "[CALENDAR_EVENT_MOSAIC]"; visible: false }
            }
            RowLayout {
                id: countdownBase
                objectName: "countdownTextBase"
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.smallGap

                Label { objectName: "countdownText"; size: 140; bold: true; color: Theme.coral }
                Label { objectName: "countdownDaysText"; key: "[CALENDAR_EVENT_DAYS]"; size: Theme.largeText; color: Theme.softInk; Layout.alignment: Qt.AlignBottom }
            }
            Label { objectName: "dateText"; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
        }
    }
    Section {
        Layout.fillWidth: true

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            ItemIcon { objectName: "iconItem"; size: 100 }
            BoxedText { objectName: "shareText"; Layout.fillWidth: true; Layout.preferredHeight: 100 }
        }
    }
    Section {
        objectName: "descriptionPanel"
        Layout.fillWidth: true

        Item {
            Layout.fillWidth: true
            implicitHeight: 200

            BoxedText { objectName: "descriptionText"; anchors.fill: parent; color: Theme.softInk }
            GrayOut { objectName: "descriptionMosaic"; key: "[CALENDAR_EVENT_MOSAIC]"; visible: false }
        }
    }
    Section {
        objectName: "presentPanel"
        Layout.fillWidth: true

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Icon { address: "Icon/present"; size: 120 }
            BoxedText { key: "[CALENDAR_EVENT_PRESENT_GUIDE]"; Layout.fillWidth: true; Layout.preferredHeight: 120 }
            Button { objectName: "presentButton"; key: "[CALENDAR_EVENT_PRESENT]"; tone: "gold" }
        }
    }
}
