/*
 * Looks up an item's name and icon and passes them to the inherited PlayAtTopRarity; an unknown
 * item or a missing icon emits at once instead, so that a waiting caller can carry on.
 */
#include "avatar/ui/avatar_item_get_panel.h"

#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "server/context/locale/addressable_asset_util.h"
#include "services/util/item_icon.h"

namespace velmora {

Observable<Unit> AvatarItemGetPanel::PlayEffectObservable(int64_t avatarEquipmentId) {
  const AvatarEquipmentMB* item = GetMasterOf<AvatarEquipmentMB>().Get(avatarEquipmentId);
  const std::string icon = ItemUtil::GetIconImagePath(IconItemType::AvatarEquipment, avatarEquipmentId);
  if (!item || !AddressableAssetUtil::ContainsAddress(icon)) return Observable<Unit>::Return({});
  return PlayAtTopRarity(item->name(), icon);
}

}  // namespace velmora
