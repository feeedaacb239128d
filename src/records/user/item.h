// What a user owns: one record type for each kind of item, all convertible to an item reference.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/item.h"
#include "master/item.h"
#include "master/tables/nature.h"

namespace velmora {

struct UserItemInfo;
// A holding of any kind, for lists that mix kinds.
using UserItemPtr = std::shared_ptr<const UserItemInfo>;

struct UserItemInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t ownerUserId = 0;  // Who first owned the item; it stays when the item passes between partners.
  int32_t num = 0;
  DateTime createAt;
  DateTime modifyAt;
  VELMORA_FIELDS(id, userId, ownerUserId, num, createAt, modifyAt)

  virtual ~UserItemInfo() = default;

  virtual int64_t itemId() const = 0;
  virtual ItemType itemType() const = 0;
  // The state that an item reference of this kind carries as text, if any.
  virtual std::optional<std::string> extendedParameters() const { return std::nullopt; }
  virtual UserItemPtr Clone() const = 0;

  ItemMI CreateItemMI() const { return CreateItemMI(num); }
  ItemMI CreateItemMI(int32_t count) const;
};

struct UserCurrencyInfo : UserItemInfo {
  int32_t free = 0;
  int32_t paid = 0;
  int32_t totalPaidUntilNow = 0;  // Everything bought so far, from which VIP progress is counted.
  VELMORA_FIELDS_AFTER(UserItemInfo, free, paid, totalPaidUntilNow)

  int32_t total() const { return free + paid; }
  int64_t itemId() const override { return 0; }
  ItemType itemType() const override { return ItemType::Currency; }
  UserItemPtr Clone() const override;
};

struct UserPropertyInfo : UserItemInfo {
  PropertyType propertyId{};
  VELMORA_FIELDS_AFTER(UserItemInfo, propertyId)

  int64_t itemId() const override { return static_cast<int64_t>(propertyId); }
  ItemType itemType() const override { return ItemType::Property; }
  UserItemPtr Clone() const override;
};

struct UserSeedInfo : UserItemInfo {
  int64_t seedId = 0;
  VELMORA_FIELDS_AFTER(UserItemInfo, seedId)

  int64_t itemId() const override { return seedId; }
  ItemType itemType() const override { return ItemType::Seed; }
  UserItemPtr Clone() const override;
};

struct UserCropInfo : UserItemInfo {
  int64_t cropId = 0;
  QualityType quality{};
  VELMORA_FIELDS_AFTER(UserItemInfo, cropId, quality)

  static UserCropInfo CreateFromItemMI(const ItemMI& item);
  // The quality as the text of an item reference. An absent or unreadable text gives the lowest quality.
  static std::string Serialize(const UserCropInfo& crop);
  static UserCropInfo Deserialize(const std::optional<std::string>& text);

  std::optional<std::string> extendedParameters() const override { return Serialize(*this); }
  int64_t itemId() const override { return cropId; }
  ItemType itemType() const override { return ItemType::Crop; }
  UserItemPtr Clone() const override;
};

struct UserFertilizerInfo : UserItemInfo {
  int64_t fertilizerId = 0;
  VELMORA_FIELDS_AFTER(UserItemInfo, fertilizerId)

  int64_t itemId() const override { return fertilizerId; }
  ItemType itemType() const override { return ItemType::Fertilizer; }
  UserItemPtr Clone() const override;
};

struct UserObjeInfo : UserItemInfo {
  int64_t userGardenId = 0;
  int64_t objeId = 0;
  std::vector<int64_t> ownerUserIdList;  // The earlier owners.
  int32_t level = 0;
  int32_t rank = 0;
  int32_t grade = 0;
  int32_t build = 0;
  int32_t exp = 0;
  NatureSetMI natureSet;
  bool isLocked = false;  // Kept out of exchanges and presents.
  std::vector<int32_t> receivedRewardGradeList;
  std::vector<int32_t> receivedRewardBuildList;
  VELMORA_FIELDS_AFTER(UserItemInfo, userGardenId, objeId, ownerUserIdList, level, rank, grade, build, exp, natureSet,
                       isLocked, receivedRewardGradeList, receivedRewardBuildList)

  int64_t itemId() const override { return objeId; }
  ItemType itemType() const override { return ItemType::Obje; }
  UserItemPtr Clone() const override;
};

struct UserMaterialInfo : UserItemInfo {
  int64_t materialId = 0;
  VELMORA_FIELDS_AFTER(UserItemInfo, materialId)

  int64_t itemId() const override { return materialId; }
  ItemType itemType() const override { return ItemType::Material; }
  UserItemPtr Clone() const override;
};

struct UserAvatarEquipmentInfo : UserItemInfo {
  int64_t avatarEquipmentId = 0;
  std::vector<int64_t> ownerUserIdList;  // The earlier owners.
  bool isLocked = false;                 // Kept out of exchanges and presents.
  std::vector<ItemFavoriteType> itemFavoriteTypeList;
  VELMORA_FIELDS_AFTER(UserItemInfo, avatarEquipmentId, ownerUserIdList, isLocked, itemFavoriteTypeList)

  static UserAvatarEquipmentInfo CreateFromItemMI(const ItemMI& item);

  int64_t itemId() const override { return avatarEquipmentId; }
  ItemType itemType() const override { return ItemType::AvatarEquipment; }
  UserItemPtr Clone() const override;
};

struct UserGachaTicketInfo : UserItemInfo {
  DateTime endDate;
  VELMORA_FIELDS_AFTER(UserItemInfo, endDate)

  static UserGachaTicketInfo CreateFromItemMI(const ItemMI& item);
  // The end date as the text of an item reference. An absent or unreadable text gives the default date.
  static std::string Serialize(const UserGachaTicketInfo& ticket);
  static UserGachaTicketInfo Deserialize(const std::optional<std::string>& text);

  std::optional<std::string> extendedParameters() const override { return Serialize(*this); }
  int64_t itemId() const override { return 0; }
  ItemType itemType() const override { return ItemType::GachaTicket; }
  UserItemPtr Clone() const override;
};

struct UserStampInfo : UserItemInfo {
  int64_t stampId = 0;
  int32_t postedCount = 0;
  DateTime lastPostedTime;
  VELMORA_FIELDS_AFTER(UserItemInfo, stampId, postedCount, lastPostedTime)

  int64_t itemId() const override { return stampId; }
  ItemType itemType() const override { return ItemType::Stamp; }
  UserItemPtr Clone() const override;
};

struct UserRibbonInfo : UserItemInfo {
  int64_t ribbonId = 0;
  VELMORA_FIELDS_AFTER(UserItemInfo, ribbonId)

  int64_t itemId() const override { return ribbonId; }
  ItemType itemType() const override { return ItemType::Ribbon; }
  UserItemPtr Clone() const override;
};

// A line of a reward list. The app builds it; it never travels.
struct ReceivedItemInfo {
  UserItemPtr userItem;
  bool isBonus = false;
};

}  // namespace velmora
