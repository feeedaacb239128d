import Velmora

OfferMessage {}
