import Velmora

AvatarEquipmentDetailRow {}
