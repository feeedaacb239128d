import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[CALENDAR_EVENT_TITLE]"
    tone: "coral"
    frameHeight: 1640
    buttons: [
        Item {
            implicitWidth: special.implicitWidth
            implicitHeight: special.implicitHeight

            Button { id: special; objectName: "registerSpecialCalendarEventButton"; key: "[CALENDAR_EVENT_REGISTER_SPECIAL]"; tone: "coral"; icon: "Icon/calendar" }
            GrayOut { objectName: "registerSpecialCalendarEventButtonGrayoutPanel"; clickable: true; visible: false }
        },
        Button { objectName: "registerCalendarEventButton"; key: "[CALENDAR_EVENT_REGISTER]"; tone: "leaf" }
    ]

    Card {
        Layout.fillWidth: true
        implicitHeight: 220

        RowLayout {
            objectName: "fixedPanel"
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap
            visible: false

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label { objectName: "fixedCalendarEventDateText"; color: Theme.softInk; size: Theme.smallText }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 110

                    BoxedText { objectName: "fixedCalendarEventTitleText"; anchors.fill: parent; size: Theme.largeText; bold: true }
                    GrayOut { objectName: "fixedCalendarEventTitleMosaic"; key: "[CALENDAR_EVENT_MOSAIC]"; visible: false }
                }
            }
            Panel {
                implicitWidth: 200
                implicitHeight: 160
                radius: Theme.radius
                color: Theme.coral

                Label { objectName: "fixedCalendarEventDaysText"; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 8 }
                        key: "[CALENDAR_EVENT_DAYS]"; size: Theme.tinyText; color: Theme.white }
                Label { objectName: "fixedCalendraEventCountdownText"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 10 }
                        size: Theme.hugeText; bold: true; color: Theme.white }
            }
        }
        RowLayout {
            objectName: "noFixedPanel"
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Icon { address: "Icon/calendar"; size: 140 }
            BoxedText { key: "[CALENDAR_EVENT_NO_FIXED]"; color: Theme.softInk; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
    RecyclingList { objectName: "list"; emptyKey: "[CALENDAR_EVENT_EMPTY]" }
}
