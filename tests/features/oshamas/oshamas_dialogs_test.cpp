/*
 * Covers the contest's dialogs together with the plain functions behind them. The first two tests
 * call the bonus and ordering helpers on hand-made lists; the others build a request, pass it to a
 * dialog's factory, let time pass with Advance and then read or tap elements by name or text. What
 * a dialog shows depends on shared state besides its request, such as the user data, the stored
 * prefs, the master tables and the cached profiles, so a test has to fill what it needs before it
 * creates the dialog. The fixture's constructor lays the common ground for that.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/string_util.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/oshamas/avatar_image_check_dialog.h"
#include "features/oshamas/equipped_effects.h"
#include "features/oshamas/oshamas_bonus_detail_dialog.h"
#include "features/oshamas/oshamas_boost_dialog.h"
#include "features/oshamas/oshamas_entry_dialog.h"
#include "features/oshamas/oshamas_home_dialog.h"
#include "features/oshamas/oshamas_result_dialog.h"
#include "features/oshamas/oshamas_voted_result_dialog.h"
#include "features/ranking/ranking_scroll_item.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "prefs/badge.h"
#include "records/qen_env.h"
#include "records/records_hooks.h"
#include "server/api/hooks.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

namespace Stored = LocalPrefsUtil::Oshamas;
using Coefficient = CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo;
using Milestone = CollectionEventMilestoneRewardItemListForEachPointMI;
// Id of the event most tests use. The tests look it up in the OshamasMB table, so the master data
// they run on must hold a row with it.
constexpr int64_t kStyleVote = 1;

// Slot 0 means that no outfit wears the item: isValid is derived from the slot, so an entry made
// here is never valid without one. The percent is written as shown, 8.0 for 8.0%, and not as a
// fraction.
Coefficient Bonus(int64_t equipmentId, int64_t box, float percent, int64_t slot) {
  return {.avatarEquipmentId = equipmentId,
          .gachaBoxId = box,
          .coefficientFloat = percent,
          .isValid = slot > 0,
          .slotId = slot};
}

TEST(OshamasBonus, EachItemCountsOnceAndTheTotalKeepsToItsCap) {
  // Item 1 is worn in slots 1 and 2, item 2 in slot 2, and item 3 is not worn. The total is 3.5 +
  // 2.0 = 5.5: item 1 counts once and the 9.0 of item 3 stays out.
  const std::vector<Coefficient> entries = {Bonus(1, 3, 3.5f, 1), Bonus(1, 3, 3.5f, 2), Bonus(2, 3, 2.0f, 2),
                                            Bonus(3, 7, 9.0f, 0)};
  EXPECT_FLOAT_EQ(OshamasUtil::CappedBonus(entries, 50), 5.5f);
  EXPECT_FLOAT_EQ(OshamasUtil::CappedBonus(entries, 5), 5.0f);
  EXPECT_FLOAT_EQ(OshamasUtil::SlotBonus(entries, 1), 3.5f);
  // A slot's own sum includes an item that another slot wears too: 3.5 + 2.0 = 5.5. The slot sums
  // may therefore add up to more than the total, here 9.0 against 5.5.
  EXPECT_FLOAT_EQ(OshamasUtil::SlotBonus(entries, 2), 5.5f);
  EXPECT_EQ(OshamasUtil::ValidItemCount(entries), 2);

  // The box's rows: what counts first, then by bonus; an owned item once, a worn one for each wearer.
  const auto worn = OshamasBonusDetailRows(entries, 3, OshamasBonusDetailDialogType::Equipment);
  // Box 3 has three worn entries, item 1 for each of its two wearers and item 2 once; item 3
  // belongs to box 7. Item 2 has the lower bonus and comes last.
  ASSERT_EQ(worn.size(), 3u);
  EXPECT_EQ(worn[2].avatarEquipmentId, 2);
  // Item 4 has the higher bonus but is not worn, so item 5 goes before it in spite of its 1.0.
  const std::vector<Coefficient> unworn = {Bonus(4, 3, 9.0f, 0), Bonus(5, 3, 1.0f, 1)};
  EXPECT_EQ(OshamasBonusDetailRows(unworn, 3, OshamasBonusDetailDialogType::Equipment).front().avatarEquipmentId, 5);
  EXPECT_EQ(OshamasBonusDetailRows(entries, 3, OshamasBonusDetailDialogType::Possession).size(), 2u);
}

TEST(OshamasHomeOrder, MilestonesToReceiveComeFirstAndTheMarkIsTheNearestPlaceAhead) {
  // 300 is waiting to be received and goes first, 100 has been received and goes last, and 500,
  // which is in neither list, stands between them. The order of the track itself does not matter.
  const std::vector<Milestone> track = {{.point = 500}, {.point = 100}, {.point = 300}};
  const auto ordered = OshamasMilestoneOrder(track, {{.point = 300}}, {100});
  ASSERT_EQ(ordered.size(), 3u);
  EXPECT_EQ(ordered[0].point, 300);
  EXPECT_EQ(ordered[1].point, 500);
  EXPECT_EQ(ordered[2].point, 100);

  // With 250 points both thresholds are still ahead and the nearer is 300, at rank 100. With 1200
  // both are passed, so the result is empty and must not be dereferenced.
  const std::vector<OshamasRankingInfo> thresholds = {{.rank = 100, .point = 300}, {.rank = 10, .point = 1000}};
  ASSERT_TRUE(OshamasMarkRanking(thresholds, 250));
  EXPECT_EQ(OshamasMarkRanking(thresholds, 250)->rank, 100);
  EXPECT_FALSE(OshamasMarkRanking(thresholds, 1200));
}

// Fixture for the tests that open dialogs. It keeps no members of its own: what it sets up lives
// in the prefs and in ApplicationContext, where the dialogs can find it.
class OshamasDialogs : public InterfaceTest {
 protected:
  OshamasDialogs() {
    Stored::VoteRestNum().Set(0);
    UserDataInfo& me = ApplicationContext::UserData();
    me.user = UserInfo{.id = 5};
    me.userDetail = UserDetailInfo{.userId = 5, .name = "Mina"};
    // The currency record has to exist before a test writes through it, as the test of a change of
    // outfits does with userCurrency->free.
    me.userCurrency.emplace();
  }

  // Appends without looking for an entry of the same property, so a second call with one property
  // leaves two records in the list.
  static void Hold(PropertyType property, int num) {
    UserPropertyInfo held;
    held.propertyId = property;
    held.num = num;
    ApplicationContext::UserData().userPropertyList.push_back(held);
  }
};

// Sets the player's own entry against a fixed opponent, user 40 of garden 400. The slot is the
// player's and decides the tab under which the vote is listed; the opponent's slot stays 1
// throughout.
OshamasVotedResultInfo Vote(int slot, DateTime when, bool isSelected, int64_t points) {
  UserOshamasAvatarInfo mine;
  mine.slotNumber = slot;
  UserOshamasAvatarInfo other;
  other.userId = 40;
  other.userGardenId = 400;
  other.slotNumber = 1;
  return {.userOshamasAvatar = mine,
          .opponentOshamasAvatarInfo = other,
          .isSelected = isSelected,
          .additionalPoint = points,
          .voteDate = when};
}

TEST_F(OshamasDialogs, TheVotedResultsListEachSlotsVotesNewestFirst) {
  UserOshamasAvatarInfo second;
  second.slotNumber = 2;
  // The rate is a fraction, so 0.4567 reads 45.7% on the second tab. Slot 1 has neither votes nor
  // an entry, which is why the dialog opens on the empty notice and 0.0%.
  second.goodRate = 0.4567f;
  OshamasVotedResultDialogRequest request{.oshamasVotedResultList = {Vote(2, DateTime(2026, 3, 3, 9, 5), false, 0),
                                                                     Vote(2, DateTime(2026, 3, 4, 18, 30), true, 12)},
                                          .userOshamasAvatarList = {second}};
  // The id belongs to the base request, and designated initializers reach direct members only, so
  // it is assigned separately here and in the tests below.
  request.oshamasId = kStyleVote;
  OshamasVotedResultDialogFactory::Create(request).Subscribe();
  Advance(1);
  EXPECT_TRUE(Sees("[OSHAMAS_VOTED_HISTORY_EMPTY]"));
  EXPECT_EQ(TextOf("winRateText"), "0.0%");
  Tap(Format("={0}2", Text("[AVATAR_DECK_TAG]")));
  Advance(0.5);
  EXPECT_FALSE(Sees("[OSHAMAS_VOTED_HISTORY_EMPTY]"));
  EXPECT_EQ(TextOf("winRateText"), "45.7%");
  const auto dates = Look("itemDescription");
  // The request gave the older vote first and the list turns the two round. The assertion also
  // keeps the indexing below within range.
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_EQ(dates[0].text, "3/4 18:30");
  EXPECT_EQ(dates[1].text, "3/3 9:05");
  // A row without points lines up with one that has them.
  EXPECT_FLOAT_EQ(dates[0].rect.x, dates[1].rect.x);
  EXPECT_TRUE(Sees("=+12"));
  EXPECT_TRUE(Sees("winSprite"));
  EXPECT_TRUE(Sees("loseSprite"));
  Shot("oshamas_voted_result");
  Tap("avatarCheckButton");
  Advance(0.5);
  EXPECT_TRUE(Sees("avatar_image_check_dialog/userAvatarPanel"));
  EXPECT_FALSE(Sees("avatar_image_check_dialog/shareUserAvatarPanel"));
  Shot("oshamas_avatar_image_check");
}

// One tab for each entry slot of the event, none for an event without slots.
TEST_F(OshamasDialogs, TheVotedResultsHaveOneTabForEachSlotOfTheEvent) {
  for (const int slots : {3, 1, 0}) {
    // The row is copied before the table is replaced. SetMasterOf then leaves the copy as the only
    // row, so each later round starts from the row the round before it wrote and changes just the
    // slot number.
    OshamasMB event = *GetMasterOf<OshamasMB>().Get(kStyleVote);
    event.maxSlotNumber = slots;
    MasterRecord::SetMasterOf<OshamasMB>({event});
    OshamasVotedResultDialogRequest request;
    request.oshamasId = kStyleVote;
    OshamasVotedResultDialogFactory::Create(request).Subscribe();
    Advance(1);
    // Runs one past the largest count, so that even the event with 3 slots is checked for a tab
    // too many.
    for (int slot = 1; slot <= 4; ++slot) {
      EXPECT_EQ(Sees(Format("={0}{1}", Text("[AVATAR_DECK_TAG]"), slot)), slot <= slots) << slots << " " << slot;
    }
    // The dialog has to be gone before the next round, or its tabs would be found in place of the
    // new ones.
    UIManager::CloseDialog(true);
    Advance(1);
  }
}

// A tap on the tab of the slot shown builds its lists anew, so that its votes come in again as they did at opening.
TEST_F(OshamasDialogs, TheShownSlotsTabBringsItsVotesInAgain) {
  OshamasVotedResultDialogRequest request{.oshamasVotedResultList = {Vote(1, DateTime(2026, 3, 4, 18, 30), true, 12)}};
  request.oshamasId = kStyleVote;
  OshamasVotedResultDialogFactory::Create(request).Subscribe();
  Advance(1);
  // Gives 0 while the row is missing, as it may be while the lists are rebuilt. That cannot be
  // taken for a position far to the right, so a frame without the row leaves the maximum alone.
  const auto dateAt = [&] {
    const auto dates = Look("=3/4 18:30");
    return dates.empty() ? 0.0f : dates.front().rect.x;
  };
  const float atRest = dateAt();
  // Settle is 0 so that the sampling below starts while the row still moves; a tap that waited for
  // the screen to rest would miss the slide.
  Do("tap", {{"target", Format("={0}1", Text("[AVATAR_DECK_TAG]"))}, {"settle", 0}});
  float farthest = atRest;
  // Thirty steps of a sixtieth of a second watch half a second. The largest x is kept, because a
  // single sample could fall after the row has come in.
  for (int frame = 0; frame < 30; ++frame) {
    Advance(1.0 / 60);
    farthest = std::max(farthest, dateAt());
  }
  EXPECT_GT(farthest, atRest + 100) << "the row comes in from the side";
  Advance(1);
  // The slide must end where the row stood before the tap, so building the lists again may not
  // shift the layout.
  EXPECT_FLOAT_EQ(dateAt(), atRest);
}

TEST_F(OshamasDialogs, TheBoostKeepsToItsCapacityAndAsksBeforeAChange) {
  Hold(PropertyType::OshamasBoostTicket1, 2);
  Hold(PropertyType::OshamasBoostTicket2, 1);
  // The first ticket is active in both cases. Tapping the S row with 98 effects left brings up the
  // plain notice, while tapping the M row with 3 left asks about replacing the active one.
  const struct {
    PropertyType active;
    int rest;
    const char* row;
    const char* asked;
  } cases[] = {
      {PropertyType::OshamasBoostTicket1, 98, "Point Boost Ticket (S)", "[OSHAMAS_BOOST_CONFIRM]"},
      {PropertyType::OshamasBoostTicket1, 3, "Point Boost Ticket (M)", "[OSHAMAS_BOOST_CHANGE_CONFIRM]"},
  };
  for (const auto& [active, rest, row, asked] : cases) {
    SCOPED_TRACE(asked);
    OshamasBoostDialogRequest request{
        .userOshamas = {
            .oshamasId = kStyleVote, .isJoined = 1, .boostPropertyType = active, .boostEffectRestCount = rest}};
    request.oshamasId = kStyleVote;
    const auto closed = Record(OshamasBoostDialogFactory::Create(request));
    Advance(1);
    EXPECT_TRUE(Sees("settingBoostTicketPanel"));
    EXPECT_EQ(TextOf("settingBoostTicketRestNumText"), Text("[OSHAMAS_BOOST_REST_NUM]", rest));
    Shot("oshamas_boost");
    // The button is picked by the text of its row, as the element name alone does not tell the
    // tickets apart.
    Tap("button", Format("={0}", row));
    Advance(0.5);
    EXPECT_TRUE(Sees(asked));
    // Neither uses the ticket: the information only closes, and the change is declined.
    Tap(std::string(asked) == "[OSHAMAS_BOOST_CONFIRM]" ? "common_dialog/okButton" : "common_dialog/closeButton");
    Advance(0.5);
    Tap("oshamas_boost_dialog/closeButton");
    Advance(0.5);
    // The one answer comes from closing the boost dialog itself; neither way out of the inner
    // dialog may add another.
    EXPECT_EQ(closed->size(), 1u);
  }
}

TEST_F(OshamasDialogs, AFirstEntryClosesAtOnceAndACancelAnswersNo) {
  UserAvatarInfo deck;
  deck.userId = 5;
  deck.deckNo = 1;
  OshamasEntryDialogRequest request{.userAvatarList = {deck}};
  request.oshamasId = kStyleVote;
  const auto answers = Record(OshamasEntryDialogFactory::Create(request));
  Advance(1);
  // No garden has been noted as entered, so this is a first entry: it shows its own text, and OK
  // answers yes without the orb dialog in between.
  EXPECT_TRUE(Sees("=" + Text("[OSHAMAS_ENTRY_TEXT_3]")));
  Shot("oshamas_entry");
  Tap("okButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_TRUE(answers->front().IsYes());

  const auto cancelled = Record(OshamasEntryDialogFactory::Create(request));
  Advance(1);
  Tap("oshamas_entry_dialog/closeButton");
  Advance(0.5);
  // Closing by the button still sends one answer, so whoever waits for the dialog hears a cancel
  // as a no and not as silence.
  ASSERT_EQ(cancelled->size(), 1u);
  EXPECT_FALSE(cancelled->front().IsYes());
}

TEST_F(OshamasDialogs, AChangeOfOutfitsAsksForOrbsAndIsGreyedWhileTheyAreShort) {
  ApplicationContext::UserData().userGardenList = {UserGardenInfo{.id = 9, .userId = 5}};
  // Whether the event is entered is read from a stored list of garden ids. Garden 9 must be both
  // the user's garden and in the list of this event; the assertion below proves the setup before
  // the dialog depends on it.
  LocalPrefsUtil::Badge::OshamasEntriedUserGardenIdList(kStyleVote).Add(9);
  ASSERT_TRUE(OshamasUtil::IsEntried(kStyleVote));
  // One short of the 1000 orbs that a change costs. The later value of 1000 is exactly enough, so
  // the two together pin the limit: 999 is greyed out and 1000 is not.
  ApplicationContext::UserData().userCurrency->free = 999;
  UserAvatarInfo deck;
  deck.userId = 5;
  deck.deckNo = 1;
  OshamasEntryDialogRequest request{.userAvatarList = {deck}};
  request.oshamasId = kStyleVote;
  const auto answers = Record(OshamasEntryDialogFactory::Create(request));
  Advance(1);
  EXPECT_EQ(TextOf("entryText"), Text("[OSHAMAS_ENTRY_TEXT_2]", 1000));
  EXPECT_TRUE(Sees("okButtonGrayoutPanel"));
  // The grey-out is a look only: the orb dialog answers the tap and tells of the shortage.
  Tap("oshamas_entry_dialog/okButton");
  Advance(0.5);
  ASSERT_TRUE(Sees("orb_use_confirm_dialog"));
  // Orbs bought meanwhile lift the grey-out once the entry dialog is on top again.
  ApplicationContext::UserData().userCurrency->free = 1000;
  Tap("orb_use_confirm_dialog/closeButton");
  Advance(0.5);
  EXPECT_FALSE(Sees("okButtonGrayoutPanel"));
  // Closing the orb dialog declines the change only. The entry dialog stays open and has given no
  // answer yet.
  EXPECT_TRUE(answers->empty());
}

TEST_F(OshamasDialogs, TheBonusDetailShowsEachSlotAndMovesWithTheBanner) {
  // Box 1 holds two worn items, for slots 1 and 2, and box 4 an item with no wearer. The total is
  // 8.0 + 12.5 = 20.5%, without the 10.0 of the third.
  OshamasBonusDetailDialogRequest request{
      .type = OshamasBonusDetailDialogType::Equipment,
      .mainEffectAvatarEquipmentCoefficientList = {Bonus(2007, 1, 8.0f, 1), Bonus(1008, 1, 12.5f, 2),
                                                   Bonus(2011, 4, 10.0f, 0)},
      .gachaBannerIdToGachaBoxIdDictionary = {{1, 1}, {4, 4}}};
  request.oshamasId = kStyleVote;
  OshamasBonusDetailDialogFactory::Create(request).Subscribe();
  Advance(1);
  EXPECT_EQ(TextOf("equipmentTotalBonusText"), "20.5%");
  const auto slots = Look("equipmentBonusSlotText");
  // Three texts are expected although two slots wear something: a slot without a bonus keeps its
  // place and reads 0.0%.
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].text, "8.0%");
  EXPECT_EQ(slots[1].text, "12.5%");
  EXPECT_EQ(slots[2].text, "0.0%");
  EXPECT_TRUE(Sees("=Country Braids"));
  EXPECT_FALSE(Sees("=" + Text("[NOT_APPLICABLE]")));
  Shot("oshamas_bonus_detail");
  // The second box holds the item that no outfit wears.
  const auto banners = Look("collection_event_gacha_banner_scroll_item/button");
  ASSERT_EQ(banners.size(), 2u);
  // Both banners share one element name, so the second is tapped at the centre of its rectangle.
  // The reference points into banners, which must outlive it.
  const Rect& second = banners[1].rect;
  Tap(Format("@{0},{1}", second.x + second.width / 2, second.y + second.height / 2));
  Advance(0.5);
  EXPECT_FALSE(Sees("=Country Braids"));
  EXPECT_TRUE(Sees("=" + Text("[NOT_APPLICABLE]")));
}

TEST_F(OshamasDialogs, TheResultNamesItsEventByIdAndShowsThePlace) {
  OshamasResultDialogRequest request{.oshamasRanking = OshamasRankingInfo{.groupId = 3, .rank = 7, .point = 42},
                                     .oshamasId = kStyleVote};
  const auto answers = Record(OshamasResultDialogFactory::Create(request));
  Advance(1);
  const OshamasMB* oshamas = GetMasterOf<OshamasMB>().Get(kStyleVote);
  EXPECT_EQ(TextOf("eventNameText"), oshamas->name());
  EXPECT_EQ(TextOf("groupText"), "3");
  EXPECT_EQ(TextOf("resultMessageText"), Text("[COLLECTION_EVENT_RESULT_DIALOG_RESULT_MESSAGE]", "Mina", 7));
  Shot("oshamas_result");
  // The first dialog has to go before the next one opens, since both have an eventNameText and the
  // reading below must come from the second.
  UIManager::CloseDialog(true);

  // Without an id it names the event open now.
  ApplicationContext::UserData().userTaskList = {
      {.id = 1, .taskId = ConstFashionContest::OpenTaskId(), .completeTime = QenEnv::Now().AddDays(-1)}};
  // The copy gets a new id and name and a period from yesterday to tomorrow, then replaces the
  // whole table. It is thus the only event that can be open, and its name differs from the one
  // checked above.
  OshamasMB running = *GetMasterOf<OshamasMB>().Get(kStyleVote);
  running.id = 2;
  running.name.forms.front() = "Spring looks";
  running.settingDate = running.startDate = QenEnv::Now().AddDays(-1);
  running.settingEndDate = running.endDate = running.aggregateDate = running.expireDate = QenEnv::Now().AddDays(1);
  MasterRecord::SetMasterOf<OshamasMB>({running});
  const OshamasMB* opened = OshamasUtil::GetOpenedOshamas();
  // Stops here if the setup leaves no event open, because the name is read through this pointer
  // below.
  ASSERT_NE(opened, nullptr);
  OshamasResultDialogFactory::Create({.oshamasRanking = OshamasRankingInfo{.groupId = 1, .rank = 2}}).Subscribe();
  Advance(1);
  EXPECT_EQ(TextOf("eventNameText"), opened->name());
}

// A pair's result names both in the score row once the partner's profile has come. A partner whose profile the server
// no longer has leaves the row with the place only, as a fetch that failed does, and the reward list stays; so does a
// garden without a partner.
TEST_F(OshamasDialogs, APairsResultRowWithoutThePartnersProfileShowsThePlaceOnly) {
  constexpr int64_t kPairVote = 2;
  // The rest of the test has a meaning only for an event entered in pairs, so a master row of
  // another type stops it at once.
  ASSERT_NE(GetMasterOf<OshamasMB>().Get(kPairVote)->type, OshamasType::Single);
  // Garden 9 is the player's own and garden 30 is shared with user 6. The current garden decides
  // which of them the result is shown for, and the test goes through both.
  ApplicationContext::UserData().userGardenList = {UserGardenInfo{.id = 9, .userId = 5},
                                                   UserGardenInfo{.id = 30, .userId = 5, .shareUserId = 6}};
  ApplicationContext::SetCurrentUserGardenId(30);
  const OshamasResultDialogRequest request{.oshamasRanking = OshamasRankingInfo{.groupId = 3, .rank = 7, .point = 42},
                                           .oshamasId = kPairVote};

  // Both profiles are in the cache before the dialog opens, so the row can be complete: names,
  // score and face.
  UserDataCacheManager::Set({ProfileOf(5, "Mina"), ProfileOf(6, "Ren")});
  OshamasResultDialogFactory::Create(request).Subscribe();
  Advance(1);
  EXPECT_TRUE(Sees("=Mina & Ren"));
  EXPECT_TRUE(Sees("=42"));
  EXPECT_TRUE(Sees("myThumbnailIcon"));
  UIManager::CloseDialog(true);
  Advance(0.5);

  // Removing the partner from the cache makes the dialog depend on a fetch, and the hook answers
  // that with success and an empty list. Both must be in place before the dialog is created.
  ApplicationContext::ClearUserDataInfoFromCache(6);
  ApiHooks().sendHttp = [](const HttpRequest&) {
    return Observable<HttpResponse>::Return(
        {HttpRequestState::Finished, 200, R"({"status":1,"result":{"userDataProfileList":[]}})"});
  };
  OshamasResultDialogFactory::Create(request).Subscribe();
  Advance(1);
  Shot("oshamas_result_pair_without_partner");
  EXPECT_TRUE(Sees("=7" + Text("[RANKING_POSITION]")));
  // The equals sign asks for a text that is exactly this name. The result message still contains
  // it, as the check further down shows, and must not count as a match.
  EXPECT_FALSE(Sees("=Mina")) << "no name in the score row";
  EXPECT_FALSE(Sees("=42")) << "no score in the score row";
  EXPECT_FALSE(Sees("myThumbnailIcon")) << "no empty face in the score row";
  EXPECT_EQ(TextOf("resultMessageText"), Text("[COLLECTION_EVENT_RESULT_DIALOG_RESULT_MESSAGE]", "Mina", 7));
  UIManager::CloseDialog(true);
  Advance(0.5);

  // Shown in the player's own garden, the pair's result has no partner to stand beside: the place only, too.
  ApplicationContext::SetCurrentUserGardenId(9);
  OshamasResultDialogFactory::Create(request).Subscribe();
  Advance(1);
  Shot("oshamas_result_pair_in_own_garden");
  EXPECT_TRUE(Sees("=7" + Text("[RANKING_POSITION]")));
  EXPECT_FALSE(Sees("=Mina")) << "the player is not shown alone in a pair's row";
  EXPECT_FALSE(Sees("=42"));
  EXPECT_FALSE(Sees("myThumbnailIcon"));
}

TEST_F(OshamasDialogs, TheHomeTabsShowTheRankingTheMilestonesAndTheBonuses) {
  ApplicationContext::UserData().userGardenList = {UserGardenInfo{.id = 9, .userId = 5}};
  OshamasHomeDialogRequest request;
  request.oshamasId = kStyleVote;
  request.userOshamas = UserOshamasInfo{.oshamasId = kStyleVote, .isJoined = 1, .groupId = 2};
  request.selfRanking = OshamasRankingInfo{.groupId = 2, .rank = 4, .userId = 5, .point = 0};
  // One milestone waits to be received, at 10 points, while the stored list below marks the one at
  // 5 as received. The tab therefore counts 1 and its button is not greyed out.
  request.receivableMilestoneRewardItemList = {{.point = 10}};
  request.equippedEffectAvatarEquipmentCoefficientList = {Bonus(2007, 1, 30.0f, 1), Bonus(1008, 1, 30.0f, 2)};
  request.stockedEffectAvatarEquipmentCoefficientList = {Bonus(2013, 2, 3.5f, 1), Bonus(2013, 2, 3.5f, 1)};
  UserAvatarEquipmentInfo owned;
  owned.avatarEquipmentId = 2013;
  // Two copies are owned and the tab shows 2. The coefficient list repeats the item, yet neither
  // the number nor the 3.5% may double.
  owned.num = 2;
  ApplicationContext::UserData().userAvatarEquipmentList = {owned};
  Stored::ReceivedMilestoneRewardPointList().Set({5});
  const auto answers = Record(OshamasHomeDialogFactory::Create(request));
  Advance(1);
  Tap("[COLLECTION_EVENT_TAB_RANKING]");
  Advance(0.5);
  // No points yet: no place, whatever the server said.
  EXPECT_EQ(TextOf("rankText"), RankText(0));
  EXPECT_TRUE(Sees("[RANMKING_NO_DATA_MESSAGE]"));
  Shot("oshamas_home_ranking");
  Tap("[OSHAMAS_TAB_MILESTONE]");
  Advance(0.5);
  EXPECT_EQ(TextOf("receivableMilestoneRewardCountText"), Text("[COUNT]", 1));
  EXPECT_FALSE(Sees("receiveAllButtonGrayOutPanel"));
  Shot("oshamas_home_milestones");
  Tap("receiveAllButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->back().result, OshamasHomeDialogResultType::ReceiveMilestoneReward);
  // A request to receive everything names no single milestone, so its point stays 0.
  EXPECT_EQ(answers->back().receivedMilestoneRewardPoint, 0);
  // The home stays open after this answer and leaves it to the caller to hand back the new list
  // through the action. An empty list means nothing is left, so the button must turn grey and the
  // next tap must add no answer.
  answers->back().refreshReceivableMilestoneRewardListAction({});
  Advance(0.5);
  EXPECT_TRUE(Sees("receiveAllButtonGrayOutPanel"));
  Tap("receiveAllButton");
  Advance(0.5);
  EXPECT_EQ(answers->size(), 1u) << "a receipt asked for with nothing left to receive";
  Tap("[COLLECTION_EVENT_TAB_BONUS]");
  Advance(0.5);
  // Worn items sum to 60%, kept to the cap of 50%.
  EXPECT_EQ(TextOf("equippedEffectText"), "50.0%");
  EXPECT_EQ(TextOf("stockedEffectText"), "3.5%");
  EXPECT_EQ(TextOf("stockedEffectNumText"), "2");  // The item listed twice counts once.
  // The cap holds for the worn part alone: 50.0 + 3.5 = 53.5, so the total may exceed 50%.
  EXPECT_EQ(TextOf("totalEffectText"), "53.5%");
  EXPECT_FALSE(Sees("shareUserPointBonusPanel"));
  Shot("oshamas_home_bonus");
  // The owned bonus's last line scrolls clear of the buttons below the tab (the canvas counts upwards).
  Wheel("bonusPanel", -10);
  Advance(0.5);
  const std::vector<Sighting> noGacha = Look("=" + Text("[OSHAMAS_NO_BONUS_GACHA]"));
  ASSERT_EQ(noGacha.size(), 2u);
  // The worn and the owned part both end in this line. As y grows upwards, the smaller y belongs
  // to the lower one, which is the owned part.
  const Sighting& ownedLine = std::ranges::min(noGacha, {}, [](const Sighting& line) { return line.rect.y; });
  const Rect rule = Look("[COLLECTION_EVENT_RULE]").at(0).rect;
  EXPECT_TRUE(ownedLine.isReachable);
  // The bottom edge of the line must lie above the top edge of the rule button, which is y plus
  // height here.
  EXPECT_GT(ownedLine.rect.y, rule.y + rule.height);
  Tap("oshamas_home_dialog/closeButton");
  Advance(0.5);

  // The same request opens once more in Japanese, for pictures only. The language is set before
  // the dialog is created so that its texts are built in it.
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  OshamasHomeDialogFactory::Create(request).Subscribe();
  Advance(1);
  Tap("[OSHAMAS_TAB_MILESTONE]");
  Advance(0.5);
  Shot("oshamas_home_milestones_ja");
  Tap("[COLLECTION_EVENT_TAB_BONUS]");
  Advance(0.5);
  Shot("oshamas_home_bonus_ja");
}

// Without an own row from the server the home makes one, in the group of the ranking it was sent, and names that group.
TEST_F(OshamasDialogs, AHomeWithoutItsOwnRowNamesTheGroupOfItsRanking) {
  OshamasHomeDialogRequest request;
  request.oshamasId = kStyleVote;
  request.userOshamas = UserOshamasInfo{.oshamasId = kStyleVote, .isJoined = 0};
  // No own ranking is sent and the user's record carries no group, so the 7 on the screen can only
  // come from this list.
  request.topRankingList = {OshamasRankingInfo{.groupId = 7, .rank = 1, .userId = 50, .point = 100}};
  OshamasHomeDialogFactory::Create(request).Subscribe();
  Advance(1);
  EXPECT_EQ(TextOf("groupIdText"), "7");
}

// A ranking whose last update the server left unset, as its epoch or as no date at all, names the next update from
// now.
TEST_F(OshamasDialogs, ARankingNeverUpdatedNamesItsNextUpdateFromNow) {
  ApplicationContext::UserData().userGardenList = {UserGardenInfo{.id = 9, .userId = 5}};
  // The server's clock stands still, so that the minute the dialog names is the one the test reckons.
  const DateTime now = QenEnv::Now();
  RecordsHooks().serverNow = [now] { return now; };
  const DateTime updated = now.AddMinutes(-42);
  // Each pair holds the last update sent and the moment from which the next one is counted. Both
  // unset forms count from now, while a real update 42 minutes ago counts from itself, so a dialog
  // that used now throughout would fail the third round.
  for (const auto& [lastUpdate, counted] : {std::pair{QenEnv::Epoch(), now}, {DateTime{}, now}, {updated, updated}}) {
    OshamasHomeDialogRequest request;
    request.oshamasId = kStyleVote;
    request.userOshamas = UserOshamasInfo{.oshamasId = kStyleVote, .isJoined = 1, .groupId = 2};
    request.rankingLastUpdateTime = lastUpdate;
    OshamasHomeDialogFactory::Create(request).Subscribe();
    Advance(1);
    Tap("[COLLECTION_EVENT_TAB_RANKING]");
    Advance(0.5);
    // The expected time is the counted moment plus the term between cache changes, worded by the
    // same helper for each round.
    EXPECT_EQ(TextOf("rankingTabCautionText"),
              Text("[COLLECTION_EVENT_RANKING_CAUTIONS_2]",
                   StringUtil::GetTimeText(counted.AddSeconds(ConstOshamas::CacheChangeTermSeconds()))))
        << Format("{0}", lastUpdate);
    // The next round reads an element of the same name, so nothing of this dialog may remain on
    // the screen.
    UIManager::DestroyAll();
  }
}

// Every dialog of the event in the languages other than English, its texts whole.
TEST_F(OshamasDialogs, FitInJapaneseKoreanAndChinese) {
  std::vector<UserAvatarInfo> decks(3);
  for (int deck = 0; deck < 3; ++deck) {
    decks[deck].userId = 5;
    // Deck numbers start at 1 while the index starts at 0, which gives the decks 1, 2 and 3.
    decks[deck].deckNo = deck + 1;
  }
  OshamasEntryDialogRequest entry{.userAvatarList = decks};
  OshamasBoostDialogRequest boost{.userOshamas = {.oshamasId = kStyleVote,
                                                  .isJoined = 1,
                                                  .boostPropertyType = PropertyType::OshamasBoostTicket2,
                                                  .boostEffectRestCount = 4}};
  OshamasVotedResultDialogRequest voted{.oshamasVotedResultList = {Vote(1, DateTime(2026, 3, 4, 18, 30), true, 12)},
                                        .userOshamasAvatarList = {UserOshamasAvatarInfo{}}};
  voted.userOshamasAvatarList.front().slotNumber = 1;
  OshamasBonusDetailDialogRequest detail{.type = OshamasBonusDetailDialogType::Equipment,
                                         .mainEffectAvatarEquipmentCoefficientList = {Bonus(2007, 1, 8.0f, 1)},
                                         .gachaBannerIdToGachaBoxIdDictionary = {{1, 1}}};
  // Pointers to the shared base let one loop set the id of four different requests. It has to run
  // before the factories below receive them; the result request has an id of its own and is not in
  // the list.
  for (OshamasDialogBaseDialogRequest* request :
       std::initializer_list<OshamasDialogBaseDialogRequest*>{&entry, &boost, &voted, &detail}) {
    request->oshamasId = kStyleVote;
  }
  // AsUnit drops the differing answer types so that the dialogs fit into one array. Each entry is
  // subscribed once for each language, and the test relies on the dialog being built at that
  // moment, after the language is set, and not when Create is called.
  const std::pair<const char*, Observable<Unit>> dialogs[] = {
      {"entry", OshamasEntryDialogFactory::Create(entry).AsUnit()},
      {"boost", OshamasBoostDialogFactory::Create(boost).AsUnit()},
      {"voted_result", OshamasVotedResultDialogFactory::Create(voted).AsUnit()},
      {"bonus_detail", OshamasBonusDetailDialogFactory::Create(detail).AsUnit()},
      {"result",
       OshamasResultDialogFactory::Create(
           {.oshamasRanking = OshamasRankingInfo{.groupId = 1, .rank = 7, .point = 42}, .oshamasId = kStyleVote})
           .AsUnit()},
  };
  for (const InAppLanguage language :
       {InAppLanguage::Japanese, InAppLanguage::Korean, InAppLanguage::TraditionalChinese}) {
    LanguageUtil::SetTempInAppLanguage(language);
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(1);
      Shot(Format("oshamas_{0}_{1}", name, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name << " " << EnumName(language);
      // Closed before the next one opens, so that the clipped texts and the picture belong to a
      // single dialog.
      UIManager::CloseDialog(true);
      Advance(0.5);
    }
  }
}

// The own row of a pair whose partner the server no longer knows stands alone: no heart and no empty face beside it.
TEST_F(OshamasDialogs, TheHomesOwnRowWithoutThePartnersProfileShowsNoPartner) {
  constexpr int64_t kPairVote = 2;
  ApplicationContext::UserData().userGardenList = {UserGardenInfo{.id = 9, .userId = 5},
                                                   UserGardenInfo{.id = 30, .userId = 5, .shareUserId = 6}};
  ApplicationContext::SetCurrentUserGardenId(30);
  // Only the player's profile is cached, and the hook reports success without any profile. The
  // partner, user 6, who is named in the own ranking row below, can therefore not be found.
  UserDataCacheManager::Set({ProfileOf(5, "Mina")});
  ApiHooks().sendHttp = [](const HttpRequest&) {
    return Observable<HttpResponse>::Return(
        {HttpRequestState::Finished, 200, R"({"status":1,"result":{"userDataProfileList":[]}})"});
  };
  OshamasHomeDialogRequest request;
  request.oshamasId = kPairVote;
  request.userOshamas = UserOshamasInfo{.oshamasId = kPairVote, .isJoined = 1, .groupId = 2};
  request.selfRanking = OshamasRankingInfo{.groupId = 2, .rank = 4, .userId = 5, .shareUserId = 6, .point = 42};
  OshamasHomeDialogFactory::Create(request).Subscribe();
  Advance(1);
  Tap("[COLLECTION_EVENT_TAB_RANKING]");
  Advance(0.5);
  Shot("oshamas_home_pair_without_partner");
  // Unlike the row of the result dialog, which falls back to the place alone, the own row of the
  // home keeps the player's face when the partner is missing.
  EXPECT_TRUE(Sees("myThumbnailIcon"));
  EXPECT_FALSE(Sees("heartImage"));
  EXPECT_FALSE(Sees("shareUserThumbnailIcon")) << "no empty face beside the player";
}

TEST_F(OshamasDialogs, APairsBonusTabShowsThePartnersFigures) {
  constexpr int64_t kPairVote = 2;
  ApplicationContext::UserData().userGardenList = {UserGardenInfo{.id = 9, .userId = 5},
                                                   UserGardenInfo{.id = 30, .userId = 5, .shareUserId = 6}};
  ApplicationContext::SetCurrentUserGardenId(30);
  UserDataCacheManager::Set({ProfileOf(5, "Mina"), ProfileOf(6, "Ren")});
  // The partner's shares arrive as two finished sums and not as lists of items. The values differ,
  // so a swap of the worn and the owned share would show in the texts below.
  OshamasHomeDialogRequest request{.shareStockedEffectAvatarEquipmentCoefficient = 3.5f,
                                   .shareEquippedEffectAvatarEquipmentCoefficient = 12.5f};
  request.oshamasId = kPairVote;
  OshamasHomeDialogFactory::Create(request).Subscribe();
  Advance(1);
  Tap("[COLLECTION_EVENT_TAB_BONUS]");
  Advance(0.5);
  // The same panel is absent from the home of kStyleVote in the test of the home tabs; here the
  // event is one for pairs and the current garden has a partner.
  EXPECT_TRUE(Sees("shareUserPointBonusPanel"));
  // The shared panel shows the worn share first, then the owned one.
  EXPECT_EQ(TextOf("firstShareText"), "12.5%");
  EXPECT_EQ(TextOf("secondShareText"), "3.5%");
  Shot("oshamas_home_pair_bonus");
}

}  // namespace
}  // namespace velmora
