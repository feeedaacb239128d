import QtQuick
import QtQuick.Layouts
import Velmora

// All partners at once: one row for each Heartplot slot, and what the partners did on the second tab.
WindowFrame {
    id: window

    property bool isMessageTab: true

    tone: "coral"
    titleKey: "[TIMELINE_WINDOW_TITLE]"
    bottomInset: Theme.barHeight + 40

    Card {
        implicitHeight: 150

        RowLayout {
            anchors { fill: parent; margins: Theme.smallGap }
            spacing: Theme.gap

            Thumbnail { objectName: "thumbnail"; size: 120 }
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true

                Label { objectName: "nameText"; Layout.fillWidth: true }
                Label { objectName: "infoText"; size: Theme.tinyText; bold: false; color: Theme.softInk; Layout.fillWidth: true }
            }
            Button { objectName: "profileButton"; key: "[CHAT_MENU_PROFILE]"; tone: "cream"; small: true }
        }
    }
    TabBar {
        objectName: "tabUnit"
        Layout.fillWidth: true

        Tab { objectName: "tab"; key: "[TIMELINE_TAB_MESSAGE]"; value: 0; isOn: true; tone: "coral" }
        Tab { objectName: "tab"; key: "[TIMELINE_TAB_TIMELINE]"; value: 1 }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "messageList"; anchors.fill: parent; visible: window.isMessageTab; emptyKey: "[NO_TIMELINE_MESSAGE]" }
        RecyclingList { objectName: "timelineList"; anchors.fill: parent; visible: !window.isMessageTab; emptyKey: "[NO_TIMELINE_MESSAGE]" }
    }
    overlay: TapArea { objectName: "footerDummyButton"; x: 0; y: window.height - Theme.barHeight; width: 0; height: 0 }
}
