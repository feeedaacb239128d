#include "rules/item.h"

#include "base/lists.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"

namespace velmora::ItemUtil {

namespace {

template <class Record>
std::shared_ptr<Record> MakeHolding(const ItemMI& item) {
  auto holding = std::make_shared<Record>();
  holding->ownerUserId = item.ownerUserId;
  holding->num = item.num;
  return holding;
}

template <class Record, class Owner, class Id>
UserItemPtr MakeHolding(const ItemMI& item, Id Owner::* idMember) {
  auto holding = MakeHolding<Record>(item);
  (*holding).*idMember = static_cast<Id>(item.itemId);
  return holding;
}

template <class List>
int CountOf(const List& holdings, int64_t itemId) {
  const UserItemInfo* holding = FindBy(holdings, &UserItemInfo::itemId, itemId);
  return holding ? holding->num : 0;
}

template <class List>
int TotalOf(const List& holdings) {
  int total = 0;
  for (const UserItemInfo& holding : holdings) total += holding.num;
  return total;
}

int CurrencyOf(const UserDataInfo& data, int64_t currencyType) {
  if (!data.userCurrency) return 0;
  if (currencyType == static_cast<int64_t>(CurrencyType::Free)) return data.userCurrency->free;
  if (currencyType == static_cast<int64_t>(CurrencyType::Paid)) return data.userCurrency->paid;
  return data.userCurrency->total();
}

std::vector<UserGachaTicketInfo> UsableTickets(const UserDataInfo& data, DateTime now) {
  return Filter(data.userGachaTicketList, [now](const auto& ticket) { return ticket.endDate > now && ticket.num > 0; });
}

template <class Row>
int ColumnOf(const UserItemInfo& userItem, int32_t Row::* column) {
  const Row* row = GetMasterOf<Row>().Get(userItem.itemId());
  return row ? row->*column : 0;
}

}  // namespace

UserItemPtr CreateUserItemInfo(const ItemMI& item) {
  switch (item.itemType) {
    case ItemType::Currency: return MakeHolding<UserCurrencyInfo>(item);
    case ItemType::Property: return MakeHolding<UserPropertyInfo>(item, &UserPropertyInfo::propertyId);
    case ItemType::Seed: return MakeHolding<UserSeedInfo>(item, &UserSeedInfo::seedId);
    case ItemType::Crop: return UserCropInfo::CreateFromItemMI(item).Clone();
    case ItemType::Fertilizer: return MakeHolding<UserFertilizerInfo>(item, &UserFertilizerInfo::fertilizerId);
    case ItemType::Obje: return MakeHolding<UserObjeInfo>(item, &UserObjeInfo::objeId);
    case ItemType::Material: return MakeHolding<UserMaterialInfo>(item, &UserMaterialInfo::materialId);
    case ItemType::AvatarEquipment:
      return MakeHolding<UserAvatarEquipmentInfo>(item, &UserAvatarEquipmentInfo::avatarEquipmentId);
    case ItemType::GachaTicket: return MakeHolding<UserGachaTicketInfo>(item, &UserItemInfo::id);
    case ItemType::Stamp: return MakeHolding<UserStampInfo>(item, &UserStampInfo::stampId);
    case ItemType::Ribbon: return MakeHolding<UserRibbonInfo>(item, &UserRibbonInfo::ribbonId);
    default: return nullptr;
  }
}

std::vector<UserItemPtr> CreateUserItemInfo(const std::vector<ItemMI>& itemList) {
  return Map(itemList, [](const ItemMI& item) { return CreateUserItemInfo(item); });
}

std::vector<ItemMI> PutTogetherItemMI(const std::vector<ItemMI>& itemList) {
  std::vector<ItemMI> stacks;
  for (const ItemMI& item : itemList) {
    if (ItemMI* stack = FindIf(stacks, [&](const ItemMI& other) { return other.Same(item); })) {
      stack->num += item.num;
    } else {
      stacks.push_back(item);
    }
  }
  return stacks;
}

int GetPossessionNum(const UserDataInfo& data, ItemType itemType, int64_t itemId, DateTime now) {
  switch (itemType) {
    case ItemType::Currency: return CurrencyOf(data, itemId);
    case ItemType::Property: return CountOf(data.userPropertyList, itemId);
    case ItemType::Seed: return CountOf(data.userSeedList, itemId);
    case ItemType::Crop: return CountOf(data.userCropList, itemId);
    case ItemType::Fertilizer: return CountOf(data.userFertilizerList, itemId);
    case ItemType::Obje: return CountOf(data.userObjeList, itemId);
    case ItemType::Material: return CountOf(data.userMaterialList, itemId);
    case ItemType::AvatarEquipment: return CountOf(data.userAvatarEquipmentList, itemId);
    case ItemType::GachaTicket: return TotalOf(UsableTickets(data, now));
    case ItemType::Stamp: return TotalOf(data.userStampList);
    default: return 0;
  }
}

int GetPossessionNum(const UserDataInfo& data, PropertyType property) {
  return CountOf(data.userPropertyList, static_cast<int64_t>(property));
}

bool HasProperty(const UserDataInfo& data, PropertyType property) {
  return std::ranges::any_of(data.userPropertyList, [property](const UserPropertyInfo& held) {
    return held.propertyId == property && held.num > 0;
  });
}

bool HasProperty(const UserDataInfo& data, const std::vector<PropertyType>& propertyList, bool isAll) {
  const auto isHeld = [&](PropertyType property) { return HasProperty(data, property); };
  return isAll ? std::ranges::all_of(propertyList, isHeld) : std::ranges::any_of(propertyList, isHeld);
}

DateTime GetPossessionExpirationDate(const UserDataInfo& data, ItemType itemType, DateTime now) {
  if (itemType != ItemType::GachaTicket) return QenEnv::Epoch();
  const auto tickets = UsableTickets(data, now);
  const UserGachaTicketInfo* first = MinElement(tickets, &UserGachaTicketInfo::endDate);
  return first ? first->endDate : QenEnv::Epoch();
}

int GetGrade(const UserItemInfo& userItem) {
  switch (userItem.itemType()) {
    case ItemType::AvatarEquipment: return ColumnOf(userItem, &AvatarEquipmentMB::grade);
    case ItemType::Obje: return ColumnOf(userItem, &ObjeMB::initialGrade);
    default: return 0;
  }
}

int GetGrade(const std::vector<UserItemPtr>& userItemList) {
  int highest = 0;
  for (const UserItemPtr& userItem : userItemList) {
    if (userItem) highest = std::max(highest, GetGrade(*userItem));
  }
  return highest;
}

int GetPresentCost(const UserItemInfo& userItem) {
  switch (userItem.itemType()) {
    case ItemType::Seed: return ColumnOf(userItem, &SeedMB::presentCost);
    case ItemType::Crop: return ColumnOf(userItem, &CropMB::presentCost);
    case ItemType::Fertilizer: return ColumnOf(userItem, &FertilizerMB::presentCost);
    case ItemType::Obje: return ColumnOf(userItem, &ObjeMB::presentCost);
    case ItemType::Material: return ColumnOf(userItem, &MaterialMB::presentCost);
    case ItemType::AvatarEquipment: return ColumnOf(userItem, &AvatarEquipmentMB::presentCost);
    default: return 0;
  }
}

GardenColorType GetGardenColorType(const UserDataInfo& data, PropertyType property, int64_t currentUserGardenId) {
  const UserGardenInfo* garden = FindIf(data.userGardenList, [&](const UserGardenInfo& candidate) {
    if (property == PropertyType::HeartX) return candidate.id == currentUserGardenId && candidate.shareUserId > 0;
    return property != PropertyType::Clover && property == PropertyTypeExtends::CloverOrHeart(candidate.gardenId);
  });
  return garden ? garden->color : GardenColorType::None;
}

std::vector<ReceivedItemInfo> GetReceivedItemList(const std::vector<UserItemPtr>& userItemList,
                                                  bool isDoublePriceReward) {
  constexpr auto kCoinId = static_cast<int64_t>(PropertyType::Coin);
  const auto coins = [](int num) {
    return CreateUserItemInfo({.itemType = ItemType::Property, .itemId = kCoinId, .num = num});
  };

  std::vector<ReceivedItemInfo> rows;
  for (const UserItemPtr& userItem : userItemList) {
    const bool isCoin = userItem && userItem->itemType() == ItemType::Property && userItem->itemId() == kCoinId;
    if (isCoin && isDoublePriceReward) {
      const int plainHalf = userItem->num / 2;
      rows.push_back({.userItem = coins(plainHalf)});
      rows.push_back({.userItem = coins(userItem->num - plainHalf), .isBonus = true});
    } else {
      rows.push_back({.userItem = userItem});
    }
  }
  return rows;
}

}  // namespace velmora::ItemUtil
