import Velmora

FurufuruRewardIcon {}
