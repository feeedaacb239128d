import QtQuick
import QtQuick.Layouts
import Velmora

OfferPanelFrame {
    buttons: [
        Button { objectName: "ngButton"; key: "[COUPLE_OFFER_DENY]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[COUPLE_OFFER_ACCEPT]"; tone: "coral" }
    ]

    Note { objectName: "cautionTextPanel"; key: "[COUPLE_OFFER_CAUTION]" }
}
