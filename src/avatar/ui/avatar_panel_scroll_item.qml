import Velmora

AvatarPanel {}
