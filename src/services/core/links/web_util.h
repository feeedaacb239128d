// Opens outside pages in the device's browser. Visits to that of an avatar item or a gacha box are logged.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

struct AvatarEquipmentMB;
struct GachaBoxInfo;

namespace WebUtil {

bool IsWebLink(std::string_view url);
// For addresses that come from outside. Any other kind could start a program or open a file, and is only logged.
void OpenWebOrStoreLink(const std::string& url);

void OpenAvatarEquipmentExternalLink(const AvatarEquipmentMB& avatarEquipment);
void OpenGachaBoxExternalLink(const GachaBoxInfo& gachaBox);

}  // namespace WebUtil

}  // namespace velmora
