import Velmora

AvatarDeckEntry {}
