import Velmora

OfferMessage {
    panelY: 1420
    ground: Theme.parchment
    iconAddress: "Icon/mail"
}
