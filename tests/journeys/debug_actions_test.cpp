#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "base/format.h"
#include "records/qen_env.h"
#include "tests/journeys/steps.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

// A debug user's menu: an entry that changes the server, one that opens a feature's dialog, one that flips a local
// flag and one whose tool is still to come, each from the overlay, with the menu usable after each.
TEST(DebugActions, EntriesReachTheServerTheDialogsAndTheDevice) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  const int64_t userId = mio.UserData().user->id;

  TapDebugMenuEntry(mio, "デバッグ機能", "VIP変更");
  mio.Type("common_input_dialog/inputField", "3");
  mio.Tap("common_input_dialog/okButton");
  mio.WaitFor("=VIP3になりました");
  EXPECT_EQ(server.UserData(userId).userDetail->vipLevel, 3);
  EXPECT_EQ(mio.UserData().userDetail->vipLevel, 3);

  TapDebugMenuEntry(mio, "収穫バトル関連", "バトル 報酬受取り");
  mio.WaitFor("battle_reward_receive_dialog/challengedNumText");
  mio.Shot("debug_actions_battle_reward");
  mio.Tap("battle_reward_receive_dialog/closeButton");
  mio.WaitUntilGone("battle_reward_receive_dialog/challengedNumText");

  TapDebugMenuEntry(mio, "年齢認証", "年齢認証 切り替え");
  mio.WaitFor("=年齢認証済みステータスをTrueに切り替えました");
  mio.Tap("common_dialog/okButton");
  mio.Tap("~年齢認証 切り替え");
  mio.WaitFor("=年齢認証済みステータスをFalseに切り替えました");
  mio.Tap("common_dialog/okButton");

  // The measuring stand-in tells what it is.
  TapDebugMenuEntry(mio, "開発用テスト", "Analyticsの確認");
  mio.WaitFor("~ProjectId: local");
  mio.Shot("debug_actions_analytics");
  mio.Tap("common_dialog/okButton");
  mio.Tap("test_dialog/closeButton");
  mio.WaitUntilGone("test_dialog/panelContent");
  EXPECT_TRUE(mio.Sees("resetButton"));
}

int CropsOf(const UserDataInfo& data) {
  int crops = 0;
  for (const UserCropInfo& crop : data.userCropList) crops += crop.num;
  return crops;
}

bool IsDone(const UserDataInfo& data, int64_t taskId) {
  const auto task = std::ranges::find(data.userTaskList, taskId, &UserTaskInfo::taskId);
  return task != data.userTaskList.end() && task->completeTime > QenEnv::Epoch();
}

// The progress shortcuts: every task up to the rose arch done, and a crop planted and harvested five times over.
TEST(DebugActions, ProgressShortcutsMoveTheServerOnAndTheGardenFollows) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  const int64_t userId = mio.UserData().user->id;

  TapDebugMenuEntry(mio, "デバッグ機能", "タスクスキップ");
  mio.Type("common_input_dialog/inputField", "10030012");
  mio.Tap("common_input_dialog/okButton");
  mio.WaitFor("=庭をリロードします", 60);
  mio.Tap("common_dialog/okButton");
  mio.Advance(3);
  EXPECT_TRUE(mio.Sees("test_dialog/panelContent")) << "the menu stays open on its list once the garden has reloaded";
  EXPECT_TRUE(mio.Sees("~タスクスキップ"));
  EXPECT_TRUE(IsDone(server.UserData(userId), 10030012));
  EXPECT_TRUE(IsDone(mio.UserData(), 10030012));
  mio.Tap("test_dialog/closeButton");
  mio.WaitUntilGone("test_dialog/panelContent");

  const int before = CropsOf(server.UserData(userId));
  TapDebugMenuEntry(mio, "デバッグ機能", "作物連続収穫");
  mio.Type("common_input_dialog/inputField", "10130001");
  mio.Tap("common_input_dialog/okButton");
  mio.WaitFor("=何回作物を収穫しますか?");
  mio.Type("common_input_dialog/inputField", "5");
  mio.Tap("common_input_dialog/okButton");
  mio.WaitFor("=以下のアイテムをゲットしました！", 60);
  mio.Shot("debug_actions_repeated_harvest");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(2);
  const int after = CropsOf(server.UserData(userId));
  EXPECT_GE(after, before + 5);
  EXPECT_EQ(CropsOf(mio.UserData()), after);
}

// The account shortcuts: a new user by 0, a forced pair with a given partner made a couple on both sides, and the first
// account taken back over by its id, each followed by the restart from the title on the same server.
// The account switch keeps no setting but the key, the user and the download path: the title asks a registered user
// for the terms again.
void AgreeToTheTermsAgain(Player& player) {
  player.WaitFor("service_terms_dialog", 120);
  player.Tap("service_terms_dialog/agreementToggle");
  player.Tap("service_terms_dialog/okButton");
}

TEST(DebugActions, AccountsAreMadeSwitchedAndPairedFromTheMenu) {
  DevServer server{{.everyoneIsDebugUser = true}};
  const int64_t ren = server.NewUser("Ren", GenderType::Male).id();
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  const int64_t first = mio.UserData().user->id;

  TapDebugMenuEntry(mio, "デバッグ機能", "開発用アカウントハック");
  EXPECT_EQ(mio.TextOf("common_input_dialog/inputField"), std::to_string(first));
  mio.Type("common_input_dialog/inputField", "0");
  mio.Tap("common_input_dialog/okButton");
  mio.WaitFor("=ユーザーを新規作成します。");
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("=アプリを再起動します。", 60);
  mio.Tap("[OK]");
  mio.WaitFor("userRegistrationButton", 120);
  Register(mio, "あたらしい", "");
  DismissNotices(mio);
  const int64_t second = mio.UserData().user->id;
  EXPECT_NE(second, first);

  TapDebugMenuEntry(mio, "デバッグ機能", "userId指定強制マッチング");
  mio.Type("common_input_dialog/inputField", std::to_string(ren));
  mio.Tap("common_input_dialog/okButton");
  mio.WaitFor(Format("=新規カップル[{0}]を作成", ren), 60);
  mio.Tap("common_dialog/okButton");
  const auto gardens = mio.UserData().userGardenList;
  const auto shared = std::ranges::find(gardens, ren, &UserGardenInfo::shareUserId);
  ASSERT_NE(shared, gardens.end());

  TapDebugMenuEntry(mio, "デバッグ機能", "自動カップリング");
  mio.WaitFor("pairing_dialog/closeButton", 60);
  mio.Shot("debug_actions_couple");
  mio.Tap("pairing_dialog/closeButton");
  for (const int64_t id : {second, ren}) {
    const auto both = server.UserData(id, shared->id).userGardenList;
    const auto couple = std::ranges::find(both, shared->id, &UserGardenInfo::id);
    ASSERT_NE(couple, both.end());
    EXPECT_TRUE(couple->isCouple) << id;
  }

  TapDebugMenuEntry(mio, "デバッグ機能", "開発用アカウントハック");
  mio.Type("common_input_dialog/inputField", std::to_string(first));
  mio.Tap("common_input_dialog/okButton");
  mio.WaitFor(Format("=ユーザーID【{0}】を使用します。", first));
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("=アプリを再起動します。", 60);
  mio.Tap("[OK]");
  AgreeToTheTermsAgain(mio);
  EnterGarden(mio);
  EXPECT_EQ(mio.UserData().user->id, first);
  EXPECT_EQ(mio.UserData().userDetail->name, "みお");
}

// Closes whatever the entry left open above the menu, the way out first, until only the menu or the garden is left.
void CloseAllButTheMenu(Player& player) {
  for (int closed = 0; closed < 12; ++closed) {
    player.Advance(1);
    std::optional<std::string> way;
    for (const Sighting& seen : player.Look()) {
      const bool isOurs = seen.view.empty() || seen.view == "test_dialog" || seen.view.starts_with("debug_") ||
                          seen.view == "garden_ui";
      if (isOurs || !seen.isReachable || !seen.takesTaps) continue;
      if (seen.name == "closeButton" || seen.name == "backButton") {
        way = seen.view + "/" + seen.name;
        break;
      }
      if ((seen.name == "okButton" || seen.name == "nextButton") && !way) way = seen.view + "/" + seen.name;
    }
    if (!way) return;
    player.Tap(*way);
  }
}

// Every entry of the dialog category that opens a feature's dialog with made-up data: each opens, can be left, and
// leaves the menu usable, with nothing blocking.
TEST(DebugActions, TheDialogEntriesOpenAndLeaveTheMenuUsable) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  for (const char* entry :
       {"動物発見ダイアログ", "おねがい依頼ダイアログテスト", "おねだり達成ダイアログテスト",
        "おねがい一覧（無）ダイアログテスト", "ダイアログテンプレート", "商品入荷 ダイアログ テスト",
        "アイテムボックスダイアログ動作テスト", "VIPUPダイアログを開く", "アイテム詳細ダイアログを開く",
        "デイリーログインボーナステスト", "スペシャルデイリーログインボーナステスト", "カップル成立報酬ダイアログ",
        "お礼ダイアログ直接表示", "もらったいいねダイアログ表示", "マッチング条件ダイアログ", "Json変換テスト"}) {
    SCOPED_TRACE(entry);
    TapDebugMenuEntry(mio, entry == std::string_view("Json変換テスト") ? "開発用テスト" : "ダイアログ", entry);
    mio.Advance(2);
    CloseAllButTheMenu(mio);
    EXPECT_FALSE(mio.Sees("loading_view"));
  }
  // The award page test starts from a whole address on the server's own web site, which the page dialog loads.
  TapDebugMenuEntry(mio, "ダイアログ", "FashionContestAward");
  const std::string page = mio.TextOf("common_input_dialog/inputField");
  EXPECT_TRUE(page.starts_with("http")) << page;
  EXPECT_TRUE(page.ends_with("fashion-contest?award=1")) << page;
  mio.Tap("common_input_dialog/okButton");
  mio.WaitFor("fashion_contest_award_dialog/awardsPageButton");
  mio.Advance(2);
  mio.Shot("debug_actions_fashion_contest_award");
  mio.Tap("fashion_contest_award_dialog/closeButton");
  mio.WaitUntilGone("fashion_contest_award_dialog/awardsPageButton");
  mio.Tap("test_dialog/closeButton");
  mio.WaitUntilGone("test_dialog/panelContent");
  mio.Tap("resetButton");
  mio.WaitFor("test_dialog/panelContent");
}

}  // namespace
}  // namespace velmora
