import QtQuick
import QtQuick.Layouts
import Velmora

// An open quest of the garden asks for a closer pair: the way to ask for it.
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
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter

            Item {
                objectName: "buddyOfferBase"
                implicitWidth: buddyButton.implicitWidth
                implicitHeight: buddyButton.implicitHeight

                Button { id: buddyButton; objectName: "buddyOfferButton"; key: "[CHAT_MENU_BUDDY_OFFER]"; tone: "water"; small: true }
                TapArea { objectName: "buddyOfferGrayOut"; anchors.fill: parent; Panel { anchors.fill: parent; radius: Theme.radius; color: Theme.veil } }
            }
            Item {
                implicitWidth: coupleButton.implicitWidth
                implicitHeight: coupleButton.implicitHeight

                Button { id: coupleButton; objectName: "coupleOfferButton"; key: "[CHAT_MENU_COUPLE_OFFER]"; tone: "coral"; small: true }
                TapArea { objectName: "coupleOfferGrayOut"; anchors.fill: parent; Panel { anchors.fill: parent; radius: Theme.radius; color: Theme.veil } }
            }
        }
    }
}
