import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    implicitHeight: 170
    overlay: TapArea { objectName: "button"; anchors.fill: parent }

    ItemIcon { objectName: "iconItem"; size: 120 }
    Item {
        implicitHeight: 120
        Layout.fillWidth: true

        BoxedText { objectName: "itemName"; anchors.fill: parent; size: Theme.bodyText; bold: true }
        GrayOut { objectName: "titleMosaic"; key: "[CALENDAR_EVENT_MOSAIC]"; visible: false }
    }
    Item {
        id: countdownBox

        // Under the line of days to go or gone; alone, on the day itself, in the middle of the box.
        readonly property bool labelled: daysLeft.visible || pastPanel.visible

        implicitWidth: 190
        implicitHeight: 130
        Layout.fillWidth: false

        Panel {
            objectName: "futureCountdownPanel"
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.coral
            Label { id: daysLeft; objectName: "daysLeftText"; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 6 }
                    key: "[CALENDAR_EVENT_DAYS_LEFT]"; size: Theme.tinyText; color: Theme.white }
        }
        Panel {
            id: pastPanel
            objectName: "pastCountdownPanel"
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.softInk
            visible: false
            Label { anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 6 }
                    key: "[CALENDAR_EVENT_DAYS_AGO]"; size: Theme.tinyText; color: Theme.white }
        }
        Label { objectName: "countdownText"; anchors.horizontalCenter: parent.horizontalCenter
                y: countdownBox.labelled ? parent.height - height - 8 : (parent.height - height) / 2
                size: Theme.titleText; bold: true; color: Theme.white }
        Badge { visible: false }
    }
}
