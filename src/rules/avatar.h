// The rules of what an avatar wears, and of which equipment may be given away.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "master/enums/user.h"
#include "master/tables/avatar.h"
#include "records/user/avatar.h"
#include "records/user/item.h"

namespace velmora {

struct UserDataInfo;

namespace AvatarUtil {

// The members of an outfit that hold one type of equipment.
struct OutfitSlot {
  AvatarEquipmentType type;
  int64_t AvatarOutfit::* id;
  int64_t AvatarOutfit::* colorListIndex;  // null where there is no colour to choose
};

std::span<const OutfitSlot> OutfitSlots();
// Null for a type that is no slot.
const OutfitSlot* FindOutfitSlot(AvatarEquipmentType type);

int64_t GetSelectedPartsId(const AvatarOutfit& outfit, AvatarEquipmentType type);
int64_t GetSelectedColorListIndex(const AvatarOutfit& outfit, AvatarEquipmentType type);
int64_t GetSelectedPositionIndex(const AvatarOutfit& outfit, AvatarEquipmentType type);

bool IsFashionTabType(AvatarEquipmentType type);
bool IsFacePartsType(AvatarEquipmentType type);
bool IsShowDetailIconImage(AvatarEquipmentType type);

// The variant at an index, or the first for an index outside the list; null when there are none.
const AvatarEquipmentColorMI* FindColor(const std::vector<AvatarEquipmentColorMI>& colorList, int64_t index);
std::string GetColorPathFromColorList(const std::vector<AvatarEquipmentColorMI>& colorList, int64_t index);

// Asks RulesHooks() which pictures the content holds.
bool IsOnePiece(int64_t topsId, int64_t topsColorListIndex);

// Whether every new user starts with it.
bool IsInitialEquipment(int64_t avatarEquipmentId);

// Each leaves out empty slots, and the bottoms under a one-piece.
std::vector<int64_t> GetFashionPartsIdList(const AvatarOutfit& outfit);
std::vector<int64_t> GetEquippedAvatarEquipmentIdList(const AvatarOutfit& outfit);
// All the fashion, and the face parts that were chosen beyond the starting set.
std::vector<int64_t> GetAvatarEquipmentIdListInProfile(const AvatarOutfit& outfit);
std::vector<int64_t> GetAllAvatarDecksEquipmentIdList(const UserDataInfo& userData);

// `wornIdList` holds the ids worn in any deck.
bool CanExchange(const UserAvatarEquipmentInfo& equipment, const std::vector<int64_t>& wornIdList);
bool CanPresent(const UserDataInfo& userData, const UserAvatarEquipmentInfo& equipment, int64_t shareUserId,
                const std::vector<int64_t>& wornIdList);
// The same but for the coins that go with a present: what a player short of coins could give once they have them.
bool CanPresentIgnoringCost(const UserDataInfo& userData, const UserAvatarEquipmentInfo& equipment, int64_t shareUserId,
                            const std::vector<int64_t>& wornIdList);
std::vector<UserAvatarEquipmentInfo> GetExchangeableEquipmentList(const UserDataInfo& userData);
std::vector<UserAvatarEquipmentInfo> GetSendableEquipmentList(const UserDataInfo& userData, int64_t shareUserId);

// After the highest number comes the lowest. Null for an empty list.
const UserAvatarDeckInfo* GetNextUserAvatarDeck(const std::vector<UserAvatarDeckInfo>& decks, int32_t currentDeckNo);

// 0 for a slot that is empty by default.
int64_t GetDefaultAvatarEquipmentId(AvatarEquipmentType type, GenderType gender);
AvatarOutfit CreateDefaultOutfit(GenderType gender);

}  // namespace AvatarUtil
}  // namespace velmora
