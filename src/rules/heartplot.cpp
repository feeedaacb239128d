/*
 * Tells the user's own garden from the shared ones by the partner's id and lays the shared ones
 * out over the slots that the master table offers. The slot list fills from both ends: pairs at
 * the front, locked slots at the back, penalised ones just before those, and free ones in what is
 * left. Locked slots have first claim on the empty ones, and penalties get only the room that
 * remains. `ExistsBlankHeartplot` does not use that list but compares a count with a capacity by
 * gender.
 */
#include "rules/heartplot.h"

#include "base/lists.h"
#include "master/constants/garden.h"
#include "master/constants/matching.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/garden.h"

namespace velmora::GardenUtil {

namespace {

// The slot that every user was given on top of the number for their gender.
constexpr int kAddedHeartplotNum = 1;

bool IsPairGarden(const UserGardenInfo& garden) { return garden.shareUserId > 0; }

bool HasVipHeartplot(const UserDetailInfo& detail) {
  return detail.vipLevel >= ConstVip::RequiredLevelToOpenAdditionalHeartplot();
}

int SlotNum() { return static_cast<int>(std::ranges::count_if(GetMasterOf<GardenMB>(), &GardenMB::isLove)); }

int EmptySlotNum(const UserDataInfo& data) {
  // The floor of 0 matters when there are more pairs than slots, as the counts built on this would
  // otherwise turn negative.
  return std::max(0, SlotNum() - static_cast<int>(std::ranges::count_if(data.userGardenList, IsPairGarden)));
}

// Gardens from before the fourth slot was added keep the order of their rows; later ones follow as they were made.
std::vector<UserGardenInfo> PairGardensInSlotOrder(const UserDataInfo& data) {
  const int64_t lastOldId = ConstGarden::MaxUserGardenIdAddedFourthHeartplot();
  return OrderBy(GetPairGardenList(data), [lastOldId](const UserGardenInfo& garden) {
    const bool isOld = lastOldId == 0 || garden.id <= lastOldId;
    // Old gardens share the key 0 and so fall back on `gardenId`, while later ones sort by their
    // own id. With a last old id of 100, gardens 90 (row 4), 95 (row 2) and 120 (row 3) come out
    // as 95, 90, 120.
    return std::pair(isOld ? 0 : garden.id, garden.gardenId);
  });
}

}  // namespace

const UserGardenInfo* FindGarden(const UserDataInfo& data, int64_t userGardenId) {
  return FindBy(data.userGardenList, &UserGardenInfo::id, userGardenId);
}

const UserGardenInfo* FindOwnGarden(const UserDataInfo& data) {
  return FindIf(data.userGardenList, std::not_fn(IsPairGarden));
}

const UserGardenInfo* FindGardenSharedWith(const UserDataInfo& data, int64_t shareUserId) {
  // The own garden has no partner id above 0, so a search for 0 could return it instead of null.
  return shareUserId > 0 ? FindBy(data.userGardenList, &UserGardenInfo::shareUserId, shareUserId) : nullptr;
}

const UserGardenInfo* FindCoupleGarden(const UserDataInfo& data) {
  return FindIf(data.userGardenList, &UserGardenInfo::isCouple);
}

std::vector<UserGardenInfo> GetPairGardenList(const UserDataInfo& data) {
  return Filter(data.userGardenList, IsPairGarden);
}

bool HasPair(const UserDataInfo& data) { return std::ranges::any_of(data.userGardenList, IsPairGarden); }

bool IsSharedGarden(const UserDataInfo& data, int64_t userGardenId) {
  const UserGardenInfo* garden = FindGarden(data, userGardenId);
  return garden && IsPairGarden(*garden);
}

HeartplotLockType GetHeartplotLockType(const UserDataInfo& data) {
  // The user's detail has to be loaded by now, since `value()` throws on an empty optional.
  const UserDetailInfo& detail = data.userDetail.value();
  return detail.gender == GenderType::Female || HasVipHeartplot(detail) ? HeartplotLockType::None
                                                                        : HeartplotLockType::OnlyVip;
}

std::vector<GardenStateInfo> GetHeartplotStateList(const UserDataInfo& data, DateTime now) {
  const std::vector<UserGardenInfo> pairs = PairGardensInSlotOrder(data);
  const std::vector<UserPenaltyInfo> penalties = GetPenalizedHeartplotList(data, now);
  const int slotNum = SlotNum();
  // With 4 slots, 1 pair, 1 locked and 1 penalised, `firstLocked` is 3 and `firstPenalized` is 2:
  // slot 0 holds the pair, 1 is free, 2 is penalised and 3 is locked.
  const int firstLocked = slotNum - GetLockedHeartplotNum(data);
  const int firstPenalized = firstLocked - GetPenalizedHeartplotNum(data, now);
  // In exclusive mode or as a couple the user gets no new partners, so only the slots that hold a
  // pair are shown.
  const bool takesNewPartners = !data.userOptionSettings.value().enableExclusiveMode && !FindCoupleGarden(data);

  std::vector<GardenStateInfo> slots;
  for (int index = 0; index < slotNum; ++index) {
    GardenStateInfo slot{.heartplotIndex = index, .isShowUI = takesNewPartners};
    // Pairs are tested first, so a slot in use never shows as locked or penalised.
    if (index < std::ssize(pairs)) {
      slot.userGardenId = pairs[index].id;
      slot.isShowUI = true;
    } else if (index >= firstLocked) {
      slot.isLocked = true;
    } else if (index >= firstPenalized) {
      slot.isPenalized = true;
      // The index stays inside the list because the penalised count is capped at its size. When
      // penalties outnumber the slots left for them, the last ones get no slot.
      slot.userPenaltyId = penalties[index - firstPenalized].id;
    }
    slots.push_back(slot);
  }
  return slots;
}

int GetLockedHeartplotNum(const UserDataInfo& data) {
  // A lock takes an empty slot only, so a user without the VIP level whose slots are all in use
  // keeps every pair and has none locked.
  return std::min(GetHeartplotLockType(data) == HeartplotLockType::OnlyVip ? 1 : 0, EmptySlotNum(data));
}

int GetPenalizedHeartplotNum(const UserDataInfo& data, DateTime now) {
  // This cannot fall below 0, as the locked number is itself capped at the empty slots.
  return std::min(static_cast<int>(GetPenalizedHeartplotList(data, now).size()),
                  EmptySlotNum(data) - GetLockedHeartplotNum(data));
}

std::vector<UserPenaltyInfo> GetPenalizedHeartplotList(const UserDataInfo& data, DateTime now) {
  return Filter(data.userPenaltyList, [now](const UserPenaltyInfo& penalty) {
    return penalty.penaltyType == PenaltyType::CreatingNewHeartplotWithTargetGardenId && penalty.since <= now &&
           now < penalty.until;
  });
}

bool ExistsBlankHeartplot(const UserDataInfo& data, DateTime now) {
  const UserDetailInfo& detail = data.userDetail.value();
  // Women get nothing extra here, just as `GetHeartplotLockType` never locks a slot for them.
  const int vipNum = detail.gender != GenderType::Female && HasVipHeartplot(detail) ? 1 : 0;
  const int capacity = ConstUser::MaxHeartplotNum(detail.gender) + vipNum + kAddedHeartplotNum;
  // Goes by the kind of garden in the master table, not by whether a partner id is set.
  const auto usedNum = std::ranges::count_if(data.userGardenList, [](const UserGardenInfo& garden) {
    return GetMasterOf<GardenMB>().Require(garden.gardenId).isLove;
  });
  // Each penalty in force uses up a place: with a capacity of 4, 2 gardens and 1 penalty leave
  // room, while a second penalty fills it.
  return usedNum + std::ssize(GetPenalizedHeartplotList(data, now)) < capacity;
}

}  // namespace velmora::GardenUtil
