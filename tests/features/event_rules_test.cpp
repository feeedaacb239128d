// Which collection event runs where, what its points unlock, and which worn items earn a vote event's bonuses.

#include "base/lists.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/oshamas/equipped_effects.h"
#include "master/tables/contest.h"
#include "master/tables/event.h"
#include "records/records_hooks.h"
#include "server/api/hooks.h"
#include "server/context/application_context.h"
#include "services/util/collection_event_prefs.h"
#include "services/util/collection_event_state.h"
#include "tests/support/interface_test.h"
#include "tests/support/scoped_value.h"

namespace velmora {
namespace {

using MasterRecord::SetMasterOf;
namespace Points = LocalPrefsUtil::CollectionEvent;

// Checks which collection event runs, how added points turn into the milestone flag, and which
// worn items and gacha boxes count for a vote event. No dialog is opened: the tests put master
// records, a fixed server time and the current garden in place, call the helpers, and compare what
// these return or store in the local prefs. The running event depends on records, time and garden
// alike, so they are set before points are added. Day gives dates in January 2030; the clock
// starts on the 5th, inside the span that Event gives its records.
DateTime Day(int day) { return {2030, 1, day}; }

class EventRules : public InterfaceTest {
 protected:
  static constexpr int64_t kOwnGarden = 1;
  static constexpr int64_t kPairGarden = 2;
  static constexpr int64_t kCoupleGarden = 3;

  EventRules() {
    SetNow(Day(5));
    ApplicationContext::SetUserGardenId(kOwnGarden);
    ApplicationContext::SetCurrentUserGardenId(kOwnGarden);
    UserDataInfo data;
    data.user = {.id = 7};
    data.userDetail.emplace();
    // The three gardens differ in just what the sub types ask for: the own one has no partner, the
    // second has one, and the third has one and is marked as a couple.
    data.userGardenList = {{.id = kOwnGarden, .gardenId = 1},
                           {.id = kPairGarden, .gardenId = 2, .shareUserId = 8},
                           {.id = kCoupleGarden, .gardenId = 3, .shareUserId = 9, .isCouple = true}};
    ApplicationContext::SetUserData(data);
  }

  // The time is held by value in the hook and stands still until the next call, however far
  // Advance moves on.
  static void SetNow(DateTime now) {
    RecordsHooks().serverNow = [now] { return now; };
  }

  // Makes the given garden the current one and leaves it so for what follows. An answer of 0 means
  // that no event runs, so the test events must not use 0 as an id.
  static int64_t RunningIn(int64_t userGardenId, bool isValidationSubType) {
    ApplicationContext::SetCurrentUserGardenId(userGardenId);
    const CollectionEventMB* event = CollectionEventUtil::GetOpenedCollectionEvent(isValidationSubType);
    return event ? event->id : 0;
  }

  // The points go to the normal track alone, and without the last argument the event has no
  // milestone at all.
  static CollectionEventMB Event(int64_t id, CollectionEventSubType subType, std::vector<int64_t> milestones = {}) {
    CollectionEventMB event{.id = id, .subType = subType, .startDate = Day(2), .expireDate = Day(10)};
    for (const int64_t point : milestones) event.milestoneRewardItemListForEachPointList.push_back({.point = point});
    return event;
  }
};

TEST_F(EventRules, TheFirstCollectionEventThatFitsTheGardenRuns) {
  using enum CollectionEventSubType;
  SetMasterOf<CollectionEventMB>({Event(1, Pair), Event(2, Single), Event(3, Couple)});
  struct Case {
    int64_t garden;
    bool isValidated;
    int64_t running;
  };
  // Without validation the first event wins whatever its sub type, so the own garden gets the pair
  // event 1; with it, that garden passes on to the single event 2. A couple also counts as a pair,
  // so garden 3 stops at event 1 and does not get to 3. Garden 99 is not among the user's gardens
  // and has no event even without validation.
  for (const Case c : {
           Case{kOwnGarden, false, 1},
           Case{kOwnGarden, true, 2},
           Case{kPairGarden, true, 1},
           Case{kCoupleGarden, true, 1},
           Case{99, false, 0},
       }) {
    EXPECT_EQ(RunningIn(c.garden, c.isValidated), c.running) << c.garden << (c.isValidated ? " validated" : "");
  }

  SetMasterOf<CollectionEventMB>({Event(3, Couple)});
  EXPECT_EQ(RunningIn(kPairGarden, true), 0) << "a pair is not a couple";
  EXPECT_EQ(RunningIn(kCoupleGarden, true), 3);
  // The start belongs to the span and the end does not: one tick before the 2nd nothing runs, on
  // the 2nd event 3 does, one tick before the 10th it still does, and on the 10th it is over.
  for (const auto& [now, running] :
       {std::pair(Day(2).AddTicks(-1), 0), {Day(2), 3}, {Day(10).AddTicks(-1), 3}, {Day(10), 0}}) {
    SetNow(now);
    EXPECT_EQ(RunningIn(kCoupleGarden, false), running) << now.ToString();
  }
}

TEST_F(EventRules, PointsRaiseTheMilestoneFlagOncePastAnUnreceivedMilestone) {
  SetMasterOf<CollectionEventMB>({Event(1, CollectionEventSubType::Single, {100, 200, 300, 400})});
  // 400 counts as received from the start although no points have been earned yet; the last step
  // of the test depends on it.
  Points::ReceivedMilestoneRewardPointList().Set({400});
  const auto add = [](int points) {
    const bool raisesBadge = CollectionEventUtil::AddEventPoint(points);
    EXPECT_EQ(raisesBadge, Points::IsReceivableMilestoneReward().Get()) << "the spot's badge goes up with the flag";
    return std::tuple(Points::EventPoint().Get(), Points::MaxEventPoint().Get(),
                      Points::IsReceivableMilestoneReward().Get());
  };
  EXPECT_EQ(add(50), std::tuple(50, 50, false));
  // The maximum goes from 50 to 200. The milestones 100 and 200 both lie in that stretch and
  // neither was received, so the flag goes up.
  EXPECT_EQ(add(150), std::tuple(200, 200, true)) << "past 100 and at 200";

  Points::IsReceivableMilestoneReward().Set(false);
  // The points go back to 0 while the maximum of 200 stays. Only milestones above the old maximum
  // can raise the flag, so reaching 250 passes 200 a second time without effect.
  Points::EventPoint().Set(0);
  EXPECT_EQ(add(250), std::tuple(250, 250, false)) << "200 was the old maximum, and 300 is not reached";
  EXPECT_EQ(add(50), std::tuple(300, 300, true)) << "300 is exactly reached";

  Points::IsReceivableMilestoneReward().Set(false);
  // With the maximum at 300, 10 points leave it as it is. The next 390 lead to 400, which lies
  // above 300 but is in the received list, so the flag stays down.
  Points::EventPoint().Set(0);
  EXPECT_EQ(add(10), std::tuple(10, 300, false)) << "below the maximum";
  EXPECT_EQ(add(390), std::tuple(400, 400, false)) << "400 was received already";
}

// The garden's event spot shows its badge for a reward of the normal milestones the server holds ready; one of the
// royal track alone waits for the event's home, which counts both.
TEST_F(EventRules, TheFetchedMilestoneFlagFollowsTheNormalTrackOnly) {
  SetMasterOf<CollectionEventMB>({Event(1, CollectionEventSubType::Single, {100})});
  struct Case {
    const char* milestones;
    const char* royalMilestones;
    bool isReceivable;
  };
  for (const Case c : {
           Case{"[]", "[]", false},
           Case{"[{\"point\":100}]", "[]", true},
           Case{"[]", "[{\"point\":100}]", false},
           Case{"[{\"point\":100}]", "[{\"point\":100}]", true},
       }) {
    // Starts from the opposite of the expected value, so a fetch that leaves the flag alone fails
    // in each case.
    Points::IsReceivableMilestoneReward().Set(!c.isReceivable);
    Points::IsReceivedRankingReward().Set(false);
    const std::string answer = std::string(R"({"status":1,"result":{"milestoneRewardList":)") + c.milestones +
                               R"(,"royalMilestoneRewardList":)" + c.royalMilestones +
                               R"(,"rankingRewardList":[],"maxCollectionEventPoint":150,)"
                               R"("receivedMilestoneRewardPointList":[],"collectionEventPoint":150}})";
    const ScopedValue server(ApiHooks().sendHttp, [&answer](const HttpRequest&) {
      return Observable<HttpResponse>::Return({HttpRequestState::Finished, 200, answer});
    });
    bool isDone = false;
    CollectionEventUtil::FetchReceivableRewardsObservable().Subscribe([&isDone] { isDone = true; });
    Advance(0.1);
    // Stops here if the fetch has not finished, as the checks below would otherwise judge the
    // values set before it.
    ASSERT_TRUE(isDone) << c.milestones << " " << c.royalMilestones;
    EXPECT_EQ(Points::IsReceivableMilestoneReward().Get(), c.isReceivable) << c.milestones << " " << c.royalMilestones;
    EXPECT_EQ(Points::EventPoint().Get(), 150);
  }
}

TEST_F(EventRules, ASingleEventKeepsOnePointForAllGardensAndAPairEventOneAGarden) {
  using enum CollectionEventSubType;
  for (const auto& [subType, pointInOtherGarden] : {std::pair(Single, 30), {Pair, 0}}) {
    SetMasterOf<CollectionEventMB>({Event(subType == Single ? 1 : 2, subType)});
    // The points are added in one garden and read in another. The single event shows the same 30
    // in both, the pair event 0 in the garden where none were added.
    ApplicationContext::SetCurrentUserGardenId(kPairGarden);
    EXPECT_FALSE(CollectionEventUtil::AddEventPoint(30)) << "the event has no milestone";
    ApplicationContext::SetCurrentUserGardenId(kCoupleGarden);
    EXPECT_EQ(Points::EventPoint().Get(), pointInOtherGarden) << EnumName(subType);
    // The maximum reads 30 from the other garden for either sub type, so unlike the points it is
    // not kept apart by garden.
    EXPECT_EQ(Points::MaxEventPoint().Get(), 30) << EnumName(subType);
  }
}

TEST_F(EventRules, AVoteBonusCountsForTheFirstDeckThatWearsItsItem) {
  namespace Stored = LocalPrefsUtil::Oshamas;
  // The result has one entry for each of these four items, in this order, whether the item is worn
  // or not.
  Stored::EquippedEffectAvatarEquipmentCoefficientList().Set(
      {{.avatarEquipmentId = 11}, {.avatarEquipmentId = 22}, {.avatarEquipmentId = 33}, {.avatarEquipmentId = 44}});
  std::vector<UserAvatarInfo> decks(3);
  // Item 11 is worn in decks 3 and 1 and counts for 1, the lower number, although deck 3 is given
  // first. Item 22 is worn in deck 3 alone. Item 33 is in deck 0, which does not count, and 44 is
  // worn nowhere, so both get slot 0 and are not valid.
  decks[0].deckNo = 3;
  decks[0].topsId = 11;
  decks[0].shoesId = 22;
  decks[1].deckNo = 1;
  decks[1].shoesId = 11;
  decks[2].deckNo = 0;
  decks[2].shoesId = 33;
  const auto slots = [](const OshamasUtil::EquippedEffectList& effects) {
    std::vector<std::pair<int64_t, bool>> slots;
    for (const auto& effect : effects) slots.emplace_back(effect.slotId, effect.isValid);
    return slots;
  };
  using Slots = std::vector<std::pair<int64_t, bool>>;
  EXPECT_EQ(slots(OshamasUtil::GetEquippedEffectAvatarEquipmentCoefficientList(decks)),
            (Slots{{1, true}, {3, true}, {0, false}, {0, false}}));
  // The empty list is written with its type because the function also takes UserOshamasAvatarInfo,
  // and bare braces would not say which is meant.
  EXPECT_EQ(slots(OshamasUtil::GetEquippedEffectAvatarEquipmentCoefficientList(std::vector<UserAvatarInfo>())),
            (Slots{{0, false}, {0, false}, {0, false}, {0, false}}));

  UserOshamasAvatarInfo entry;
  // An entry brings its slot number in place of a deck number, and an item worn as hair counts
  // just as tops and shoes do.
  entry.slotNumber = 2;
  entry.hairId = 44;
  EXPECT_EQ(slots(OshamasUtil::GetEquippedEffectAvatarEquipmentCoefficientList(std::vector{entry})),
            (Slots{{0, false}, {0, false}, {0, false}, {2, true}}));
}

TEST_F(EventRules, EachGachaBannerLeadsToTheFirstBoxWithBonusItems) {
  OshamasMB oshamas{.id = 1};
  // Box 6 is in both lists, box 9 is not on sale, and box 8 is on sale without a bonus item, so
  // each way of keeping or dropping a box occurs.
  oshamas.stockedEffectAvatarEquipmentCoefficientList = {{.gachaBoxId = 7}, {.gachaBoxId = 6}};
  oshamas.equippedEffectAvatarEquipmentCoefficientList = {{.gachaBoxId = 6}, {.gachaBoxId = 5}, {.gachaBoxId = 9}};
  const std::vector<GachaBoxInfo> onSale = {
      {.id = 5, .bannerId = 1}, {.id = 6, .bannerId = 1}, {.id = 7, .bannerId = 2}, {.id = 8, .bannerId = 3}};
  const auto ids = [](const std::vector<GachaBoxInfo>& boxes) { return Map(boxes, &GachaBoxInfo::id); };
  // Stores the map and reads it straight back. Each call replaces the whole map, which is why the
  // empty list at the end leaves nothing behind.
  const auto storedMap = [](const std::vector<GachaBoxInfo>& boxes) {
    OshamasUtil::StoreGachaBannerMap(boxes);
    return LocalPrefsUtil::Oshamas::EquippedEffectGachaBannerIdToGachaBoxIdDictionary().Get();
  };

  const auto worn = OshamasUtil::GetEquippedEffectGachaBoxList(oshamas, onSale);
  EXPECT_EQ(ids(worn), (std::vector<int64_t>{5, 6})) << "in the order of the sale";
  // Boxes 5 and 6 share banner 1, and the first in the list keeps it.
  EXPECT_EQ(storedMap(worn), (std::map<int64_t, int64_t>{{1, 5}}));

  const auto home = OshamasUtil::GetHomeGachaBoxList(oshamas, onSale);
  // The stocked list comes first with 7 and 6, then the equipped one adds 5; its 6 is there
  // already and is not repeated.
  EXPECT_EQ(ids(home), (std::vector<int64_t>{7, 6, 5})) << "in the order of the event, without the missing box 9";
  // Box 6 now stands before 5, so banner 1 leads to 6 this time, and box 7 brings in banner 2.
  EXPECT_EQ(storedMap(home), (std::map<int64_t, int64_t>{{1, 6}, {2, 7}}));
  EXPECT_EQ(storedMap({}), (std::map<int64_t, int64_t>{}));
}

}  // namespace
}  // namespace velmora
