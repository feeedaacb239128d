#include "records/endpoints/present.h"

#include <gmock/gmock.h>

#include "records/endpoints/coax.h"
#include "records/endpoints/develop.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kTwinBuns = 1007;  // Hair that may be given, for 300 coins.
constexpr int kVipZeroLimit = 5;

class Presents : public testing::Test {
 protected:
  Presents() {
    UseShippedMaster();
    gardenId = server.Pair(mio.id(), ren.id());
    mio.currentGardenId = ren.currentGardenId = gardenId;
  }

  void Give(ApiUser& user, ItemType type, int64_t id, int num) {
    server.Grant(user.id(), {{.itemType = type, .itemId = id, .num = num}});
  }

  PresentSendApiRequest Hair() const {
    return {.targetUserId = ren.id(), .itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 1};
  }

  static int Held(const UserDataInfo& data, int64_t avatarEquipmentId) {
    const auto found =
        std::ranges::find(data.userAvatarEquipmentList, avatarEquipmentId, &UserAvatarEquipmentInfo::avatarEquipmentId);
    return found == data.userAvatarEquipmentList.end() ? 0 : found->num;
  }

  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  ApiUser kai = server.NewUser("Kai", GenderType::Male);
  int64_t gardenId = 0;
};

TEST_F(Presents, ASendMovesOnePieceForItsCoinsUntilTheDaysLimit) {
  Give(mio, ItemType::AvatarEquipment, kTwinBuns, kVipZeroLimit + 2);
  Give(mio, ItemType::Property, 1, 10000);
  const int coins = ItemUtil::GetPossessionNum(mio.Data(), PropertyType::Coin);

  const auto first = mio.Call(Hair());
  EXPECT_EQ(first.presentSendCount, 1);
  ASSERT_EQ(first.userTimelineList.size(), 1u);
  EXPECT_THAT(first.userTimelineList[0].message, testing::HasSubstr(std::to_string(kTwinBuns)));
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.Data(), PropertyType::Coin), coins - 300);
  EXPECT_EQ(Held(mio.Data(), kTwinBuns), kVipZeroLimit + 1);
  const UserDataInfo rens = ren.Data();
  ASSERT_EQ(rens.userPresentBoxList.size(), 1u);
  EXPECT_EQ(rens.userPresentBoxList[0].receiveType, ReceiveType::Present);
  EXPECT_EQ(rens.userPresentBoxList[0].ownerUserId, mio.id());

  for (int sent = 1; sent < kVipZeroLimit; ++sent) mio.Call(Hair());
  EXPECT_EQ(mio.Call(PresentGetSendingCountApiRequest{}).count, kVipZeroLimit);
  EXPECT_EQ(mio.RefusalOf(Hair()), "Over the present limit");
  EXPECT_EQ(Held(mio.Data(), kTwinBuns), 2);

  const auto history = mio.Call(PresentGetSentHistoryApiRequest{.targetUserGardenId = gardenId});
  EXPECT_EQ(history.sentUserPresentHistoryList.size(), static_cast<size_t>(kVipZeroLimit));
  EXPECT_TRUE(history.gotUserPresentHistoryList.empty());
  EXPECT_EQ(ren.Call(PresentGetSentHistoryApiRequest{.targetUserGardenId = gardenId}).gotUserPresentHistoryList.size(),
            static_cast<size_t>(kVipZeroLimit));
}

TEST_F(Presents, SendsAreRefusedWithTheMessagesTheAppKnows) {
  Give(mio, ItemType::AvatarEquipment, kTwinBuns, 1);
  const struct {
    PresentSendApiRequest request;
    std::string message;
  } refusals[] = {
      {{.targetUserId = kai.id(), .itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 1},
       "Illegal targetUserId"},
      {{.targetUserId = ren.id(), .itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 2},
       "Invalid number"},  // A present is one piece.
      {{.targetUserId = ren.id(), .itemType = ItemType::AvatarEquipment, .itemId = 1, .num = 1},
       "Cannot be presented"},  // Not held.
  };
  for (const auto& refusal : refusals) EXPECT_EQ(mio.RefusalOf(refusal.request), refusal.message);
  EXPECT_EQ(mio.RefusalOf(PresentGetSentHistoryApiRequest{.targetUserGardenId = 12345}), "targetUserGarden not found");
  EXPECT_EQ(Held(mio.Data(), kTwinBuns), 1);
}

TEST_F(Presents, TheBoxGivesWhatWasDistributedOnceAndKeepsItsHistory) {
  server.CallAs(mio.id(), DevelopDistributePresentApiRequest{
                              .itemList = {{.itemType = ItemType::Property, .itemId = 1, .num = 100},
                                           {.itemType = ItemType::Fertilizer, .itemId = 1, .num = 2}},
                              .display = "Spring gift"});
  const auto box = mio.Data().userPresentBoxList;
  ASSERT_EQ(box.size(), 2u);
  const int coins = ItemUtil::GetPossessionNum(mio.Data(), PropertyType::Coin);

  const auto one =
      mio.Call(PresentReceiveApiRequest{.receivingType = ReceivingType::Each, .userPresentBoxId = box[0].id});
  ASSERT_EQ(one.rewardItemList.size(), 1u);
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.Data(), PropertyType::Coin), coins + 100);
  EXPECT_EQ(
      mio.RefusalOf(PresentReceiveApiRequest{.receivingType = ReceivingType::Each, .userPresentBoxId = box[0].id}),
      "not found available items");
  EXPECT_EQ(mio.Call(PresentReceiveListApiRequest{.userPresentBoxIdList = {box[1].id}}).rewardItemList.size(), 1u);

  const auto history = mio.Call(PresentGetHistoryApiRequest{}).userPresentBoxList;
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].display, "Spring gift");
}

// A kind of receipt that is none of the known ones is refused, and leaves the box as it was.
TEST_F(Presents, AReceiptOfAnUnknownKindTakesNothing) {
  server.CallAs(mio.id(), DevelopDistributePresentApiRequest{
                              .itemList = {{.itemType = ItemType::Property, .itemId = 1, .num = 100}}});
  const int64_t boxId = mio.Data().userPresentBoxList.at(0).id;
  const auto unknown = static_cast<ReceivingType>(9);
  EXPECT_EQ(mio.RefusalOf(PresentReceiveApiRequest{.receivingType = unknown, .userPresentBoxId = boxId}),
            "receivingType is not valid");
  EXPECT_EQ(mio.RefusalOf(PresentReceiveListApiRequest{.receivingType = unknown, .userPresentBoxIdList = {boxId}}),
            "receivingType is not valid");
  EXPECT_EQ(
      mio.Call(PresentReceiveListApiRequest{.receivingType = ReceivingType::Each, .userPresentBoxIdList = {boxId}})
          .rewardItemList.size(),
      1u);
}

TEST_F(Presents, ACoaxAsksThePartnerOnceAndAPresentOfTheItemEndsIt) {
  constexpr int64_t kCloverBox = 1;
  constexpr int64_t kBraids = 1008;  // In the clover box.
  const CoaxSendApiRequest ask{
      .targetUserGardenId = gardenId,
      .coaxType = CoaxType::Present,
      .itemGachaBoxSetList = {
          {.item = {.itemType = ItemType::AvatarEquipment, .itemId = kBraids}, .GachaBoxId = kCloverBox}}};
  const auto sent = mio.Call(ask);
  ASSERT_EQ(sent.userTimelineList.size(), 1u);
  EXPECT_EQ(sent.userTimelineList[0].timelineValue, 72);
  EXPECT_EQ(mio.RefusalOf(ask), "Already exists same coax");
  EXPECT_TRUE(mio.Call(CoaxGetApiRequest{.targetUserGardenId = gardenId}).userCoaxList.empty());
  const auto asked = ren.Call(CoaxGetApiRequest{.targetUserGardenId = gardenId}).userCoaxList;
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].shareUserId, mio.id());

  CoaxSendApiRequest notInBox = ask;
  notInBox.itemGachaBoxSetList[0].item.itemId = kTwinBuns;  // Of another box.
  EXPECT_EQ(mio.RefusalOf(notInBox), "Item not in the GachaBox");
  CoaxSendApiRequest ownGarden = ask;
  const auto gardens = mio.Data().userGardenList;
  ownGarden.targetUserGardenId = std::ranges::find(gardens, 0, &UserGardenInfo::shareUserId)->id;
  EXPECT_EQ(mio.RefusalOf(ownGarden), "userGarden is not heartPlot");
  // Another player's garden is not found, in the words the app explains.
  const auto rensGardens = ren.Data().userGardenList;
  const int64_t rensOwn = std::ranges::find(rensGardens, 0, &UserGardenInfo::shareUserId)->id;
  EXPECT_EQ(mio.RefusalOf(CoaxGetApiRequest{.targetUserGardenId = rensOwn}), "UserGarden not found");

  Give(ren, ItemType::AvatarEquipment, kBraids, 1);
  const auto given = ren.Call(PresentSendApiRequest{
      .targetUserId = mio.id(), .itemType = ItemType::AvatarEquipment, .itemId = kBraids, .num = 1});
  ASSERT_EQ(given.userTimelineList.size(), 2u);
  EXPECT_EQ(given.userTimelineList[1].timelineValue, 73);
  EXPECT_TRUE(ren.Call(CoaxGetApiRequest{.targetUserGardenId = gardenId}).userCoaxList.empty());

  mio.Call(ask);
  const auto again = ren.Call(CoaxGetApiRequest{.targetUserGardenId = gardenId}).userCoaxList;
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(mio.RefusalOf(CoaxDeleteApiRequest{.userCoaxIdList = {again[0].id}}), "UserGarden not found");
  ren.Call(CoaxDeleteApiRequest{.userCoaxIdList = {again[0].id}});
  EXPECT_TRUE(ren.Call(CoaxGetApiRequest{.targetUserGardenId = gardenId}).userCoaxList.empty());
}

}  // namespace
}  // namespace velmora
