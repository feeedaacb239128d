/*
 * Founds players' own gardens and the gardens that two players share, and works out the nature
 * values and points of both. Each founding first adds the garden records and then goes through
 * Furnish, which ends in RecalculateStatus. That function gathers what all sides of a garden
 * contribute and writes one result into each side's record. It runs again through the CallEnding
 * listener, for the player's own garden and for the shown one if that is shared.
 */
#include "devserver/services/gardens.h"

#include <algorithm>

#include "base/lists.h"
#include "base/random.h"
#include "devserver/core/events.h"
#include "devserver/core/user_data.h"
#include "devserver/services/notifications.h"
#include "devserver/services/tasks.h"
#include "master/constants/garden.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"

namespace velmora::devserver {
namespace {

constexpr int64_t kOwnGardenSlot = 1;
constexpr int64_t kFirstRankingGroup = 1;

// The order matters: listeners of GardenFounded may add to the garden, so the points are worked
// out after them. A shared garden also gets its house here, at level 1 and grade 1.
Garden Furnish(Garden garden) {
  OpenStartingGround(garden);
  if (garden.isShared()) garden.All<UserHouseInfo>().Add({.level = 1, .grade = 1});
  Announce(GardenFounded{garden});
  RecalculateStatus(garden);
  return garden;
}

bool HasCouple(Player player) { return player.All<UserGardenInfo>().Find(&UserGardenInfo::isCouple, true) != nullptr; }

// One that neither of the two uses yet, so that each can tell their hearts apart.
GardenColorType FreeColor(Player parent, Player child) {
  // Starts from all the colors and strikes out None and those that any garden of either player
  // has.
  std::vector<GardenColorType> colors = EnumValues<GardenColorType>();
  std::erase(colors, GardenColorType::None);
  for (const Player player : {parent, child}) {
    for (const UserGardenInfo& garden : player.All<UserGardenInfo>()) std::erase(colors, garden.color);
  }
  return Random::Pick(colors);
}

// Ground and island are summed apart because only the island's share is scaled by a rate.
struct PlacedNature {
  NatureSetMI ground;
  NatureSetMI island;
};

// Also notes the player's placed objes in their record of the garden.
void AddPlacedObjes(Garden side, PlacedNature& nature) {
  // The assignment empties the list in the garden's record and gives a reference to it, so the ids
  // added below land in the record itself and a repeated run does not pile them up.
  std::vector<int64_t>& placedIds = side.info().placedUserObjeIdList = {};
  const auto add = [&](int64_t userObjeId, NatureSetMI& sum) {
    const UserObjeInfo* obje = side.player().All<UserObjeInfo>().Get(userObjeId);
    // An id that is not among the player's objes, or an obje below level 1, is neither listed nor
    // counted.
    if (!obje || obje->level < 1) return;
    placedIds.push_back(userObjeId);
    sum = sum + obje->natureSet;
  };
  for (const UserAreaInfo& stored : side.All<UserAreaInfo>()) {
    const UserAreaInfo area = side.Oriented(stored);
    // What an area brings with it stands there once, though each partner has a record of it.
    NatureSetMI ignored;
    // For the partner who is not the parent, such an obje still enters the list of placed ids, but
    // its nature goes into the sum that is thrown away. Objes on islands count for both partners.
    const bool isSecondRecord = !side.info().isParent && GetMasterOf<AreaMB>().Require(area.areaId).placedObjeId != 0;
    add(area.userObjeId, isSecondRecord ? ignored : nature.ground);
    for (const auto& slot : area.islandPlacedUserObjeSetList) add(slot.userObjeId, nature.island);
  }
}

int32_t KnowledgeOf(Player player) {
  const UserDetailInfo& detail = player.detail();
  return detail.knowledgeCrop + detail.knowledgeMaterial + detail.knowledgeAnimal + detail.knowledgeAvatarEquipment;
}

int32_t TaskBonus(Garden garden) {
  const auto completed = std::ranges::count_if(garden.All<UserTaskInfo>(), IsCompleted);
  return static_cast<int32_t>(TaskUtil::TaskBonus(completed, garden.isShared()));
}

// Other shared gardens of the player are not recalculated here. An own garden that is being shown
// is not shared, so it is not done twice.
void RecalculateShownGardens(const CallEnding& ending) {
  RecalculateStatus(ending.player.ownGarden());
  if (const Garden shown = ending.player.call().shownGarden(); shown.isShared()) RecalculateStatus(shown);
}

const Listeners kListeners{RecalculateShownGardens};

}  // namespace

Garden FoundOwnGarden(Player player) {
  player.All<UserGardenInfo>().Add({.gardenId = kOwnGardenSlot, .groupId = kFirstRankingGroup, .isParent = true});
  return Furnish(player.ownGarden());
}

std::optional<int64_t> FreeHeartplot(Player player) {
  // Whether there is room at all is the app's own rule, so that the app never offers what is refused here.
  const UserDataInfo data = WholeUserData(player.ownGarden());
  if (!GardenUtil::ExistsBlankHeartplot(data)) return std::nullopt;

  // The value of such a penalty is the id of the slot that it bars.
  const std::vector<UserPenaltyInfo> penalties = GardenUtil::GetPenalizedHeartplotList(data);
  for (const GardenMB* slot : GetMasterOf<GardenMB>().FindAll(&GardenMB::isLove, true)) {
    const bool isBarred = FindBy(penalties, &UserPenaltyInfo::penaltyValue, slot->id) != nullptr;
    // Takes the first slot in table order that is neither barred nor named by one of the player's
    // garden records.
    if (!isBarred && !player.All<UserGardenInfo>().Find(&UserGardenInfo::gardenId, slot->id)) return slot->id;
  }
  return std::nullopt;
}

int32_t FreeHeartplotCount(Player player) {
  const std::vector<GardenStateInfo> slots = GardenUtil::GetHeartplotStateList(WholeUserData(player.ownGarden()));
  return static_cast<int32_t>(std::ranges::count_if(slots, [](const GardenStateInfo& slot) {
    return slot.userGardenId == 0 && !slot.isLocked && !slot.isPenalized;
  }));
}

// All refusals come before the first record is written, so a pair that is refused leaves no
// half-made garden. A couple garden on either side rules out any further shared garden.
Garden FoundSharedGarden(Player parent, Player child) {
  if (parent == child || !parent.IsRegistered() || !child.IsRegistered()) Refuse("Target user is unavailable");
  if (parent.GardenSharedWith(child.id())) Refuse("Already paired");
  if (HasCouple(parent)) Refuse("User has couple user");
  if (HasCouple(child)) Refuse("Target user has couple user");
  if (!FreeHeartplot(parent)) Refuse("No enough Heartplot");
  if (!FreeHeartplot(child)) Refuse("Target user has no enough Heartplot");

  // Both players' records carry this one id and one color, which makes them two views of the same
  // garden. The color is chosen before the records exist.
  const int64_t id = parent.call().store().NewId();
  const GardenColorType color = FreeColor(parent, child);
  // The slot is looked up for each player, so the same garden may stand in slot 2 for one and slot
  // 3 for the other. The checks above made sure that there is one to take.
  for (const auto& [player, partner] : {std::pair(parent, child), std::pair(child, parent)}) {
    player.All<UserGardenInfo>().Add({.id = id,
                                      .gardenId = *FreeHeartplot(player),
                                      .groupId = kFirstRankingGroup,
                                      .shareUserId = partner.id(),
                                      .isParent = player == parent,
                                      .color = color});
  }
  for (const Player player : {parent, child}) LetReachPartners(player);
  return Furnish(parent.RequireGarden(id));
}

void RecalculateStatus(Garden garden) {
  const std::vector<Garden> sides = garden.sides();
  PlacedNature placed;
  int32_t knowledge = 0;
  for (const Garden side : sides) {
    AddPlacedObjes(side, placed);
    // Each side's knowledge is divided before it is added, and each division drops its remainder:
    // 101 and 51 on two sides give 50 + 25 = 75, not 76.
    knowledge += KnowledgeOf(side.player()) / static_cast<int32_t>(sides.size());
  }
  // The rate is a percentage, so at 50 the island objes count half. The cast keeps the division
  // from being done in whole numbers, where a rate below 100 would become 0.
  const NatureSetMI island = placed.island * (static_cast<float>(ConstIsland::ObjeGPUsageRate()) / 100);
  NatureSetMI nature = ConstUser::InitialNatureSet() + placed.ground + island;
  for (const UserHouseInfo& house : garden.All<UserHouseInfo>()) nature = nature + house.natureSet;
  // Listeners change `nature` through the event's reference, so this must come before GP is read
  // from it.
  Announce(NatureBonusAsked{garden, nature});
  const int32_t gp = std::min(nature.GP() + knowledge + TaskBonus(garden), ConstGarden::MaxGP());

  for (const Garden side : sides) {
    UserGardenInfo& info = side.info();
    info.natureSet = nature;
    info.islandGP = island.GP();
    // The exchange stores the new points and gives back the old ones. A rise from 120 to 150 is
    // announced as progress; equal or lower points are stored silently.
    if (std::exchange(info.gp, gp) < gp) Announce(Progress{side, QuestType::USER_GAIN_GP_TO_X, gp});
  }
}

}  // namespace velmora::devserver
