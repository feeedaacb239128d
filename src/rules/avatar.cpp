/*
 * Answers questions about an avatar by looping over a table of member pointers, one entry per
 * equipment type, rather than naming each outfit member in each function. The listing functions
 * share one filter over that table, which skips empty slots and the bottoms hidden by a one-piece.
 * The ids worn in all decks are merged into one list, which the exchange and present checks use to
 * hold back a copy of what is worn. Nothing is stored here between calls: results come from the
 * arguments, the master tables and the picture lookup of the hooks.
 */
#include "rules/avatar.h"

#include <algorithm>

#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "records/user/user_data.h"
#include "rules/avatar_regions.h"
#include "rules/rules_hooks.h"

namespace velmora::AvatarUtil {
namespace {

using enum AvatarEquipmentType;

// In the order in which worn equipment is listed.
constexpr OutfitSlot kSlots[] = {
    {Hair, &AvatarOutfit::hairId, &AvatarOutfit::hairColorListIndex},
    {Tops, &AvatarOutfit::topsId, &AvatarOutfit::topsColorListIndex},
    {Shoes, &AvatarOutfit::shoesId, &AvatarOutfit::shoesColorListIndex},
    {Background, &AvatarOutfit::backgroundId, &AvatarOutfit::backgroundColorListIndex},
    {BackAccesory, &AvatarOutfit::backAccessoryId, &AvatarOutfit::backAccessoryColorListIndex},
    {HeadAccessory, &AvatarOutfit::headAccessoryId, &AvatarOutfit::headAccessoryColorListIndex},
    {NeckAccessory, &AvatarOutfit::neckAccessoryId, &AvatarOutfit::neckAccessoryColorListIndex},
    {MakeUp, &AvatarOutfit::makeupId, nullptr},
    {Eye, &AvatarOutfit::eyeId, &AvatarOutfit::eyeColorListIndex},
    {Eyebrow, &AvatarOutfit::eyebrowId, &AvatarOutfit::eyebrowColorListIndex},
    {Nose, &AvatarOutfit::noseId, nullptr},
    {Mouth, &AvatarOutfit::mouthId, &AvatarOutfit::mouthColorListIndex},
    {Ear, &AvatarOutfit::earId, nullptr},
    {Countours, &AvatarOutfit::countoursId, &AvatarOutfit::skinColorListIndex},
    {Socks, &AvatarOutfit::socksId, &AvatarOutfit::socksColorListIndex},
    {Glasses, &AvatarOutfit::glassesId, &AvatarOutfit::glassesColorListIndex},
    {EarItem, &AvatarOutfit::earItemId, &AvatarOutfit::earItemColorListIndex},
    {LeftHandItem, &AvatarOutfit::leftHandItemId, &AvatarOutfit::leftHandItemColorListIndex},
    {Gloves, &AvatarOutfit::glovesId, &AvatarOutfit::glovesColorListIndex},
    {Freckles, &AvatarOutfit::frecklesId, nullptr},
    {Beard, &AvatarOutfit::beardId, &AvatarOutfit::beardColorListIndex},
    {Bottoms, &AvatarOutfit::bottomsId, &AvatarOutfit::bottomsColorListIndex},
};

// Each type in kSlots stands in just one of these three lists, except MakeUp, which is in none. A
// new type has to be placed here too, or the predicates below answer false for it.
constexpr AvatarEquipmentType kFashionTabTypes[] = {Tops,          Bottoms, Shoes,        Background, BackAccesory,
                                                    NeckAccessory, Socks,   LeftHandItem, Gloves};
// Not on the fashion tab, yet shown with a detail icon and counted as fashion.
constexpr AvatarEquipmentType kHeadwearTypes[] = {HeadAccessory, Glasses, EarItem};
// Hair is a face part here, while IsFashion also counts it as fashion.
constexpr AvatarEquipmentType kFacePartsTypes[] = {Hair, Eye, Eyebrow, Nose, Mouth, Ear, Countours, Freckles, Beard};

bool Holds(const auto& list, const auto& value) { return std::ranges::find(list, value) != std::ranges::end(list); }

bool IsFashion(AvatarEquipmentType type) { return type == Hair || IsShowDetailIconImage(type); }

// Ids come out in kSlots order, and an id held by two slots would appear twice.
template <class Accept>
std::vector<int64_t> WornIds(const AvatarOutfit& outfit, Accept accept) {
  std::vector<int64_t> ids;
  for (const OutfitSlot& slot : kSlots) {
    // Zero and negative ids both mean an empty slot.
    if (outfit.*slot.id <= 0 || !accept(slot.type)) continue;
    // The picture lookup comes last, so it runs only for bottoms that are worn and accepted. With
    // tops 30 as a one-piece and bottoms 41, the result has 30 but not 41, though the outfit still
    // stores 41.
    if (slot.type == Bottoms && IsOnePiece(outfit.topsId, outfit.topsColorListIndex)) continue;
    ids.push_back(outfit.*slot.id);
  }
  return ids;
}

// A user without a coin row has 0 coins.
int32_t Coins(const UserDataInfo& userData) {
  const auto coins = std::ranges::find(userData.userPropertyList, PropertyType::Coin, &UserPropertyInfo::propertyId);
  return coins == userData.userPropertyList.end() ? 0 : coins->num;
}

}  // namespace

std::span<const OutfitSlot> OutfitSlots() { return kSlots; }

// The pointer leads into the constant table, so it stays valid for the whole run.
const OutfitSlot* FindOutfitSlot(AvatarEquipmentType type) {
  const OutfitSlot* slot = std::ranges::find(kSlots, type, &OutfitSlot::type);
  return slot == std::end(kSlots) ? nullptr : slot;
}

// Gives the stored id as it is: bottoms under a one-piece are still returned here, unlike in the
// lists.
int64_t GetSelectedPartsId(const AvatarOutfit& outfit, AvatarEquipmentType type) {
  const OutfitSlot* slot = FindOutfitSlot(type);
  return slot ? outfit.*slot->id : 0;
}

// 0 stands for a type without a slot or without a colour, and is also the index of the first
// colour, so callers can't tell these apart. For Countours the skin colour is returned.
int64_t GetSelectedColorListIndex(const AvatarOutfit& outfit, AvatarEquipmentType type) {
  const OutfitSlot* slot = FindOutfitSlot(type);
  return slot && slot->colorListIndex ? outfit.*slot->colorListIndex : 0;
}

int64_t GetSelectedPositionIndex(const AvatarOutfit& outfit, AvatarEquipmentType type) {
  if (type == Mouth) return outfit.mouthHeightIndex;
  return type == Eyebrow ? outfit.eyebrowHeightIndex : 0;
}

bool IsFashionTabType(AvatarEquipmentType type) { return Holds(kFashionTabTypes, type); }

bool IsFacePartsType(AvatarEquipmentType type) { return Holds(kFacePartsTypes, type); }

bool IsShowDetailIconImage(AvatarEquipmentType type) { return IsFashionTabType(type) || Holds(kHeadwearTypes, type); }

const AvatarEquipmentColorMI* FindColor(const std::vector<AvatarEquipmentColorMI>& colorList, int64_t index) {
  if (colorList.empty()) return nullptr;
  // The signed size keeps a negative index from turning into a huge unsigned one. With three
  // colours, index 2 gives the third, while 3 and -1 give the first. The pointer is into the
  // caller's list and lasts only as long as that does.
  return &colorList[index >= 0 && index < std::ssize(colorList) ? index : 0];
}

std::string GetColorPathFromColorList(const std::vector<AvatarEquipmentColorMI>& colorList, int64_t index) {
  const AvatarEquipmentColorMI* color = FindColor(colorList, index);
  return color ? color->name : "NonColor";
}

// A top is a one-piece when pictures of bottoms are filed under the top's own id. The colour is
// part of the path, so the answer can differ between colours of the same top.
bool IsOnePiece(int64_t topsId, int64_t topsColorListIndex) {
  const AvatarEquipmentMB* tops = GetMasterOf<AvatarEquipmentMB>().Get(topsId);
  if (!tops) return false;
  // For tops 30 in a colour named Red this is "Avatar/AvatarEquipments/Bottoms/30/Red/Common/", to
  // which each region name is added.
  const std::string folder =
      Format("{0}/Bottoms/{1}/{2}/{3}/", AvatarRegions::kRootPath, topsId,
             GetColorPathFromColorList(tops->colorList, topsColorListIndex), AvatarRegions::kBodyFolder);
  return std::ranges::any_of(AvatarRegions::kBottoms, [&](std::string_view region) {
    return RulesHooks().hasPicture(folder + std::string(region));
  });
}

bool IsInitialEquipment(int64_t avatarEquipmentId) {
  return GetMasterOf<InitialItemMB>().Find([&](const InitialItemMB& row) {
    // The type is compared as well, because an equal id under another item type is a different
    // item.
    return row.itemType == ItemType::AvatarEquipment && row.itemId == avatarEquipmentId;
  });
}

std::vector<int64_t> GetFashionPartsIdList(const AvatarOutfit& outfit) { return WornIds(outfit, IsFashion); }

std::vector<int64_t> GetEquippedAvatarEquipmentIdList(const AvatarOutfit& outfit) {
  return WornIds(outfit, [](AvatarEquipmentType) { return true; });
}

std::vector<int64_t> GetAvatarEquipmentIdListInProfile(const AvatarOutfit& outfit) {
  std::vector<int64_t> ids = GetFashionPartsIdList(outfit);
  // The second pass takes what IsFashion refuses, so no slot is listed twice. MakeUp falls in
  // here, and is left out if it belongs to the starting set.
  for (const int64_t faceId : WornIds(outfit, std::not_fn(IsFashion))) {
    if (!IsInitialEquipment(faceId)) ids.push_back(faceId);
  }
  return ids;
}

// Keeps the first appearance of each id: decks wearing 30, 41 and 30, 52 give 30, 41, 52.
std::vector<int64_t> GetAllAvatarDecksEquipmentIdList(const UserDataInfo& userData) {
  std::vector<int64_t> ids;
  for (const UserAvatarDeckInfo& deck : userData.userAvatarDeckList) {
    for (const int64_t id : GetEquippedAvatarEquipmentIdList(deck)) {
      if (!Holds(ids, id)) ids.push_back(id);
    }
  }
  return ids;
}

bool CanExchange(const UserAvatarEquipmentInfo& equipment, const std::vector<int64_t>& wornIdList) {
  const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(equipment.avatarEquipmentId);
  // One copy is held back for a worn item, however many decks wear it. A single worn copy can't
  // go, one of two can, and a single unworn copy can.
  const int32_t kept = Holds(wornIdList, equipment.avatarEquipmentId) ? 1 : 0;
  return row && row->isPermittedPresent && equipment.num > kept;
}

bool CanPresentIgnoringCost(const UserDataInfo& userData, const UserAvatarEquipmentInfo& equipment, int64_t shareUserId,
                            const std::vector<int64_t>& wornIdList) {
  const auto& gardens = userData.userGardenList;
  // With num 3, two entries in ownerUserIdList still leave one to give, and three leave none. The
  // receiver must also be the shareUserId of one of the user's gardens.
  return CanExchange(equipment, wornIdList) && std::ssize(equipment.ownerUserIdList) < equipment.num &&
         std::ranges::find(gardens, shareUserId, &UserGardenInfo::shareUserId) != gardens.end();
}

bool CanPresent(const UserDataInfo& userData, const UserAvatarEquipmentInfo& equipment, int64_t shareUserId,
                const std::vector<int64_t>& wornIdList) {
  // The order matters: the first check has already found the equipment's row, so Require is only
  // reached for an id that has one. Coins equal to the cost are enough.
  return CanPresentIgnoringCost(userData, equipment, shareUserId, wornIdList) &&
         Coins(userData) >= GetMasterOf<AvatarEquipmentMB>().Require(equipment.avatarEquipmentId).presentCost;
}

std::vector<UserAvatarEquipmentInfo> GetExchangeableEquipmentList(const UserDataInfo& userData) {
  const std::vector<int64_t> worn = GetAllAvatarDecksEquipmentIdList(userData);
  // Filters a copy, so the user's own list stays as it was.
  std::vector<UserAvatarEquipmentInfo> list = userData.userAvatarEquipmentList;
  std::erase_if(list, [&](const auto& equipment) { return !CanExchange(equipment, worn); });
  return list;
}

std::vector<UserAvatarEquipmentInfo> GetSendableEquipmentList(const UserDataInfo& userData, int64_t shareUserId) {
  const std::vector<int64_t> worn = GetAllAvatarDecksEquipmentIdList(userData);
  std::vector<UserAvatarEquipmentInfo> list = userData.userAvatarEquipmentList;
  // Each item is judged alone against the full balance: with 100 coins, two items costing 80 are
  // both listed, though only one can be paid for.
  std::erase_if(list, [&](const auto& equipment) { return !CanPresent(userData, equipment, shareUserId, worn); });
  return list;
}

const UserAvatarDeckInfo* GetNextUserAvatarDeck(const std::vector<UserAvatarDeckInfo>& decks, int32_t currentDeckNo) {
  // False sorts before true, so decks numbered above the current one come first, the lowest of
  // them leading. With decks 1, 2 and 4, current 2 gives 4, and current 4 gives 1. The current
  // number need not be in the list, and a single deck follows itself.
  const auto turn = [&](const UserAvatarDeckInfo& deck) {
    return std::pair(deck.deckNo <= currentDeckNo, deck.deckNo);
  };
  return decks.empty() ? nullptr : &*std::ranges::min_element(decks, {}, turn);
}

int64_t GetDefaultAvatarEquipmentId(AvatarEquipmentType type, GenderType gender) {
  // Any gender other than Female takes the male defaults.
  const AvatarDefaultType own =
      gender == GenderType::Female ? AvatarDefaultType::DefaultFemaleAvatar : AvatarDefaultType::DefaultMaleAvatar;
  const AvatarEquipmentMB* found = GetMasterOf<AvatarEquipmentMB>().Find([&](const AvatarEquipmentMB& row) {
    return row.type == type && (row.defaultType == own || row.defaultType == AvatarDefaultType::DefaultCommonAvatar);
  });
  return found ? found->id : 0;
}

AvatarOutfit CreateDefaultOutfit(GenderType gender) {
  AvatarOutfit outfit{.onEyelashes = gender == GenderType::Female};
  // Only ids are filled in; colours and heights keep the initial values of AvatarOutfit.
  for (const OutfitSlot& slot : kSlots) outfit.*slot.id = GetDefaultAvatarEquipmentId(slot.type, gender);
  return outfit;
}

}  // namespace velmora::AvatarUtil
