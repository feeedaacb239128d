import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    buttons: [
        Button { objectName: "todayButton"; key: "[TODAY]"; tone: "cream" },
        Button { objectName: "okButton" }
    ]

    RowLayout {
        spacing: Theme.smallGap

        IconButton { objectName: "yearDecrementButton"; icon: "Icon/arrow_left"; size: 84 }
        Label { objectName: "yearText"; size: Theme.largeText; centered: true; Layout.preferredWidth: 1 }
        IconButton { objectName: "yearIncrementButton"; icon: "Icon/arrow_right"; size: 84; Layout.rightMargin: Theme.margin }
        IconButton { objectName: "monthDecrementButton"; icon: "Icon/arrow_left"; size: 84 }
        Label { objectName: "monthText"; size: Theme.largeText; centered: true; Layout.preferredWidth: 1 }
        IconButton { objectName: "monthIncrementButton"; icon: "Icon/arrow_right"; size: 84 }
    }
    Row {
        spacing: Theme.smallGap
        Layout.alignment: Qt.AlignHCenter

        Note { objectName: "dayText"; Layout.fillWidth: false }
        Note { objectName: "dayOfWeekText"; Layout.fillWidth: false }
    }
    Card {
        implicitHeight: page.implicitHeight + 2 * Theme.gap

        Column {
            id: page
            anchors.centerIn: parent

            Row {
                // The week from Sunday, in English in every language, like the month and the day in the header.
                Repeater {
                    model: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]

                    Label {
                        required property string modelData

                        width: 116
                        height: 64
                        text: modelData
                        size: Theme.smallText
                        centered: true
                        color: Theme.softInk
                    }
                }
            }
            Grid { objectName: "dayItemParent"; columns: 7; width: 7 * 116; height: 6 * 104 }
        }
    }
    Label { objectName: "selectedDateText"; size: Theme.titleText; centered: true; color: Theme.pine }
}
