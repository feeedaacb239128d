import QtQuick
import QtQuick.Layouts
import Velmora

// The own entry while its contest runs: the card, its points, the boost countdown and the boost button.
Card {
    implicitHeight: 900
    Layout.fillWidth: true

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Item {
            implicitHeight: 600
            Layout.fillWidth: true

            // The card is placed by its centre.
            Item { objectName: "avatarPanelParent"; anchors.centerIn: parent; width: 1; height: 1 }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            Label { key: "[FASHION_CONTEST_POINT]"; size: Theme.smallText; color: Theme.softInk }
            Amount { objectName: "pointText"; address: "Icon/heart" }
            Spacer {}
            Label { key: "[BOOST_TICKET_NUM]"; size: Theme.smallText; color: Theme.softInk }
            Amount { objectName: "boostTicketNumText"; address: "IconImage/Property/26" }
        }
        Well {
            implicitHeight: 36
            radius: height / 2
            Layout.fillWidth: true

            Panel {
                objectName: "progressBar"
                property real ratio: 0
                width: parent.width * ratio
                height: parent.height
                radius: height / 2
                color: Theme.coral
            }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            Label { objectName: "boostTimeLimitText"; size: Theme.smallText; Layout.fillWidth: true }
            Button { objectName: "boostButton"; key: "[BOOST]"; tone: "gold"; small: true; implicitWidth: 260 }
        }
    }
}
