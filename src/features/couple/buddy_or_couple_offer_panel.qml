import QtQuick
import QtQuick.Layouts
import Velmora

// The ways to deepen the bond, while no offer is pending.
Panel {
    width: 1000
    height: 330
    radius: Theme.largeRadius
    color: Theme.cream
    borderColor: Theme.outline
    borderWidth: 5

    ColumnLayout {
        anchors { fill: parent; margins: 28 }
        spacing: 20

        Paragraph { objectName: "text" }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 30

            Item {
                objectName: "buddyOfferButtonBase"
                implicitWidth: buddy.implicitWidth
                implicitHeight: buddy.implicitHeight

                Button { id: buddy; objectName: "buddyOfferButton"; key: "[BUDDY_OFFER]"; tone: "water" }
                TapArea { objectName: "buddyOfferButtonGrayOutPanel"; anchors.fill: buddy; z: 3; visible: false; GrayOut { clickable: true } }
            }
            Item {
                implicitWidth: couple.implicitWidth
                implicitHeight: couple.implicitHeight

                Button { id: couple; objectName: "coupleOfferButton"; key: "[COUPLE_OFFER]"; tone: "coral" }
                TapArea { objectName: "coupleOfferButtonGrayOutPanel"; anchors.fill: couple; z: 3; visible: false; GrayOut { clickable: true } }
            }
        }
    }
}
