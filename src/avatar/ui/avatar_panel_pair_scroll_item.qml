import Velmora

AvatarPanelPair {}
