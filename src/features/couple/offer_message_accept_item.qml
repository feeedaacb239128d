import Velmora

OfferMessage {
    panelY: 1420
    ground: Theme.butter
}
