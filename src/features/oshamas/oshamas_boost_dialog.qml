import QtQuick
import QtQuick.Layouts
import Velmora

// The boost in use, with its gauge, and the three tickets to use or to buy and use.
DialogFrame {
    titleKey: "[OSHAMAS_BOOST]"
    tone: "gold"
    spacing: Theme.smallGap

    Label { objectName: "themeText"; size: Theme.bodyText; centered: true; Layout.fillWidth: true }
    Card {
        implicitHeight: 220
        color: Theme.butter
        Layout.fillWidth: true

        RowLayout {
            objectName: "settingBoostTicketPanel"
            anchors { fill: parent; margins: 20 }
            spacing: Theme.gap
            visible: false

            Picture { objectName: "settingBoostTicketImage"; Layout.preferredWidth: 150; Layout.preferredHeight: 150 }
            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true

                Label { key: "[OSHAMAS_BOOST_IN_USE]"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "settingBoostTicketText"; size: Theme.bodyText; Layout.fillWidth: true }
                ProgressBar { objectName: "boostGaugeFillImage"; tone: "gold"; Layout.fillWidth: true }
                Label { objectName: "settingBoostTicketRestNumText"; size: Theme.smallText; Layout.alignment: Qt.AlignRight }
            }
        }
        Paragraph { objectName: "warningTextPanel"; key: "[OSHAMAS_BOOST_NONE]"; anchors { fill: parent; margins: 24 } centered: true; visible: false }
    }
    Note { key: "[OSHAMAS_BOOST_GUIDE]"; Layout.fillWidth: true }
    RecyclingList {
        objectName: "infiniteScroll"
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: 3 * 226
    }
}
