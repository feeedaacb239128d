#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/picturebook.h"
#include "records/endpoints/picturebook.h"
#include "tests/journeys/steps.h"
#include "tests/support/harvests.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

int64_t Received(const UserDataInfo& data, int64_t picturebookId) {
  int64_t count = 0;
  for (const UserPicturebookInfo& row : data.userPicturebookList) count += row.picturebookId == picturebookId;
  return count;
}

int64_t Orbs(const UserDataInfo& data) { return data.userCurrency.value().total(); }

// Closes the book: its button shows no badge, nor after a restart.
void CloseTheBookAndStartAgain(Player& mio) {
  mio.Tap("picturebook_dialog/closeButton");
  mio.WaitUntilGone("picturebook_dialog");
  EXPECT_FALSE(HasBadge(mio, "pictureBookButton"));
  // The seen entries are settings, which reach the disk a moment after the book closed.
  mio.SaveSettings();
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  EXPECT_FALSE(HasBadge(mio, "pictureBookButton"));
}

std::vector<int64_t> ReceivedIds(const UserDataInfo& data) {
  std::vector<int64_t> ids;
  for (const UserPicturebookInfo& row : data.userPicturebookList) ids.push_back(row.picturebookId);
  std::ranges::sort(ids);
  return ids;
}

// The crops harvested in the tutorial mark the book until each of their entries is claimed, and a failed request on
// the way neither grants twice nor leaves a badge behind.
TEST(Picturebook, HarvestedCropsBadgeTheBookUntilTheirEntriesAreClaimedThroughFailures) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  const int64_t userId = mio.UserData().user->id;
  EXPECT_TRUE(HasBadge(mio, "pictureBookButton"));

  FailOnce(server, mio, "picturebook/getSheetList");
  TapThroughFailures(mio, "pictureBookButton", "picturebook_dialog");
  mio.Advance(1);
  const size_t badges = mio.Look("picturebook_item/receiveBonusButton").size();
  ASSERT_GE(badges, 1u);
  mio.Shot("journey_picturebook_badged");

  // The first claim fails once in transit: its message's OK sends it again, and the rewards come once.
  FailOnce(server, mio, "picturebook/complete");
  const int64_t orbs = Orbs(server.UserData(userId));
  for (size_t claimed = 0; claimed < badges; ++claimed) {
    mio.Tap("picturebook_item/receiveBonusButton");
    AcknowledgeFailures(mio);
    mio.WaitFor("common_receive_dialog");
    if (claimed == 0) mio.Shot("journey_picturebook_reward_list");
    mio.Tap("[OK]");
    mio.WaitUntilGone("common_receive_dialog");
    mio.Advance(1);
  }
  EXPECT_FALSE(mio.Sees("picturebook_item/receiveBonusButton"));
  EXPECT_FALSE(mio.Sees("picturebook_item/badge"));
  const UserDataInfo stored = server.UserData(userId);
  EXPECT_GE(stored.userPicturebookList.size(), badges);
  EXPECT_EQ(ReceivedIds(mio.UserData()), ReceivedIds(stored));
  EXPECT_GT(Orbs(stored), orbs);
  EXPECT_EQ(Orbs(mio.UserData()), Orbs(stored));

  CloseTheBookAndStartAgain(mio);
  mio.Shot("journey_picturebook_no_badge_after_restart");
}

constexpr int64_t kFirstHarvestsSheet = 101;  // The turnips, tomatoes and carrots; the book opens on it.

// The bonus levels of the sheet that the server has paid.
int64_t SheetLevelsPaid(DevServer& server, int64_t userId, int64_t sheetId) {
  int64_t count = 0;
  const auto sheets = server.CallAs(userId, PicturebookGetSheetListApiRequest{}).userPicturebookSheetList;
  for (const UserPicturebookSheetInfo& row : sheets) {
    count += row.picturebookSheetId == sheetId && row.receivedTime > QenEnv::Epoch();
  }
  return count;
}

// Once all nine entries of a sheet are claimed, its bonus pays its first level with the completion effect and the
// panel moves on to the second; a failed request on the way pays once, and no badge is left behind.
TEST(Picturebook, ANineEntrySheetPaysItsBonusOnceAndTheBookMovesOnToTheNextLevel) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;
  // Some of these crops grow only in a strong garden or late in the day: they are entered as their harvests would.
  CollectEveryCropOfTheSheet(server, userId, kFirstHarvestsSheet);
  ComeBackToTheApp(mio);
  EXPECT_TRUE(HasBadge(mio, "pictureBookButton"));

  mio.Tap("pictureBookButton");
  mio.WaitFor("picturebook_dialog");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("picturebook_dialog/&Icon/picturebook_bonus_level_1"));
  EXPECT_TRUE(mio.Sees("receiveButtonGrayoutPanel"));
  for (int claimed = 0; claimed < 9 && mio.Sees("picturebook_item/receiveBonusButton"); ++claimed) {
    mio.Tap("picturebook_item/receiveBonusButton");
    mio.WaitFor("common_receive_dialog");
    mio.Tap("[OK]");
    mio.WaitUntilGone("common_receive_dialog");
    mio.Advance(1);
  }
  EXPECT_FALSE(mio.Sees("picturebook_item/receiveBonusButton"));
  EXPECT_EQ(mio.TextOf("bonusScoreText"), "9/9");
  EXPECT_FALSE(mio.Sees("receiveButtonGrayoutPanel"));
  mio.Shot("journey_picturebook_sheet_full");

  const int64_t orbs = Orbs(server.UserData(userId));
  FailOnce(server, mio, "picturebook/receiveSheetReward");
  mio.Tap("receiveButton");
  mio.WaitFor("common_dialog/okButton");
  EXPECT_EQ(Orbs(mio.UserData()), orbs) << "nothing is paid before the server answers";
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("[EFFECT_COMPLETE]");
  mio.Shot("journey_picturebook_sheet_complete");
  mio.WaitFor("common_receive_dialog", 10);
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("common_receive_scroll_item/=x100"));
  mio.Shot("journey_picturebook_sheet_reward");
  mio.Tap("[OK]");
  mio.WaitUntilGone("common_receive_dialog");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("picturebook_dialog/&Icon/picturebook_bonus_level_2"));
  EXPECT_TRUE(mio.Sees("receiveButtonGrayoutPanel"));
  mio.Shot("journey_picturebook_sheet_level_2");

  const UserDataInfo stored = server.UserData(userId);
  EXPECT_EQ(SheetLevelsPaid(server, userId, kFirstHarvestsSheet), 1);
  EXPECT_EQ(Orbs(stored), orbs + 100);
  EXPECT_EQ(Orbs(mio.UserData()), Orbs(stored));
  EXPECT_EQ(server.Requests("picturebook/receiveSheetReward").size(), 2u);
  CloseTheBookAndStartAgain(mio);
  mio.Tap("pictureBookButton");
  mio.WaitFor("picturebook_dialog");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("picturebook_dialog/&Icon/picturebook_bonus_level_2"));
  EXPECT_FALSE(mio.Sees("picturebook_sheet_scroll_item/badge"));
}

constexpr int64_t kLaterTask = 10010004;  // With the next, opens the shop and the gacha tab.
constexpr int64_t kShopTask = 10020002;

// The avatar equipment that the player holds, by id.
std::map<int64_t, int> HeldEquipment(const UserDataInfo& data) {
  std::map<int64_t, int> held;
  for (const UserAvatarEquipmentInfo& equipment : data.userAvatarEquipmentList)
    held[equipment.avatarEquipmentId] += equipment.num;
  return held;
}

// Equipment drawn from a gacha enters the book under its brand and box, and all of a box is claimed once.
TEST(Picturebook, EquipmentDrawnFromAGachaShowsUnderItsBrandAndBoxAndIsClaimedAllOnce) {
  UseShippedMaster();
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;
  server.CompleteTask(userId, kLaterTask);
  server.CompleteTask(userId, kShopTask);
  server.Grant(userId, {{.itemType = ItemType::Currency, .itemId = 1, .num = 2000}});
  server.FixGachaSeed(20261229);
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  const std::map<int64_t, int> before = HeldEquipment(server.UserData(userId));

  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Tap("=Draw 1");
  mio.WaitFor("[YES]");
  mio.Tap("[YES]");
  mio.WaitFor("cancelButton", 60);
  mio.Tap("cancelButton");
  mio.WaitFor("framePanel");
  mio.Tap("footerDummyLeaveButton", "homeTab");
  mio.WaitUntilGone("gacha_window");
  int64_t drawn = 0;
  for (const auto& [id, num] : HeldEquipment(server.UserData(userId))) {
    if (num > (before.contains(id) ? before.at(id) : 0)) drawn = id;
  }
  ASSERT_NE(drawn, 0) << "nothing was drawn";
  const PicturebookMB* stage = GetMasterOf<PicturebookMB>().Find([&](const PicturebookMB& row) {
    return row.category == PicturebookCategoryType::AvatarEquipment && row.targetId == drawn;
  });
  ASSERT_NE(stage, nullptr);

  mio.Tap("pictureBookButton");
  mio.WaitFor("picturebook_dialog");
  mio.Tap("[PICTUREBOOK_TAB_AVATAR]");
  mio.Advance(1);
  mio.WaitFor("picturebook_sheet_for_avatar_equipment_scroll_item/badge");
  EXPECT_TRUE(mio.Sees("picturebook_sub_sheet_for_avatar_equipment_scroll_item/badge"));
  EXPECT_TRUE(mio.Sees("avatar_parts_picturebook_item/badge"));
  mio.Shot("journey_picturebook_equipment");

  FailOnce(server, mio, "picturebook/completeList");
  mio.Tap("allReceiveButton");
  AcknowledgeFailures(mio);
  mio.WaitFor("common_receive_dialog");
  mio.Shot("journey_picturebook_equipment_claimed");
  mio.Tap("[OK]");
  mio.WaitUntilGone("common_receive_dialog");
  mio.Advance(1);
  EXPECT_FALSE(mio.Sees("avatar_parts_picturebook_item/badge"));
  EXPECT_FALSE(mio.Sees("picturebook_sub_sheet_for_avatar_equipment_scroll_item/badge"));

  // Nothing is left to claim: the button rests greyed out.
  EXPECT_TRUE(mio.Sees("allReceiveButtonGrayoutPanel"));
  EXPECT_EQ(mio.TextOf("bonusScoreText"), "0");
  EXPECT_EQ(Received(server.UserData(userId), stage->id), 1);
  EXPECT_EQ(Received(mio.UserData(), stage->id), 1);
}

}  // namespace
}  // namespace velmora
