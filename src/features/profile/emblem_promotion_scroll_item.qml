import Velmora

EmblemPromotionItem {}
