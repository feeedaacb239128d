// A developer taps through entries of the debug menu of three kinds: one that asks the server, one that opens a
// feature's dialog and one that changes what the app holds, and sees each take effect.
#include <gmock/gmock.h>

#include "tests/journeys/steps.h"
#include "tests/support/broker.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

void Enter(Player& player, const std::string& text) {
  player.WaitFor("common_input_dialog/inputField");
  player.Type("common_input_dialog/inputField", text);
  player.Tap("common_input_dialog/okButton");
}

TEST(DebugMenuEntries, EntriesReachTheServerTheFeaturesAndTheAppsOwnState) {
  TestBroker broker;
  DevServer server{{.broker = &broker, .everyoneIsDebugUser = true}};
  const int64_t ren = server.NewUser("Ren", GenderType::Male).id();
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  const int64_t mioId = mio.UserData().user->id;

  // A server action: the invitation that brought this account, made by hand. Refused once, it offers the common
  // retry, and the server holds nothing until the call goes through.
  server.RefuseNext("develop/inviteComplete", "Server busy");
  mio.AllowError("Server busy");
  TapDebugMenuEntry(mio, "招待機能関連", "招待されたユーザーに変更");
  Enter(mio, std::to_string(ren));
  Enter(mio, "1");
  mio.WaitFor("~以下の内容で招待を受けた事にします");
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("=再接続");
  mio.Shot("debug_actions_refused");
  EXPECT_TRUE(server.UserData(ren).userInviteList.empty());
  mio.Tap("=再接続");
  mio.WaitFor("~招待情報を登録しました！");
  mio.Shot("debug_actions_invited");
  mio.Tap("common_dialog/okButton");
  const auto invites = server.UserData(ren).userInviteList;
  ASSERT_EQ(std::ssize(invites), 1);
  EXPECT_EQ(invites.begin()->invitedUserId, mioId);

  // A feature's dialog, opened above the menu, which is still there when it closes.
  TapDebugMenuEntry(mio, "年齢認証", "年齢認証ダイアログ表示");
  mio.WaitFor("age_verification_dialog/closeButton");
  mio.Shot("debug_actions_age_verification");
  mio.Tap("age_verification_dialog/closeButton");
  mio.WaitUntilGone("age_verification_dialog/closeButton");
  EXPECT_TRUE(mio.Sees("test_dialog/panelContent"));

  // The app's own state: the mines it holds give way to six test mines, and nothing is sent.
  TapDebugMenuEntry(mio, "通知テスト", "採掘ローカルプッシュ通知テスト");
  mio.Advance(0.5);
  std::vector<int64_t> materials;
  for (const UserMineInfo& mine : mio.UserData().userMineList) materials.push_back(mine.materialId);
  EXPECT_EQ(materials, (std::vector<int64_t>{1, 2, 0, 4, 0, 0}));

  // The real-time channel: the server's test message comes back as a toast, ten seconds after the tap.
  TapDebugMenuEntry(mio, "開発用テスト", "MQサーバー接続テスト");
  mio.WaitFor("common_dialog/okButton");
  mio.Tap("common_dialog/okButton");
  mio.Tap("test_dialog/closeButton");
  mio.WaitFor("~Hello, I'm MQMessage", 20);
  mio.Shot("debug_actions_echo_toast");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Skipped back to the sentence before the birthday, the start-up tutorial plays on from there when replayed, in
// sight, and leaves the garden answering taps.
TEST(DebugMenuEntries, ATutorialSkippedBackPlaysOnFromThereWhenReplayed) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);

  TapDebugMenuEntry(mio, "デバッグ機能", "チュートリアルスキップ");
  Enter(mio, "11000017");
  mio.WaitFor("=チュートリアルをスキップしました");
  mio.Tap("common_dialog/okButton");

  TapDebugMenuEntry(mio, "演出再生テスト", "チュートリアル再生テスト");
  mio.WaitFor("tutorial_screen/tutorialBalloon");
  mio.Advance(0.6);
  mio.Tap("tutorial_screen/tutorialBalloon");
  EXPECT_THAT(mio.TextOf("tutorial_screen/text"), testing::HasSubstr("誕生日を教えてね"));
  EXPECT_FALSE(mio.Sees("test_dialog/panelContent"));
  mio.Shot("debug_actions_tutorial_replayed");
  WalkThroughTutorial(mio);
  EXPECT_FALSE(mio.Sees("tutorial_screen"));
  mio.Tap("questButton");
  mio.WaitFor("quest_dialog");

  // The categories of the play type are reported lowest first; the server has cleared the first already, which is no
  // error, and the rest are not sent.
  const size_t before = server.Requests("tutorial/step").size();
  mio.Tap("quest_dialog/closeButton");
  TapDebugMenuEntry(mio, "デバッグ機能", "サーバーチュートリアルクリア");
  mio.Advance(2);
  EXPECT_EQ(server.Requests("tutorial/step").size(), before + 1);
  EXPECT_TRUE(mio.Sees("test_dialog/panelContent"));
}

}  // namespace
}  // namespace velmora
