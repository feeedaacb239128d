// Shortcuts for developers and tests. One that belongs to a feature lies with that feature's endpoints.

#include "records/endpoints/develop.h"

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/services/gardens.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "devserver/services/tasks.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"
#include "master/tables/shop.h"
#include "master/tables/task.h"

namespace velmora::devserver {
namespace {

using Increase = DevelopIncreaseItemApiRequest;

// How many rows of a master table the light gifts hand out at most.
constexpr int kLightRowCount = 10;
constexpr TimeSpan kLongestWait = TimeSpan::FromMinutes(5);

// A flag grants the properties from `first` to `last`.
struct PropertyGift {
  // A pointer to a member, so the table can name a switch of the request and IncreaseItem can read
  // it from whichever request comes in.
  bool Increase::* flag;
  int32_t num;
  PropertyType first;
  PropertyType last = first;
};

// A flag may stand in several rows when its properties do not lie side by side, as with the
// clovers and hearts. The ranges follow the enum's values, so a property added between two ends is
// granted as well.
constexpr PropertyGift kPropertyGifts[] = {
    {&Increase::isCoinPropertyRequire, 100'000'000, PropertyType::Coin},
    {&Increase::isRubyPropertyRequire, 10'000, PropertyType::Ruby},
    {&Increase::isSapphirePropertyRequire, 10'000, PropertyType::Sapphire},
    {&Increase::isExpPropertyRequire, 1000, PropertyType::Exp},
    {&Increase::isCloverAndHeartPropertyRequire, 1000, PropertyType::Clover, PropertyType::Heart3},
    {&Increase::isCloverAndHeartPropertyRequire, 1000, PropertyType::Moon, PropertyType::Heart4},
    {&Increase::isRainbowPropertyRequire, 1000, PropertyType::Rainbow},
    {&Increase::isDropPropertyRequire, 100, PropertyType::DropGreenS, PropertyType::DropBlueL},
    {&Increase::isDropPropertyRequire, 100, PropertyType::DropLightS, PropertyType::DropLightL},
    {&Increase::isManaPropertyRequire, 10'000, PropertyType::Mana},
    {&Increase::isMatchingCardPropertyRequire, 100, PropertyType::MatchingCard},
    {&Increase::isBuildingMaterialPropertyRequire, 10'000, PropertyType::BuildingMaterial},
    {&Increase::isBoostTicketPropertyRequire, 100, PropertyType::BoostTicket},
    {&Increase::isPipiaPropertyRequire, 100, PropertyType::PipiaGreen, PropertyType::PipiaLight},
    {&Increase::isScrollPropertyRequire, 100, PropertyType::ShilverScroll, PropertyType::GoldScroll},
    {&Increase::isPetTokenPropertyRequire, 100, PropertyType::PetToken},
    {&Increase::isGachaTicketPlusPropertyRequire, 100, PropertyType::GachaTicketPlus},
};

template <class Row>
std::vector<int64_t> AllIds() {
  std::vector<int64_t> ids;
  for (const Row& row : GetMasterOf<Row>()) ids.push_back(row.id);
  return ids;
}

template <class Row>
std::vector<int64_t> FirstIds() {
  std::vector<int64_t> ids = AllIds<Row>();
  // The smaller of the two sizes is taken because resize would otherwise pad a short table with
  // ids of 0.
  ids.resize(std::min<size_t>(ids.size(), kLightRowCount));
  return ids;
}

// The other objes come with an area and cannot be moved.
std::vector<int64_t> MovableObjeIds() {
  std::vector<int64_t> ids = AllIds<ObjeMB>();
  std::erase_if(ids, [](int64_t id) { return GetMasterOf<ObjeMB>().Require(id).genre == ObjeGenreType::Default; });
  return ids;
}

// Tickets are granted as a single item with id 0, so this gives one id without reading a table.
std::vector<int64_t> TicketId() { return {0}; }

// The ids come from a function and not a list, so the master tables are read when a request asks
// for them, not when this constant table is built.
struct ItemGift {
  bool Increase::* flag;
  int32_t num;
  ItemType type;
  std::vector<int64_t> (*ids)();
};

// Rows are applied independently: asking for both all crops and the light crops gives the first
// ten crops twice, 20 of each.
constexpr ItemGift kItemGifts[] = {
    {&Increase::isSeedRequire, 1, ItemType::Seed, AllIds<SeedMB>},
    {&Increase::isCropRequire, 10, ItemType::Crop, AllIds<CropMB>},
    {&Increase::isCropLightRequire, 10, ItemType::Crop, FirstIds<CropMB>},
    {&Increase::isFertilizerRequire, 10, ItemType::Fertilizer, AllIds<FertilizerMB>},
    {&Increase::isObjeRequire, 1, ItemType::Obje, MovableObjeIds},
    {&Increase::isMaterialRequire, 100, ItemType::Material, AllIds<MaterialMB>},
    {&Increase::isAvatarEquipmentRequire, 1, ItemType::AvatarEquipment, AllIds<AvatarEquipmentMB>},
    {&Increase::isAvatarEquipmentLightRequire, 1, ItemType::AvatarEquipment, FirstIds<AvatarEquipmentMB>},
    {&Increase::isGachaTicketEquipmentRequire, 100, ItemType::GachaTicket, TicketId},
    {&Increase::isStampEquipmentRequire, 1, ItemType::Stamp, AllIds<StampMB>},
    {&Increase::isRibbonRequire, 1, ItemType::Ribbon, AllIds<RibbonMB>},
};

DevelopIncreaseItemApiResponse IncreaseItem(Call& call, const Increase& request) {
  std::vector<ItemMI> items;
  for (const PropertyGift& gift : kPropertyGifts) {
    for (const PropertyType type : EnumValues<PropertyType>()) {
      // Both ends are included, and each property in the range gets the full number, not a share
      // of it.
      if (request.*gift.flag && gift.first <= type && type <= gift.last) items.push_back(PropertyItem(type, gift.num));
    }
  }
  for (const ItemGift& gift : kItemGifts) {
    if (!(request.*gift.flag)) continue;
    for (const int64_t id : gift.ids()) items.push_back({.itemType = gift.type, .itemId = id, .num = gift.num});
  }
  // All gifts go through one Grant after both tables are read, so the answer lists exactly what
  // was handed over.
  Grant(call.player(), items);
  return {.rewardItemList = items};
}

DevelopIncreaseSelectedItemListApiResponse IncreaseSelectedItems(
    Call& call, const DevelopIncreaseSelectedItemListApiRequest& request) {
  Grant(call.player(), request.itemList);
  return {.rewardItemList = request.itemList};
}

void PairOfferAndAccept(Call& call, const DevelopPairOfferAndAcceptApiRequest& request) {
  const Player partner = call.RequirePlayer(request.shareUserId);
  // Founds the garden at once, with no offer stored in between, and makes it the call's leading
  // garden. The partner still gets the notice of an accepted pairing.
  call.outcome.leadingGardenId = FoundSharedGarden(call.player(), partner).id();
  Notify(partner, NotificationNoticeEventType::PairAccepted, call.player().id());
}

void StageSkip(Call& call, const DevelopStageSkipApiRequest& request) {
  const TaskMB* task = GetMasterOf<TaskMB>().Get(request.targetTaskId);
  // Love tasks are completed in the garden being shown, others in the player's own. An id without
  // a task also goes to the own garden, as the null test comes first.
  CompleteTasksUpTo(task && task->isLove ? call.garden() : call.player().ownGarden(), request.targetTaskId);
}

// Country 0 clears the country, for developers only.
void RegisterCountry(Call& call, const DevelopRegisterCountryApiRequest& request) {
  if (request.countryId == 0) {
    // Written directly, without SetCountry, which handles the real countries below.
    call.player().detail().countryId = 0;
    return;
  }
  SetCountry(call.player(), request.countryId);
}

void HoldConnection(Call& call, const DevelopCreateAnyTimeConnectionApiRequest& request) {
  // Set before the refusal, because nothing after Refuse runs. A wait of ten minutes is cut to
  // five.
  call.outcome.delay = std::min(request.waitTime, kLongestWait);
  if (request.raiseTimeoutError) Refuse("The wait has timed out");
}

// The level and the paid orbs it stands for, so that a later purchase raises it from there.
DevelopPretendVipLevelApiResponse PretendVipLevel(Call& call, const DevelopPretendVipLevelApiRequest& request) {
  // Starting at 0 keeps level 0 allowed even when the table has no row for it.
  int32_t highest = 0;
  const VipBonusMB* row = nullptr;
  for (const VipBonusMB& bonus : GetMasterOf<VipBonusMB>()) {
    highest = std::max(highest, bonus.level);
    if (bonus.level == request.vipLevel) row = &bonus;
  }
  if (request.vipLevel < 0 || request.vipLevel > highest) Refuse("The VIP level is out of range");
  call.player().detail().vipLevel = request.vipLevel;
  // A level within range but without a row of its own sets the paid orbs to 0.
  call.player().One<UserCurrencyInfo>().totalPaidUntilNow = row ? row->orbNum : 0;
  return {.vipLevel = request.vipLevel};
}

// What a developer added to a garden's nature values, kept so that every later count of the points keeps it.
struct PretendedNature {
  // The bonus is a difference added to the real values, not the value wished for, so the garden's
  // own growth still shows on top of it.
  int64_t id = 0;
  NatureSetMI bonus;
  VELMORA_FIELDS(id, bonus)
};

constexpr int32_t kRaisedStatus = 10'000'000;

// 0 raises all five values as far as the app may ask; another number sets the knowledge value to it.
DevelopPretendGardenPointApiResponse PretendGardenPoint(Call& call,
                                                        const DevelopPretendGardenPointApiRequest& request) {
  if (request.isHgp && !call.garden().isShared()) Refuse("Not a shared garden");
  const Garden garden = request.isHgp ? call.garden() : call.player().ownGarden();
  NatureSetMI& bonus = garden.One<PretendedNature>().bonus;
  // The old bonus must go before the count, because AddPretendedNature adds it whenever the values
  // are recalculated. Otherwise it would pass for part of the real values, and the new difference
  // would come out too small.
  bonus = {};
  RecalculateStatus(garden);
  // A copy, since the second recalculation changes the garden's values.
  const NatureSetMI actual = garden.info().natureSet;
  NatureSetMI wanted = actual;
  if (request.natureSet.taste == 0) {
    wanted = {kRaisedStatus, kRaisedStatus, kRaisedStatus, kRaisedStatus, kRaisedStatus};
  } else {
    wanted.taste = request.natureSet.taste;
  }
  // With a real knowledge value of 1200 and 5000 wanted, 3800 is stored. It is negative when the
  // wanted value is the lower one. The reference points into the garden's record, so this
  // assignment is what the next recalculation reads.
  bonus = wanted - actual;
  RecalculateStatus(garden);
  return {.natureSet = garden.info().natureSet};
}

// Answers the question raised while a garden's values are counted. It goes through All, so a
// garden that was never given a bonus simply adds nothing.
void AddPretendedNature(const NatureBonusAsked& asked) {
  for (const PretendedNature& pretended : asked.garden.All<PretendedNature>())
    asked.bonus = asked.bonus + pretended.bonus;
}

const Endpoints kEndpoints{IncreaseItem, RegisterCountry, IncreaseSelectedItems, PairOfferAndAccept,
                           StageSkip,    HoldConnection,  PretendVipLevel,       PretendGardenPoint};
// PretendGardenPoint depends on this registration: without it the stored bonus would never enter
// the count.
const Listeners kListeners{AddPretendedNature};

}  // namespace
}  // namespace velmora::devserver
