// A buddy offer made in the chat and a wish sent from the coax window reach the partner's game by the server's word:
// the game that makes them publishes nothing of its own for them.
#include <gmock/gmock.h>

#include "features/chat/chat_window.h"
#include "features/coax/coax_send_dialog.h"
#include "master/constants/shop.h"
#include "prefs/develop.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

constexpr int64_t kBuddyOfferTask = 20040018;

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

}  // namespace
}  // namespace velmora
