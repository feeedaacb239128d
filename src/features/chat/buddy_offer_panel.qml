import QtQuick
import QtQuick.Layouts
import Velmora

// A buddy offer that waits for its answer.
Card {
    implicitWidth: 1016
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.smallGap

        Paragraph { objectName: "messageText" }
        RowLayout {
            objectName: "buttons"
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter

            Button { objectName: "ngButton"; key: "[CHAT_OFFER_REFUSE]"; tone: "cream"; small: true }
            Button { objectName: "okButton"; key: "[CHAT_OFFER_ACCEPT]"; tone: "coral"; small: true }
        }
    }
}
