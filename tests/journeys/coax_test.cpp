// Partners ask each other for equipment from the gacha boxes, from the chat.
#include "server/records/endpoints/coax.h"
#include "tests/journeys/steps.h"
#include "tests/support/broker.h"

namespace velmora {
namespace {

constexpr int64_t kMatchingTaskId = 10030012;
constexpr int64_t kCoaxOpenTaskId = 20030017;
constexpr auto kPairButton = "#gardenUIScriptPair1Button";

class CoaxJourney : public testing::Test {
 protected:
  CoaxJourney() {
    Register(mio, "Mio");
    Register(ren, "Ren");
    mioId = mio.UserData().user->id;
    renId = ren.UserData().user->id;
    for (const int64_t userId : {mioId, renId}) server.CompleteTask(userId, kMatchingTaskId);
    gardenId = server.Pair(mioId, renId);
    // Asking opens with a task of the shared garden.
    server.CompleteTask(mioId, kCoaxOpenTaskId, gardenId);
    for (Player* player : {&mio, &ren}) {
      player->Restart();
      EnterGarden(*player);
      player->Tap(kPairButton);
      player->WaitUntilGone("dummy_garden_canvas");
      if (player->Sees("private_question_box_dialog")) player->Tap("private_question_box_dialog/closeButton");
      DismissNotices(*player);
    }
  }

  static void OpenChat(Player& player, const std::string& partnerName) {
    player.Tap("chatTab");
    player.WaitFor("timeline_window");
    player.Advance(2);
    if (player.Sees("pair_withdraw_confirm_dialog")) player.Tap("pair_withdraw_confirm_dialog/closeButton");
    player.Tap("=" + partnerName);
    player.WaitFor("chat_window");
    player.Advance(1);
  }

  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio{server};
  Player ren{server};
  int64_t mioId = 0;
  int64_t renId = 0;
  int64_t gardenId = 0;
};

TEST_F(CoaxJourney, AWishSentFromTheChatIsStoredForThePartnerAndShownInTheChat) {
  OpenChat(mio, "Ren");
  mio.Tap("menuButton");
  mio.Tap("coaxSendButton");
  mio.WaitFor("coax_send_dialog");
  mio.Advance(1);
  mio.Shot("coax_send");
  mio.Tap("avatar_parts_icon_item/iconButton");
  mio.WaitFor("coax_send_confirm_dialog");
  mio.Shot("coax_send_confirm");
  mio.Tap("coax_send_confirm_dialog/presentButton");
  mio.WaitFor("=You asked Ren for it.");
  mio.Tap("common_dialog/okButton");
  mio.Advance(0.5);
  mio.Tap("coax_send_dialog/closeButton");
  mio.WaitUntilGone("coax_send_dialog");

  const auto stored = server.CallAs(renId, CoaxGetApiRequest{.targetUserGardenId = gardenId}).userCoaxList;
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].coaxType, CoaxType::Present);
  EXPECT_EQ(stored[0].shareUserId, mioId);
  EXPECT_TRUE(mio.Sees("chat_present_receive_scroll_item"));
}

}  // namespace
}  // namespace velmora
