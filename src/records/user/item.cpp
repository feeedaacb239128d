#include "records/user/item.h"

#include "base/strings.h"
#include "records/qen_env.h"

namespace velmora {
namespace {

template <class Holding>
Holding HoldingOf(const ItemMI& item, Holding holding) {
  holding.num = item.num;
  holding.ownerUserId = item.ownerUserId;
  holding.createAt = holding.modifyAt = QenEnv::Now();
  return holding;
}

}  // namespace

ItemMI UserItemInfo::CreateItemMI(int32_t count) const {
  return {itemType(), itemId(), ownerUserId, count, extendedParameters()};
}

UserCropInfo UserCropInfo::CreateFromItemMI(const ItemMI& item) {
  UserCropInfo crop = HoldingOf(item, Deserialize(item.extendedParameters));
  crop.cropId = item.itemId;
  return crop;
}

std::string UserCropInfo::Serialize(const UserCropInfo& crop) { return std::to_string(static_cast<int>(crop.quality)); }

UserCropInfo UserCropInfo::Deserialize(const std::optional<std::string>& text) {
  UserCropInfo crop;
  if (text) crop.quality = static_cast<QualityType>(ParseInt(Split(*text, ",").front()).value_or(0));
  return crop;
}

UserAvatarEquipmentInfo UserAvatarEquipmentInfo::CreateFromItemMI(const ItemMI& item) {
  UserAvatarEquipmentInfo equipment = HoldingOf(item, UserAvatarEquipmentInfo());
  equipment.avatarEquipmentId = item.itemId;
  return equipment;
}

UserGachaTicketInfo UserGachaTicketInfo::CreateFromItemMI(const ItemMI& item) {
  return HoldingOf(item, Deserialize(item.extendedParameters));
}

std::string UserGachaTicketInfo::Serialize(const UserGachaTicketInfo& ticket) {
  return ticket.endDate.ToString("yyyy/MM/dd HH:mm:ss");
}

UserGachaTicketInfo UserGachaTicketInfo::Deserialize(const std::optional<std::string>& text) {
  UserGachaTicketInfo ticket;
  if (text) ticket.endDate = DateTime::TryParse(*text).value_or(DateTime());
  return ticket;
}

UserItemPtr UserCurrencyInfo::Clone() const { return std::make_shared<UserCurrencyInfo>(*this); }
UserItemPtr UserPropertyInfo::Clone() const { return std::make_shared<UserPropertyInfo>(*this); }
UserItemPtr UserSeedInfo::Clone() const { return std::make_shared<UserSeedInfo>(*this); }
UserItemPtr UserCropInfo::Clone() const { return std::make_shared<UserCropInfo>(*this); }
UserItemPtr UserFertilizerInfo::Clone() const { return std::make_shared<UserFertilizerInfo>(*this); }
UserItemPtr UserObjeInfo::Clone() const { return std::make_shared<UserObjeInfo>(*this); }
UserItemPtr UserMaterialInfo::Clone() const { return std::make_shared<UserMaterialInfo>(*this); }
UserItemPtr UserAvatarEquipmentInfo::Clone() const { return std::make_shared<UserAvatarEquipmentInfo>(*this); }
UserItemPtr UserGachaTicketInfo::Clone() const { return std::make_shared<UserGachaTicketInfo>(*this); }
UserItemPtr UserStampInfo::Clone() const { return std::make_shared<UserStampInfo>(*this); }
UserItemPtr UserRibbonInfo::Clone() const { return std::make_shared<UserRibbonInfo>(*this); }

}  // namespace velmora
