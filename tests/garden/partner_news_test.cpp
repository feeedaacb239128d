// A buddy offer made in the chat, its answer, a wish sent from the coax window and a present given from the present
// list reach the partner's game by the server's word: the game that makes them publishes nothing of its own for them.
#include <gmock/gmock.h>

#include "features/chat/chat_window.h"
#include "features/coax/coax_send_dialog.h"
#include "features/present/present_dialog.h"
#include "master/constants/shop.h"
#include "prefs/develop.h"
#include "records/endpoints/buddy.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/garden/garden_test.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

constexpr int64_t kBuddyOfferTask = 20040018;
constexpr int64_t kTwinBuns = 1007;  // Hair that may be given, for 300 coins.

class PartnerNews : public GardenTest {
 protected:
  PartnerNews() : partner(Pair()) {
    EnterGarden();
    // The chat opens on the pair's lines, not on the question of their age.
    LocalPrefsUtil::Develop::AgeVerified.Set(true);
  }

  // What the game hands the broker, or would, from now on.
  void PublishedFromNow() {
    auto lines = std::make_shared<std::vector<std::string>>();
    _sink.emplace([this, lines](LogLevel level, std::string_view line) {
      if (line.find("MQServer[") != std::string_view::npos) lines->emplace_back(line);
      _sink->PassOn(level, line);
    });
    _published = lines;
  }
  std::vector<std::string> Published() const { return _published ? *_published : std::vector<std::string>{}; }

  ApiUser partner;

 private:
  std::optional<ScopedLogSink> _sink;
  std::shared_ptr<std::vector<std::string>> _published;
};

TEST_F(PartnerNews, ABuddyOfferFromTheChatPublishesNothing) {
  server.CompleteTask(ApplicationContext::userId(), kBuddyOfferTask, partner.currentGardenId);
  Run(APIConnection::GetUserInfo().AsUnit());
  ChatUIFactory::Create({.targetUserId = partner.id(),
                         .canBuddyOffer = true,
                         .shareUserName = "Ren",
                         .userTaskList = ApplicationContext::UserData().userTaskList})
      .Subscribe();
  Advance(2);
  Tap("menuButton");
  Tap("buddyOfferButton");
  PublishedFromNow();
  Tap("buddy_offer_dialog/okButton");
  WaitFor("[BUDDY_OFFERED]");
  Advance(2);
  EXPECT_EQ(server.Requests("buddy/offer").size(), 1u);
  EXPECT_THAT(Published(), testing::IsEmpty());
}

TEST_F(PartnerNews, AWishSentFromTheCoaxWindowPublishesNothing) {
  std::vector<GachaBoxInfo> boxes;
  Run(APIConnection::GachaGetGachaBoxList(false).Select([&boxes](const GachaGetGachaBoxListApiResponse& answer) {
    boxes = answer.gachaBoxList;
    return Unit{};
  }));
  const std::vector<UserTaskInfo> tasks{{.taskId = ConstCoax::OpenTaskId(), .completeTime = server.Now()}};
  CoaxSendDialogFactory::Create({.shareUserId = partner.id(), .gachaBoxList = boxes, .userTaskList = tasks})
      .Subscribe();
  Advance(1);
  Tap("avatar_parts_icon_item/iconButton");
  PublishedFromNow();
  Tap("coax_send_confirm_dialog/presentButton");
  WaitFor("[COMPLETE]");
  Advance(2);
  EXPECT_EQ(server.Requests("coax/send").size(), 1u);
  EXPECT_THAT(Published(), testing::IsEmpty());
}

TEST_F(PartnerNews, AnAnswerToABuddyOfferPublishesNothing) {
  server.CompleteTask(partner.id(), kBuddyOfferTask, partner.currentGardenId);
  const UserBuddyOfferInfo offer =
      partner.Call(BuddyOfferApiRequest{.shareUserId = ApplicationContext::userId()}).userBuddyOffer;
  Run(APIConnection::GetUserInfo().AsUnit());
  // The notice of the offer comes first.
  WaitFor("buddy_notification_dialog/okButton", 10);
  Tap("buddy_notification_dialog/okButton");
  WaitUntilGone("buddy_notification_dialog");
  ChatUIFactory::Create({.targetUserId = partner.id(),
                         .receivedUserBuddyOffer = offer,
                         .shareUserName = "Ren",
                         .userTaskList = ApplicationContext::UserData().userTaskList})
      .Subscribe();
  Advance(2);
  PublishedFromNow();
  Tap("buddy_offer_panel/okButton");
  Tap("[YES]");
  WaitFor("=" + Text("[BUDDY_OFFER_ACCEPT_CONTENT]", "Ren"));
  Advance(2);
  EXPECT_EQ(server.Requests("buddy/accept").size(), 1u);
  EXPECT_THAT(Published(), testing::IsEmpty());
}

// The rows name what may be given, not what it costs; the confirmation tells the price.
TEST_F(PartnerNews, APresentGivenFromTheListPublishesNothing) {
  server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 2},
                                              {.itemType = ItemType::Property, .itemId = 1, .num = 1000}});
  Run(APIConnection::GetUserInfo().AsUnit());
  PresentDialogFactory::Create(
      {.shareUserId = partner.id(), .targetUserGardenId = ApplicationContext::currentUserGardenId()})
      .Subscribe();
  Advance(1);
  ASSERT_TRUE(Sees("present_select_scroll_item/button"));
  EXPECT_FALSE(Sees("present_select_scroll_item/cost"));
  Shot("present_list_rows");
  PublishedFromNow();
  Tap("present_select_scroll_item/button");
  Tap("send_present_dialog/okButton");
  WaitFor("[SENT_PRESENT]");
  Advance(2);
  EXPECT_EQ(server.Requests("present/send").size(), 1u);
  EXPECT_THAT(Published(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
