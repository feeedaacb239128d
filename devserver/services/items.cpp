/*
 * Counts, grants and spends items of every kind by reducing an item reference to a list of
 * pointers to the counts behind it. StacksOf chooses by item type how that list is found. CountOf
 * adds the counts up, Grant raises the first one and Spend empties them from the front, so the
 * order of the list decides what is used up first. Grant alone asks for a missing holding to be
 * created. Levels and VIP levels follow from what is granted.
 */
#include "devserver/services/items.h"

#include "devserver/core/events.h"
#include "master/constants/user.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/garden.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"
#include "rules/item.h"
#include "rules/item_kinds.h"
#include "rules/obje_nature.h"
#include "rules/shop.h"

namespace velmora::devserver {
namespace {

constexpr int kTicketLifeDays = 365;

// The counts that an item reference stands for, in the order in which they are spent.
using Stacks = std::vector<int32_t*>;
// With Nothing, an item that is not held gives an empty list, which counts as 0. With Create, a
// new holding is added, so that Grant has a count to raise.
enum class IfMissing { Nothing, Create };

[[noreturn]] void RefuseUnknown(const ItemMI& item) {
  Refuse(Format("No such item: {0} {1}", item.itemType, item.itemId));
}

template <class Master>
int64_t KnownId(const ItemMI& item) {
  if (!GetMasterOf<Master>().Get(item.itemId)) RefuseUnknown(item);
  return item.itemId;
}

// `describe` fills in a new holding. A kind that the app counts whatever the id, such as stamps, is counted and spent
// from all its holdings alike, and granted to the holding of the id.
template <class Holding, class Describe>
Stacks StacksIn(Player player, const ItemMI& item, IfMissing ifMissing, Describe describe) {
  Holding wanted;
  // Runs for counting and spending too, so where `describe` checks the id, an unknown one is
  // refused there as well and not counted as 0.
  describe(wanted);
  // A plain reference to a crop counts and spends its stacks of every quality. Granting must find
  // a stack with equal parameters, or the crop would join one of another quality.
  const bool takesAnyStack = !item.extendedParameters && ifMissing == IfMissing::Nothing;
  const bool takesAnyId =
      ifMissing == IfMissing::Nothing && ItemKinds::Of(item.itemType).count.rule == ItemCounting::AllOfKind;
  Stacks stacks;
  for (Holding& held : player.All<Holding>()) {
    if (!takesAnyId && held.itemId() != wanted.itemId()) continue;
    if (takesAnyStack || held.extendedParameters() == wanted.extendedParameters()) stacks.push_back(&held.num);
  }
  if (!stacks.empty() || ifMissing == IfMissing::Nothing) return stacks;
  // An owner named by the item is kept; otherwise the player who receives it becomes the owner.
  wanted.ownerUserId = item.ownerUserId != 0 ? item.ownerUserId : player.id();
  return {&player.All<Holding>().Add(wanted).num};
}

// The holding that the item table makes of the reference, whose id it sets in the kind's own member; its count and
// owner are set as it is granted.
template <class Master, class Holding>
Stacks StacksOfKind(Player player, const ItemMI& item, IfMissing ifMissing) {
  return StacksIn<Holding>(player, item, ifMissing, [&](Holding& holding) {
    KnownId<Master>(item);
    const UserItemPtr made = ItemKinds::Of(item.itemType).makeHolding(item);
    const auto* described = dynamic_cast<const Holding*>(made.get());
    if (!described) RefuseUnknown(item);
    holding = *described;
    // Grant adds the item's count afterwards. If the holding kept the count of the reference,
    // granting 5 could leave 10.
    holding.num = 0;
    holding.ownerUserId = 0;
  });
}

// An id that names neither part stands for both, free orbs first. With 30 free and 50 paid, a
// price of 40 takes all 30 free and 10 paid, and a grant goes to the free ones.
Stacks OrbStacks(Player player, const ItemMI& item) {
  auto& orbs = player.One<UserCurrencyInfo>();
  if (item.itemId == ItemUtil::OrbItemId(CurrencyType::Free)) return {&orbs.free};
  if (item.itemId == ItemUtil::OrbItemId(CurrencyType::Paid)) return {&orbs.paid};
  return {&orbs.free, &orbs.paid};
}

// Looks the shown garden up among the player's own gardens by id, and falls back to the player's
// own garden if they have no part in it.
Garden ShownGardenOf(Player player) {
  return player.FindGarden(player.call().shownGarden().id()).value_or(player.ownGarden());
}

PropertyType PropertyOf(Player player, const ItemMI& item) {
  const auto type = static_cast<PropertyType>(item.itemId);
  if (!IsDefined(type)) RefuseUnknown(item);
  if (type != PropertyType::HeartX) return type;
  // HeartX is replaced by a concrete property here, so the holding is stored under that one and
  // not under HeartX.
  return PropertyTypeExtends::CloverOrHeart(ShownGardenOf(player).info().gardenId);
}

Stacks ObjeStacks(Player player, const ItemMI& item, IfMissing ifMissing) {
  UserObjeInfo* obje = player.All<UserObjeInfo>().Find(&UserObjeInfo::objeId, KnownId<ObjeMB>(item));
  if (!obje && ifMissing == IfMissing::Nothing) return {};
  if (!obje) {
    obje = &AddObje(player.ownGarden(), item.itemId);
    // AddObje starts a holding at 1. Without the reset, the first grant would leave one too many.
    obje->num = 0;
    if (item.ownerUserId != 0) obje->ownerUserId = item.ownerUserId;
  }
  return {&obje->num};
}

Stacks TicketStacks(Player player, const ItemMI& item, IfMissing ifMissing) {
  if (!item.extendedParameters && ifMissing == IfMissing::Nothing) {
    // Sorted by end date, so the tickets that run out soonest are spent first: with 2 ending
    // tomorrow and 5 ending next week, spending 4 takes both of the first and 2 of the second. A
    // multimap is needed because two holdings may end at the same moment. Tickets that are not
    // running do not count.
    std::multimap<DateTime, int32_t*> byEndDate;
    for (UserGachaTicketInfo& ticket : player.All<UserGachaTicketInfo>()) {
      if (ItemUtil::IsRunning(ticket, QenEnv::Now())) byEndDate.emplace(ticket.endDate, &ticket.num);
    }
    const auto stacks = std::views::values(byEndDate);
    return {stacks.begin(), stacks.end()};
  }
  return StacksIn<UserGachaTicketInfo>(player, item, ifMissing, [&](UserGachaTicketInfo& ticket) {
    ticket = UserGachaTicketInfo::Deserialize(item.extendedParameters);
    // Ends one second before a midnight, not at the time of the grant, so tickets otherwise alike
    // that are granted on the same day get the same end and share a stack.
    if (ticket.endDate == DateTime()) ticket.endDate = QenEnv::Now().Date().AddDays(kTicketLifeDays).AddSeconds(-1);
  });
}

Stacks StacksOf(Player player, const ItemMI& item, IfMissing ifMissing) {
  if (!IsDefined(item.itemType)) RefuseUnknown(item);
  switch (item.itemType) {
    case ItemType::Currency: return OrbStacks(player, item);
    case ItemType::Property:
      return StacksIn<UserPropertyInfo>(player, item, ifMissing,
                                        [&](UserPropertyInfo& held) { held.propertyId = PropertyOf(player, item); });
    case ItemType::Crop:
      return StacksIn<UserCropInfo>(player, item, ifMissing, [&](UserCropInfo& crop) {
        crop = UserCropInfo::Deserialize(item.extendedParameters);
        // Must follow the line above, which replaces the whole crop. The id is the checked one of
        // the reference, whatever the parameters hold.
        crop.cropId = KnownId<CropMB>(item);
      });
    case ItemType::Seed: return StacksOfKind<SeedMB, UserSeedInfo>(player, item, ifMissing);
    case ItemType::Fertilizer: return StacksOfKind<FertilizerMB, UserFertilizerInfo>(player, item, ifMissing);
    case ItemType::Material: return StacksOfKind<MaterialMB, UserMaterialInfo>(player, item, ifMissing);
    case ItemType::AvatarEquipment:
      return StacksOfKind<AvatarEquipmentMB, UserAvatarEquipmentInfo>(player, item, ifMissing);
    case ItemType::Stamp: return StacksOfKind<StampMB, UserStampInfo>(player, item, ifMissing);
    case ItemType::Ribbon: return StacksOfKind<RibbonMB, UserRibbonInfo>(player, item, ifMissing);
    case ItemType::Obje: return ObjeStacks(player, item, ifMissing);
    case ItemType::GachaTicket: return TicketStacks(player, item, ifMissing);
    // A single count in the player's detail, whatever the item's id.
    case ItemType::VoteTicket: return {&player.detail().fashionContestRestVoteNum};
    // Has no count to point to, so it is refused like an unknown item.
    case ItemType::RoyalPass: break;
  }
  RefuseUnknown(item);
}

bool Is(const ItemMI& item, PropertyType type) {
  return item.itemType == ItemType::Property && item.itemId == static_cast<int64_t>(type);
}

int32_t LimitOf(const ItemMI& item) {
  if (Is(item, PropertyType::Coin)) return ConstUser::MaxCoinNum();
  return item.itemType == ItemType::Property ? ConstUser::MaxPropertyNum() : ConstUser::MaxItemNum();
}

// `experience` is the player's total, not the gain. If leaving level 1 takes 100 and leaving level
// 2 takes 250, a player at level 1 with 260 passes both in one call, and only the level reached at
// the end is announced. The loop stops at a level without a row or with no higher next level,
// which would otherwise repeat forever.
void RaiseLevel(Player player, int32_t experience) {
  int32_t& level = player.detail().level;
  const int32_t before = level;
  while (const LevelUpTableMB* step = GetMasterOf<LevelUpTableMB>().Get(level)) {
    if (experience < step->total || step->nextLevel <= level) break;
    level = step->nextLevel;
  }
  if (level > before) Announce(Progress{player.ownGarden(), QuestType::USER_GAIN_LEVEL_TO_X, level});
}

// Paid orbs count towards the VIP level for good, whatever is spent later.
void RaiseVipLevel(Player player, const ItemMI& item) {
  if (!ItemUtil::IsPaidOrbs(item) || item.num < 1) return;
  auto& orbs = player.One<UserCurrencyInfo>();
  // Added in 64 bits and held at the largest 32-bit value, so a long history of purchases cannot
  // wrap into a negative total.
  orbs.totalPaidUntilNow =
      static_cast<int32_t>(std::min<int64_t>(int64_t{orbs.totalPaidUntilNow} + item.num, INT32_MAX));
  int32_t& level = player.detail().vipLevel;
  level = std::max(level, ShopUtil::GetVipLevel(orbs.totalPaidUntilNow));
}

// Without this, spending -5 would pass the check for shortage and add 5 to a stack.
void RefuseNegative(const ItemMI& item) {
  if (item.num < 0) Refuse("The count of an item is negative");
}

}  // namespace

ItemMI PropertyItem(PropertyType type, int32_t num) {
  return {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(type), .num = num};
}

ItemMI OrbItem(int32_t num, CurrencyConsumeType paidWith) {
  const CurrencyType part = paidWith == CurrencyConsumeType::Paid ? CurrencyType::Paid : CurrencyType::None;
  return {.itemType = ItemType::Currency, .itemId = ItemUtil::OrbItemId(part), .num = num};
}

int32_t CountOf(Player player, const ItemMI& item) {
  int64_t count = 0;
  for (const int32_t* stack : StacksOf(player, item, IfMissing::Nothing)) count += *stack;
  // Several full stacks together may exceed 32 bits, so the sum is cut off at the largest value
  // and cannot turn negative.
  return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}

void Grant(Player player, const ItemMI& item) {
  RefuseNegative(item);
  int32_t& stack = *StacksOf(player, item, IfMissing::Create).front();
  // What exceeds the limit is lost: 95 held with a limit of 100 and 10 granted gives 100. The VIP
  // total and the ItemGained event below still use the full 10.
  stack = static_cast<int32_t>(std::min<int64_t>(int64_t{stack} + item.num, LimitOf(item)));
  if (Is(item, PropertyType::Exp)) RaiseLevel(player, stack);
  RaiseVipLevel(player, item);
  if (item.num > 0) Announce(ItemGained{player, item});
}

void Grant(Player player, const std::vector<ItemMI>& items) {
  for (const ItemMI& item : items) Grant(player, item);
}

void Spend(Player player, const ItemMI& item, const std::string& shortage) {
  RefuseNegative(item);
  // Checked against all the stacks before any is touched, so the loop below always finds enough to
  // pay the whole amount.
  if (CountOf(player, item) < item.num) Refuse(shortage);
  int32_t owed = item.num;
  for (int32_t* stack : StacksOf(player, item, IfMissing::Nothing)) {
    const int32_t taken = std::min(owed, *stack);
    *stack -= taken;
    owed -= taken;
  }
}

void Spend(Player player, const std::vector<ItemMI>& items, const std::string& shortage) {
  // Each entry is checked after those before it have been paid. With 5 held, two entries of 3 of
  // the same item are refused at the second.
  for (const ItemMI& item : items) Spend(player, item, shortage);
}

void AddReward(std::vector<ItemMI>& rewards, const ItemMI& item) {
  const auto same = std::ranges::find_if(rewards, [&](const ItemMI& reward) { return reward.Same(item); });
  if (same == rewards.end()) return rewards.push_back(item);
  same->num += item.num;
}

UserObjeInfo& AddObje(Garden garden, int64_t objeId) {
  const ObjeMB& master = GetMasterOf<ObjeMB>().Require(objeId);
  const Player player = garden.player();
  // Added before it is filled in, because the skill records below need its id. The returned
  // reference is the stored holding itself, so callers can still adjust it.
  UserObjeInfo& obje = player.All<UserObjeInfo>().Add();
  obje.ownerUserId = player.id();
  obje.userGardenId = garden.id();
  obje.objeId = objeId;
  obje.num = obje.level = obje.rank = obje.build = 1;
  obje.grade = master.initialGrade;
  // Needs the level, grade, rank and build set above.
  obje.natureSet = ObjeUtil::CalculateNatureSet(master, obje.level, obje.grade, obje.rank, obje.build);
  for (const ObjeSkillMI& skill : master.skillList) {
    // A new obje has rank 1, so skills that open at a higher rank get no record yet.
    if (skill.rankToOpen > obje.rank) continue;
    player.All<UserObjeSkillInfo>().Add({.userObjeId = obje.id, .skillId = skill.skillId, .level = 1});
  }
  return obje;
}

}  // namespace velmora::devserver
