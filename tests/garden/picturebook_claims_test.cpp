// Claiming picturebook rewards against the server: from an entry's detail, and from the fashion tab's cells.
#include <gmock/gmock.h>

#include <functional>

#include "base/lists.h"
#include "features/picturebook/picturebook_detail_dialog.h"
#include "features/picturebook/picturebook_dialog.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/picturebook.h"
#include "prefs/badge.h"
#include "prefs/config.h"
#include "records/endpoints/farm.h"
#include "records/endpoints/picturebook.h"
#include "rules/picturebook.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"
#include "tests/support/harvests.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kTurnipSeed = 10130001;

class PicturebookClaims : public GardenTest {
 protected:
  // One harvest of every free plot of the own garden; returns the crop's record.
  UserPicturebookStatusInfo HarvestTurnips() {
    HarvestEveryFreePlot(server, ApplicationContext::userId(), kTurnipSeed);
    Rebuild();
    for (const UserPicturebookStatusInfo& status : ApplicationContext::UserData().userPicturebookStatusList) {
      if (status.category == PicturebookCategoryType::Crop) return status;
    }
    ADD_FAILURE() << "nothing entered the book";
    return {};
  }

  bool IsReceivedOnTheServer(int64_t picturebookId) {
    const UserDataInfo data = server.UserData(ApplicationContext::userId());
    return std::ranges::any_of(data.userPicturebookList, [picturebookId](const UserPicturebookInfo& received) {
      return received.picturebookId == picturebookId;
    });
  }
};

TEST_F(PicturebookClaims, ADetailClaimGreysItsButtonAndMarksTheEntryCompletedEvenWithoutTheRewardDialog) {
  EnterGarden();
  const UserPicturebookStatusInfo record = HarvestTurnips();
  const std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(&record);
  ASSERT_FALSE(cleared.empty());
  // Here the highest cleared stage is the entry's last one.
  const int64_t last = *std::ranges::max_element(cleared);
  std::vector<PicturebookMB> stages;
  for (const PicturebookMB& row : GetMasterOf<PicturebookMB>()) {
    if (row.category != record.category || row.targetId != record.targetId || row.id == last) stages.push_back(row);
  }
  MasterRecord::SetMasterOf<PicturebookMB>(std::move(stages));
  ASSERT_TRUE(PicturebookUtil::IsMax(last));
  const PicturebookTargetType type = GetMasterOf<PicturebookMB>().Require(last).type;
  const std::string button =
      type == PicturebookTargetType::Quality ? "qualityRewardReceiveButton" : "numRewardReceiveButton";

  LocalPrefsUtil::Config::SkipRewardDialogSetting.Set(true);
  PicturebookDetailDialogFactory::CreateUnlockedDialog(
      {.userPicturebookStatus = record, .openState = OpenState::Opened})
      .Subscribe();
  Advance(0.5);
  EXPECT_FALSE(Sees(button + "GrayOutImage"));
  // The detail is taller than the dialog, and the rewards stand at its foot.
  Wheel("growthPanel", -10);
  Tap(button);
  Advance(1);
  EXPECT_FALSE(Sees("common_receive_dialog"));
  EXPECT_TRUE(Sees(button + "GrayOutImage"));
  EXPECT_TRUE(LocalPrefsUtil::Badge::PicturebookCompletedUserPicturebookStatusIdList.Contains(record.id));
  EXPECT_TRUE(IsReceivedOnTheServer(last));

  // The gray-out only shows that all is received: a second claim is sent, and the server's refusal is answered by
  // reloading the user data.
  AllowError("already completed.");
  server.ClearRequests();
  Tap(button);
  Advance(1);
  EXPECT_EQ(server.Requests("picturebook/complete").size(), 1u) << "the grayed button took no tap";
  EXPECT_EQ(server.Requests("user/data").size(), 1u);
  EXPECT_TRUE(Sees(button + "GrayOutImage"));
}

// With the reward dialog skipped, the unreceived rewards fly into the basket at the tap, before the claim is answered:
// a claim the server refuses has let them fly all the same. So from the book's entry cell and from the entry's detail.
TEST_F(PicturebookClaims, ASkippedRewardDialogFliesTheRewardsAtTheTapBeforeTheAnswer) {
  EnterGarden();
  const UserPicturebookStatusInfo record = HarvestTurnips();
  const std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(&record);
  ASSERT_FALSE(cleared.empty());
  const PicturebookTargetType type = GetMasterOf<PicturebookMB>().Require(cleared.front()).type;
  const std::string stageButton =
      type == PicturebookTargetType::Quality ? "qualityRewardReceiveButton" : "numRewardReceiveButton";
  LocalPrefsUtil::Config::SkipRewardDialogSetting.Set(true);
  AllowError("already completed.");

  struct Case {
    std::string name;
    std::function<void()> open;
    std::string button;
  };
  const std::vector<Case> cases = {
      {"entry cell", [] { PicturebookDialogFactory::Create({}).Subscribe(); }, "picturebook_item/receiveBonusButton"},
      {"detail",
       [record] {
         PicturebookDetailDialogFactory::CreateUnlockedDialog(
             {.userPicturebookStatus = record, .openState = OpenState::Opened})
             .Subscribe();
       },
       stageButton},
  };
  for (const Case& claim : cases) {
    claim.open();
    Advance(0.5);
    if (claim.name == "detail") Wheel("growthPanel", -10);
    ASSERT_TRUE(Sees(claim.button)) << claim.name;
    server.RefuseNext("picturebook/complete", "already completed.");
    Tap(claim.button);
    Advance(0.3);
    EXPECT_TRUE(Sees("harvest_basket_item/basketImage")) << claim.name << ": nothing flew at the tap";
    EXPECT_FALSE(Sees("common_receive_dialog")) << claim.name;
    EXPECT_TRUE(ApplicationContext::UserData().userPicturebookList.empty()) << claim.name << ": the claim was refused";
    Advance(2);
    UIManager::CloseDialog(true);
    Advance(1);
  }
}

// An entry's claim runs to its end also when the book is closed while it waits for the sheet records: what the records
// mark on the device follows them all the same.
TEST_F(PicturebookClaims, AnEntryClaimKeepsTheSheetMarksAlsoWhenTheBookClosesMeanwhile) {
  EnterGarden();
  const UserPicturebookStatusInfo record = HarvestTurnips();
  const int64_t sheetId = GetMasterOf<CropMB>().Require(record.targetId).picturebookSheetId;
  // A mark left from before: the server holds no sheet level of this sheet to receive.
  LocalPrefsUtil::Badge::PicturebookReceivableSheetIdList.Add(sheetId);
  LocalPrefsUtil::Config::SkipRewardDialogSetting.Set(true);
  PicturebookDialogFactory::Create({}).Subscribe();
  Advance(0.5);
  ASSERT_TRUE(Sees("picturebook_item/receiveBonusButton"));

  server.Inject({.path = "picturebook/getSheetList", .kind = FaultKind::Stall, .duration = TimeSpan::FromSeconds(30)});
  Tap("picturebook_item/receiveBonusButton");
  Advance(0.5);
  ASSERT_EQ(server.Requests("picturebook/complete").size(), 1u);
  UIManager::CloseDialog(true);
  Advance(0.5);
  server.ClearFaults();
  Advance(1);
  EXPECT_FALSE(LocalPrefsUtil::Badge::PicturebookReceivableSheetIdList.Contains(sheetId));
}

// The sheet's claim ends with the book: closed while the claim waits for the server, it shows no effect and no reward
// list afterwards and asks for no sheet records.
TEST_F(PicturebookClaims, ASheetClaimEndsWithTheBook) {
  EnterGarden();
  constexpr int64_t kFirstHarvestsSheet = 101;
  CollectEveryCropOfTheSheet(server, ApplicationContext::userId(), kFirstHarvestsSheet);
  Rebuild();
  LocalPrefsUtil::Config::SkipRewardDialogSetting.Set(true);
  PicturebookDialogFactory::Create({}).Subscribe();
  Advance(1);
  for (int claimed = 0; claimed < 9 && Sees("picturebook_item/receiveBonusButton"); ++claimed) {
    Tap("picturebook_item/receiveBonusButton");
    Advance(1.5);
  }
  ASSERT_FALSE(Sees("receiveButtonGrayoutPanel")) << "the sheet's bonus is there to claim";

  server.Inject(
      {.path = "picturebook/receiveSheetReward", .kind = FaultKind::Stall, .duration = TimeSpan::FromSeconds(30)});
  Tap("receiveButton");
  Advance(0.5);
  ASSERT_EQ(server.Requests("picturebook/receiveSheetReward").size(), 1u);
  UIManager::CloseDialog(true);
  Advance(0.5);
  server.ClearRequests();
  server.ClearFaults();
  Advance(3);
  EXPECT_FALSE(Sees("[EFFECT_COMPLETE]"));
  EXPECT_FALSE(Sees("common_receive_dialog"));
  EXPECT_TRUE(server.Requests("picturebook/getSheetList").empty());
}

// A claim that the server refuses reloads the user data; when that answer comes after the book has closed, the
// garden's picturebook button still follows it.
TEST_F(PicturebookClaims, ARefusalAfterTheBookClosedStillRefreshesTheGardensBadge) {
  EnterGarden();
  const UserPicturebookStatusInfo record = HarvestTurnips();
  std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(&record);
  ASSERT_FALSE(cleared.empty());
  const auto hasBadge = [this] {
    Rect area = Look("pictureBookButton").at(0).rect;
    area = {area.x - 20, area.y - 20, area.width + 40, area.height + 40};
    return std::ranges::any_of(Look("badge"),
                               [&](const Sighting& badge) { return area.Contains(badge.rect.Center()); });
  };
  ASSERT_TRUE(hasBadge());
  // The stages are claimed elsewhere: this device learns of it only from the refusal's reload.
  std::ranges::sort(cleared);
  for (const int64_t id : cleared) {
    if (!IsReceivedOnTheServer(id))
      server.CallAs(ApplicationContext::userId(), PicturebookCompleteApiRequest{.picturebookId = id});
  }
  AllowError("already completed.");
  PicturebookDialogFactory::Create({}).Subscribe();
  Advance(0.5);
  ASSERT_TRUE(Sees("picturebook_item/receiveBonusButton"));
  server.Inject({.path = "user/data", .kind = FaultKind::Stall, .duration = TimeSpan::FromSeconds(30)});
  server.ClearRequests();
  Tap("picturebook_item/receiveBonusButton");
  Advance(1);
  ASSERT_EQ(server.Requests("user/data").size(), 1u) << "the refusal reloads the user data";
  UIManager::CloseDialog(true);
  Advance(0.5);
  EXPECT_TRUE(hasBadge());
  server.ClearFaults();
  Advance(1.5);
  EXPECT_FALSE(hasBadge()) << "every stage is claimed, and no sheet waits";
}

TEST_F(PicturebookClaims, AnEquipmentCellOffersItsClaimWhileItHasOne) {
  const PicturebookMB& stage = *GetMasterOf<PicturebookMB>().Find(
      [](const PicturebookMB& row) { return row.category == PicturebookCategoryType::AvatarEquipment; });
  server.Grant(ApplicationContext::userId(),
               {{.itemType = ItemType::AvatarEquipment, .itemId = stage.targetId, .num = 1}});
  EnterGarden();
  Rebuild();
  PicturebookDialogFactory::Create({}).Subscribe();
  Advance(0.5);
  Tap("[PICTUREBOOK_TAB_AVATAR]");
  Advance(0.5);
  EXPECT_TRUE(Sees("avatar_parts_picturebook_item/badge"));
  EXPECT_TRUE(Sees("avatar_parts_picturebook_item/receiveBonusButton"));
  Shot("picturebook_fashion_claimable");
  Tap("avatar_parts_picturebook_item/receiveBonusButton");
  Tap("[OK]");
  Advance(1);
  EXPECT_FALSE(Sees("avatar_parts_picturebook_item/badge"));
  EXPECT_FALSE(Sees("avatar_parts_picturebook_item/receiveBonusButton"));
  EXPECT_EQ(TextOf("bonusScoreText"), "0");
  EXPECT_TRUE(IsReceivedOnTheServer(stage.id));
}

}  // namespace
}  // namespace velmora
