import Velmora

AvatarCard {}
