// Opens the outside page of an avatar item or a gacha box in the device's browser, and logs the visit.
#pragma once

namespace velmora {

struct AvatarEquipmentMB;
struct GachaBoxInfo;

namespace WebUtil {

void OpenAvatarEquipmentExternalLink(const AvatarEquipmentMB& avatarEquipment);
void OpenGachaBoxExternalLink(const GachaBoxInfo& gachaBox);

}  // namespace WebUtil

}  // namespace velmora
