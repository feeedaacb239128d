/*
 * Checks the texts and dialogs of the oshamas feature: first the helpers that word the majority
 * count, then the home and vote dialogs as they appear on screen. The dialog tests share one
 * rhythm: build a request, create the dialog through its factory, advance time so it can open,
 * look for texts and widgets, tap, and read the recorded answer. State reaches a dialog partly
 * through its request and partly through stored prefs and the application's user data, so both
 * have to be set before the factory is called.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/string_util.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/oshamas/oshamas_home_dialog.h"
#include "features/oshamas/oshamas_vote_dialog.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "master/tables/shop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

namespace Stored = LocalPrefsUtil::Oshamas;
// Used both as the requests' oshamasId and as the key into OshamasMB, so the master data must hold
// a row with this id.
constexpr int64_t kStyleVote = 1;

// The same userId goes into the user, detail and avatar records so that they agree. The avatar has
// to be assigned before its id can be set through the arrow.
UserDataInfo Profile(int64_t userId, std::string name) {
  UserDataInfo profile;
  profile.user = UserInfo{.id = userId};
  profile.userDetail = UserDetailInfo{.userId = userId, .name = std::move(name)};
  profile.userAvatar = UserAvatarInfo{};
  profile.userAvatar->userId = userId;
  return profile;
}

// The garden id is ten times the candidate id, so candidate 2 gets garden 20 and the two ids can't
// be mistaken for each other.
FashionContestUnit Candidate(int64_t id, UserDataInfo profile) {
  return {.fashionContestCandidateId = id, .userDataProfile = std::move(profile), .userGardenId = id * 10};
}

UserOshamasAvatarInfo Entered(int slot, int64_t point) {
  UserOshamasAvatarInfo entry;
  entry.slotNumber = slot;
  entry.point = point;
  entry.goodRate = 0.5f;
  return entry;
}

TEST(OshamasTexts, TheMajorityCountReadsAgainstTheNextMilestone) {
  OshamasMB oshamas;
  // Out of order on purpose: the milestones are read lowest first.
  oshamas.milestoneRewardItemListForEachPointList = {{.point = 10}, {.point = 5}};
  const std::string cheer = Text("[OSHAMAS_VOTE_TEXT_1]");
  // With milestones 5 and 10, a count of 4 has 1 to go. A count of 5 has just reached one: the
  // panel already counts the 5 left to 10, while the toast announces the milestone. At 10 no
  // milestone is left, so the panel shows the bare number, and 11 leaves only the cheer.
  const struct {
    int64_t count;
    std::string panel;
    std::string toast;
  } cases[] = {
      {4, "4(" + Text("[OSHAMAS_VOTE_TEXT_2]", 1) + ")", cheer + "\n" + Text("[OSHAMAS_VOTE_TEXT_2]", 1)},
      {5, "5(" + Text("[OSHAMAS_VOTE_TEXT_2]", 5) + ")", cheer + "\n" + Text("[OSHAMAS_VOTE_TEXT_3]")},
      {10, "10", cheer + "\n" + Text("[OSHAMAS_VOTE_TEXT_3]")},
      {11, "11", cheer},
  };
  for (const auto& [count, panel, toast] : cases) {
    EXPECT_EQ(OshamasMajorityCountText(&oshamas, count), panel) << count;
    EXPECT_EQ(OshamasMajorityToastText(&oshamas, count), toast) << count;
  }
  // Without a master row there are no milestones to measure against, so the bare count remains.
  EXPECT_EQ(OshamasMajorityCountText(nullptr, 3), "3");
}

TEST(OshamasTexts, TheShippedShopSellsVoteTickets) {
  UseShippedMaster();
  const ShopItemMB* ticket = FindVoteTicketShopItem();
  // Must be an ASSERT: the next line dereferences the ticket.
  ASSERT_NE(ticket, nullptr);
  EXPECT_EQ(ticket->itemList.front().itemType, ItemType::VoteTicket);
}

class OshamasViews : public InterfaceTest {
 protected:
  // User 5 differs from the owners 11 and 12 of the candidates below, so neither outfit put to the
  // vote is the user's own.
  OshamasViews() {
    Stored::VoteRestNum().Set(0);
    ApplicationContext::UserData().user = UserInfo{.id = 5};
  }
};

TEST_F(OshamasViews, TheHomeOfOneWhoHasNotEnteredOffersTheWayIn) {
  OshamasHomeDialogRequest request;
  request.oshamasId = kStyleVote;
  // Neither userOshamas nor an outfit list is set in the request, which is what makes this user
  // one who has not entered.
  const auto answers = Record(OshamasHomeDialogFactory::Create(request));
  Advance(1);
  const OshamasMB* oshamas = GetMasterOf<OshamasMB>().Get(kStyleVote);
  EXPECT_TRUE(Sees(Format("={0}", oshamas->theme())));
  EXPECT_TRUE(Sees("[PAIR_TYPE_SINGLE]"));
  EXPECT_TRUE(Sees("[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_RANKING_MESSAGE]"));
  EXPECT_TRUE(Sees("[OSHAMAS_NO_ENTRY]"));
  // Voting is open to all; looking back on votes and boosting need an entry.
  EXPECT_FALSE(Sees("voteButtonGrayoutPanel"));
  EXPECT_TRUE(Sees("votedHistoryButtonGrayoutPanel"));
  EXPECT_TRUE(Sees("boostButtonGrayoutPanel"));
  Shot("oshamas_home_not_entered");
  Tap("closeButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().result, OshamasHomeDialogResultType::Close);

  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  OshamasHomeDialogFactory::Create(request).Subscribe();
  Advance(1);
  // The theme is asked for again after the switch, not kept from before, so the expected text
  // follows the language the dialog was opened in.
  EXPECT_TRUE(Sees(Format("={0}", oshamas->theme())));
  Shot("oshamas_home_not_entered_ja");
}

TEST_F(OshamasViews, TheHomeShowsTheEnteredOutfitsAndAsksBeforeAChange) {
  OshamasHomeDialogRequest request;
  request.oshamasId = kStyleVote;
  // The entry and the ranking name the same group, 7, which is the number expected in groupIdText.
  request.userOshamas = UserOshamasInfo{.oshamasId = kStyleVote, .isJoined = 1, .groupId = 7};
  request.selfRanking = OshamasRankingInfo{.groupId = 7};
  request.userOshamasAvatarList = {Entered(1, 120), Entered(2, 45)};
  const auto answers = Record(OshamasHomeDialogFactory::Create(request));
  Advance(1);
  EXPECT_EQ(TextOf("groupIdText"), "7");
  EXPECT_TRUE(Sees("=120"));
  EXPECT_FALSE(Sees("votedHistoryButtonGrayoutPanel"));
  EXPECT_FALSE(Sees("entryButtonGrayoutPanel"));
  EXPECT_TRUE(Sees("[OSHAMAS_RETRY_ENTRY]"));
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("oshamas_home_entered");
  // For a user already entered this button only opens a confirmation; the home dialog gives its
  // Avatar answer after okButton.
  Tap("entryButton");
  Advance(0.5);
  const std::string end =
      StringUtil::GetDateTextUpToMinutes(GetMasterOf<OshamasMB>().Require(kStyleVote).settingEndDate);
  EXPECT_TRUE(Sees(Format("={0}", Text("[OSHAMAS_RETRY_ENTRY_DIALOG_CONTENT]", 1000, end))));
  Tap("okButton");
  Advance(1);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().result, OshamasHomeDialogResultType::Avatar);
}

TEST_F(OshamasViews, TheVoteDialogShowsThePairAndLeadsHome) {
  // Set before the dialog is created. The expected "1 to go" further down holds only while the
  // next milestone in the master data is 5.
  Stored::MajorityCount().Set(4);
  OshamasVoteDialogRequest request{
      .fashionContestUnitList = {Candidate(1, Profile(11, "Hana")), Candidate(2, Profile(12, "Sora"))},
      .restVoteNum = 3};
  request.oshamasId = kStyleVote;
  const auto answers = Record(OshamasVoteDialogFactory::Create(request));
  Advance(1);
  // The guide to voting comes once, over the first vote dialog.
  EXPECT_TRUE(Sees("web_view_dialog"));
  AllowError("page could not be loaded");
  Tap("web_view_dialog/closeButton");
  Advance(0.5);
  EXPECT_EQ(TextOf("voteCountText"), Text("[TIMES]", 3));
  EXPECT_EQ(TextOf("majorityVoteNumText"), "4(" + Text("[OSHAMAS_VOTE_TEXT_2]", 1) + ")");
  EXPECT_TRUE(Sees("#voteLeft"));
  EXPECT_TRUE(Sees("=Hana"));
  EXPECT_TRUE(Sees("=Sora"));
  Shot("oshamas_vote");
  Tap("contestButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().resultType, OshamasVoteDialogResultType::Contest);
}

// The "VS" stands clear between the two cards, and every text fits, in each language.
TEST_F(OshamasViews, TheVoteDialogFitsItsWordsAndShowsTheVsBetweenTheCards) {
  Stored::MajorityCount().Set(0);
  InEachLanguage([&](InAppLanguage language) {
    OshamasVoteDialogRequest request{
        .fashionContestUnitList = {Candidate(1, Profile(11, "Hana")), Candidate(2, Profile(12, "Sora"))},
        .restVoteNum = 3};
    request.oshamasId = kStyleVote;
    OshamasVoteDialogFactory::Create(request).Subscribe();
    Advance(1);
    // Only the first language is expected to meet the guide, so closing it has to be conditional.
    if (Sees("web_view_dialog")) {
      AllowError("page could not be loaded");
      Tap("web_view_dialog/closeButton");
      Advance(0.5);
    }
    Advance(1);
    Shot(Format("oshamas_vote_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    const Rect vs = Look("vsText").at(0).rect;
    const Rect left = Look("leftAvatarPanel").at(0).rect;
    const Rect right = Look("rightAvatarPanel").at(0).rect;
    // Touching edges pass: a left card at x 100 and 300 wide allows a VS starting at 400, but not
    // at 399.
    EXPECT_LE(left.x + left.width, vs.x) << "the left card covers the VS";
    EXPECT_LE(vs.x + vs.width, right.x) << "the right card covers the VS";
    // Closed before the next language, so that the lookups by name, which take the first match,
    // find the new dialog's widgets.
    UIManager::CloseDialog(true);
    Advance(0.4);
  });
}

}  // namespace
}  // namespace velmora
