import QtQuick
import QtQuick.Layouts
import Velmora

OfferPanelFrame {
    buttons: [
        Button { objectName: "cancelButton"; key: "[BUDDY_OFFER_DENY]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[BUDDY_OFFER_ACCEPT]"; tone: "coral" }
    ]
}
