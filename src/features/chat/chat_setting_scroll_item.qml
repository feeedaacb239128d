import QtQuick
import QtQuick.Layouts
import Velmora

// How large the chat's text is: small, medium or large.
Card {
    implicitWidth: 1016
    implicitHeight: 200

    ColumnLayout {
        anchors { fill: parent; margins: Theme.smallGap }
        spacing: Theme.smallGap

        Label { key: "[CHAT_FONT_SIZE]"; Layout.fillWidth: true }
        TabBar {
            Layout.fillWidth: true

            Tab { objectName: "fontSizeToggle"; value: 0; isOn: true; Label { objectName: "fontSizeText"; anchors.centerIn: parent; text: "Aa"; size: 30 } }
            Tab { objectName: "fontSizeToggle"; value: 1; Label { objectName: "fontSizeText"; anchors.centerIn: parent; text: "Aa"; size: 36 } }
            Tab { objectName: "fontSizeToggle"; value: 2; Label { objectName: "fontSizeText"; anchors.centerIn: parent; text: "Aa"; size: 42 } }
        }
    }
}
