/*
 * Plays a developer at the debug overlay and its menu, and checks that what the tools do arrives
 * where it should. The tests build their own DevServer and one Player or more, sign up through
 * Register or the registration dialog, clear the notices and only then look at the garden's
 * overlay or open the menu. Effects on an account are read from two places: mio.UserData() is what
 * the app holds and server.UserData(id) what the server stores, and several tests require the two
 * to agree. Small helpers above the tests count seeds, compare rectangles and look up finished
 * tasks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/format.h"
#include "master/enums/item.h"
#include "records/qen_env.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

// A seed with no entry in the list counts as 0, so a before-and-after comparison also works for a
// seed the user did not hold at first.
int SeedsOf(const UserDataInfo& data, int64_t seedId) {
  for (const UserSeedInfo& seed : data.userSeedList) {
    if (seed.seedId == seedId) return seed.num;
  }
  return 0;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a from
// x 0 to 100 and b starting at x 100, b.x < a.x + a.width is 100 < 100, which is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The server keeps its default options here, unlike in the other tests, which set
// everyoneIsDebugUser.
TEST(DeveloperTools, OnlyDebugUsersGetTheOverlay) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  DismissNotices(mio);
  EXPECT_FALSE(mio.Sees("resetButton"));
  EXPECT_FALSE(mio.Sees("consoleButton"));
}

// The title's dialogs stand where the overlay stands in the garden: over sign-up it keeps to the sky above them, and
// over the garden to its gap on the left. Japanese asks for one consent, the others for three and a country.
TEST(DeveloperTools, TheOverlayLeavesSignUpToThePlayer) {
  DevServer server{{.everyoneIsDebugUser = true}};
  // An empty country goes to FillInRegistration for Japanese. The elements must all have the same
  // pair type, or the braced list does not compile.
  for (const auto& [language, country] :
       {std::pair("ja", ""), std::pair("en", "=USA"), std::pair("ko", "=USA"), std::pair("zh-TW", "=USA")}) {
    SCOPED_TRACE(language);
    Player mio(server, {.language = language});
    mio.WaitFor("userRegistrationButton", 120);
    // Measured before the registration dialog opens, and kept to compare with the overlay's height
    // on the screen once the garden is entered.
    const Rect onTitle = mio.Look("resetButton").at(0).rect;
    FillInRegistration(mio, "Mio", country);
    mio.Shot(Format("developer_overlay_sign_up_{0}", language));
    // The close button is compared on its own as well, which covers any part of it that reaches
    // beyond the frame's rectangle.
    for (const char* part : {"user_registration_dialog/dialogFrame", "user_registration_dialog/closeButton"}) {
      const Rect dialog = mio.Look(part).at(0).rect;
      for (const char* button : {"resetButton", "consoleButton"}) {
        EXPECT_FALSE(Overlap(dialog, mio.Look(button).at(0).rect)) << button << " over " << part;
      }
    }
    // Sent only now, because the dialog has to stay open, filled in, while the rectangles are
    // compared.
    mio.Tap("user_registration_dialog/okButton");
    EnterGarden(mio);
    DismissNotices(mio);
    EXPECT_NE(mio.Look("resetButton").at(0).rect.y, onTitle.y) << "the garden has its own place for it";
    mio.Shot(Format("developer_overlay_garden_{0}", language));
  }
}

TEST(DeveloperTools, TheMenuReloadsTheMasterDataAndGrantsChosenItems) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  const UserDataInfo data = mio.UserData();
  const int64_t userId = data.user->id;
  // The overlay's label is the user id, a line break and the id of the first garden in the list.
  EXPECT_EQ(mio.TextOf("debugUserIdText"), Format("{0}\n{1}", userId, data.userGardenList.front().id));
  mio.Shot("developer_overlay_garden");

  mio.Tap("resetButton");
  mio.WaitFor("test_dialog/panelContent");
  // The number of entries on the menu's first list; adding or removing one there means changing
  // this count.
  EXPECT_EQ(mio.Look("test_icon_item/indexText").size(), 22u);
  mio.Tap("reloadButton");
  mio.WaitFor("=ReloadMB_【更新なし】");

  mio.Tap("=デバッグ機能");
  mio.Tap("~アイテムを選択して取得");
  mio.WaitFor("debug_increase_select_item_dialog/infiniteScroll");
  // These two taps narrow the list to seeds, so the ids read from the rows below can be handed to
  // SeedsOf.
  mio.Tap("=資産");
  mio.Tap("=種");
  const auto rows = mio.Look("debug_increase_select_item_scroll_item/idText");
  // Fatal, because the next lines index the first two rows.
  ASSERT_GE(rows.size(), 2u);
  // The ids are taken from the screen rather than written into the test, so it does not depend on
  // which seeds the master data lists first.
  const int64_t first = std::stoll(rows[0].text);
  const int64_t second = std::stoll(rows[1].text);
  // Read before the grant, since a new account may already own some of these seeds; the checks
  // below look for a rise of 5, not a total of 5.
  const int before[] = {SeedsOf(server.UserData(userId), first), SeedsOf(server.UserData(userId), second)};
  mio.Tap("selectToggle", "=" + rows[0].text);
  mio.Tap("selectToggle", "=" + rows[1].text);
  mio.Type("numInputField", "5");
  mio.Tap("addButton");
  mio.WaitFor("~下記アイテムを5個追加しました");
  mio.Shot("developer_item_grant_done");
  mio.Tap("common_dialog/okButton");

  EXPECT_EQ(SeedsOf(server.UserData(userId), first), before[0] + 5);
  EXPECT_EQ(SeedsOf(server.UserData(userId), second), before[1] + 5);
  // The app's own copy has to show the grant without a restart, measured against the counts the
  // server gave before it.
  EXPECT_EQ(SeedsOf(mio.UserData(), first), before[0] + 5);
  EXPECT_EQ(SeedsOf(mio.UserData(), second), before[1] + 5);

  mio.Tap("debug_increase_select_item_dialog/closeButton");
  mio.Tap("test_dialog/closeButton");
  mio.WaitUntilGone("test_dialog/panelContent");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(DeveloperTools, TheSimulatedGardenLeavesTheRealDataAsTheServerHasIt) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  const int64_t userId = mio.UserData().user->id;

  TapDebugMenuEntry(mio, "開発用テスト", "シミューレ―ション庭シーンへの遷移");
  mio.WaitFor("simulated_garden_window/backButton");
  EXPECT_FALSE(mio.Sees("test_dialog/panelContent"));
  // Sends the app to the background and back while the simulated garden is up, and gives whatever
  // that sets off two seconds to happen before the way back is taken.
  mio.Raise("pause");
  mio.Raise("resume");
  mio.Advance(2);
  mio.Shot("developer_simulated_garden");

  mio.Tap("simulated_garden_window/backButton");
  mio.WaitFor("garden_ui");
  mio.Advance(3);
  EXPECT_FALSE(mio.Sees("tap_to_start_button"));
  // Both copies are read after the return. Coins, the number of seed entries and the worn top
  // serve as samples; the amounts of the single seeds are not compared.
  const UserDataInfo held = mio.UserData();
  const UserDataInfo stored = server.UserData(userId);
  EXPECT_EQ(ItemUtil::GetPossessionNum(held, PropertyType::Coin),
            ItemUtil::GetPossessionNum(stored, PropertyType::Coin));
  EXPECT_EQ(held.userSeedList.size(), stored.userSeedList.size());
  EXPECT_EQ(held.userAvatar->topsId, stored.userAvatar->topsId);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Taps at random through the developer tools, as a developer trying them all would, and always finds a way on.
TEST(DeveloperTools, RandomTapsThroughTheMenuNeverCrashOrStick) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  // The tools that are still to come say so, which is logged.
  mio.AllowError("Not built yet");
  // The fixed seed gives the same sequence of draws on each run, so a failure can be repeated as
  // long as the screens offer the same controls in the same order.
  std::mt19937 random(7);
  // Stops at the first failure, so the shot after the loop shows the screen it happened on.
  // Reopening the menu and waiting also use up one of the 120 actions.
  for (int action = 0; action < 120 && !testing::Test::HasFailure(); ++action) {
    // With the menu closed and the overlay in sight, the menu is opened again, which keeps the
    // taps on the tools instead of the garden.
    if (!mio.Sees("test_dialog/panelContent") && mio.Sees("resetButton")) {
      mio.Tap("resetButton");
      continue;
    }
    std::vector<Sighting> controls = mio.Look();
    std::erase_if(controls, [](const Sighting& seen) {
      // Wiping the stored settings or the account, ending the app and logging errors on purpose are a developer's
      // choices, not random ones.
      static constexpr std::string_view kDeliberate[] = {"強制クラッシュ",   "全削除",         "ログの出力",
                                                         "アカウントハック", "タイトルに戻る", "利用規約情報クリア",
                                                         "リセット"};
      // The texts are matched as parts: "アカウントハック" rules out both "開発用アカウントハック" and "アカウントハック2".
      // Controls outside any view are dropped too.
      return !seen.takesTaps || !seen.isReachable || seen.view.empty() || seen.name == "deleteButton" ||
             std::ranges::any_of(kDeliberate,
                                 [&](std::string_view part) { return seen.text.find(part) != std::string::npos; });
    });
    // Nothing may be tappable for a moment, as during a transition. Skipping the turn also keeps
    // the remainder below from dividing by zero.
    if (controls.empty()) {
      mio.Advance(1);
      continue;
    }
    // The remainder turns a draw into an index: with 10 controls, a draw of 23 picks number 3.
    const Sighting& chosen = controls[random() % controls.size()];
    // Tapped by position, since several controls on a screen can share a name.
    mio.Tap(At(chosen.rect.Center()));
  }
  mio.Shot("developer_random_taps");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Needs a signed-in debug user in the garden. It is called again after a restart, because the
// viewer and its search are gone by then.
void OpenStoredSettings(Player& player, const std::string& search) {
  TapDebugMenuEntry(player, "開発用テスト", "LocalPrefs閲覧ダイアログ");
  player.Type("local_prefs_dialog/searchField", search);
  player.Tap("local_prefs_dialog/searchButton");
}

// A stored integer edited in the viewer is still an integer after a restart; a decimal turns it into a float, and a
// deleted key is gone.
TEST(DeveloperTools, TheSettingsViewerEditsAStoredNumberInItsOwnKind) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  const std::string key = "~config/enableVibration";

  OpenStoredSettings(mio, "enableVibration");
  // The value stands on the last line of the row's text. Matching the line break with it makes the
  // comparison exact: a value of 11 would not end in "\n1".
  EXPECT_THAT(mio.TextOf(key), testing::EndsWith("\n1"));
  mio.Tap("button", key);
  mio.Type("inputField", "0");
  mio.Tap("=修正");
  EXPECT_THAT(mio.TextOf(key), testing::EndsWith("\n0"));
  mio.Shot("developer_settings_viewer");

  // Saved first, so that the 0 found after the restart comes from the stored settings.
  mio.SaveSettings();
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  OpenStoredSettings(mio, "enableVibration");
  EXPECT_THAT(mio.TextOf(key), testing::EndsWith("\n0"));
  mio.Tap("button", key);
  mio.Type("inputField", "2.5");
  mio.Tap("=修正");
  EXPECT_THAT(mio.TextOf(key), testing::EndsWith("\n2.5"));
  mio.Tap("deleteButton", key);
  EXPECT_FALSE(mio.Sees(key));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Being in the list is not enough: a task counts as done only when its completion time is later
// than the epoch. A task that is not listed is not done.
bool IsDone(const UserDataInfo& data, int64_t taskId) {
  const auto task = std::ranges::find(data.userTaskList, taskId, &UserTaskInfo::taskId);
  return task != data.userTaskList.end() && task->completeTime > QenEnv::Epoch();
}

TEST(DeveloperTools, TheTestAccountToolMakesACoupleAccountAndTakesTheOldOneBack) {
  DevServer server{{.everyoneIsDebugUser = true}};
  const int64_t ren = server.NewUser("Ren", GenderType::Male).id();
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  const int64_t oldId = mio.UserData().user->id;

  mio.Tap("resetButton");
  mio.WaitFor("test_dialog/panelContent");
  mio.Tap("=デバッグ機能");
  mio.Tap("~アカウントハック2");
  mio.WaitFor("debug_simple_hack_account_dialog/okButton");
  mio.Type("forceMatchingIdInputText", std::to_string(ren));
  mio.Tap("=カップル");
  // Scrolls the options down to the two task fields filled in next.
  mio.Wheel("debug_simple_hack_account_dialog/infiniteScroll", -30);
  mio.Type("skipUserTaskIdInputText", "10010005");
  mio.Type("skipShareUserTaskidInputText", "20010005");
  mio.Shot("developer_test_account_options");
  mio.Tap("debug_simple_hack_account_dialog/okButton");
  mio.WaitFor("=カップル成立", 120);
  mio.Shot("developer_test_account_couple");
  // The new account's registration hands straight on to the pairing: the answers already carry what it reads.
  const std::vector<LoggedRequest> requests = server.Requests();
  // The log is searched for the first forced pairing, which serves as the end of the stretch
  // examined below.
  const auto pairing = std::ranges::find(requests, "develop/pairOfferAndAccept", &LoggedRequest::path);
  ASSERT_NE(pairing, requests.end());
  // Searches backwards from the pairing for the nearest tutorial request. With that request at
  // position 4 and the pairing at 7, the search starts at 6 and stops at 4; base() then points to
  // 5, so the check below covers 5 and 6 and neither end.
  const auto registered =
      std::find_if(std::make_reverse_iterator(pairing), requests.rend(),
                   [](const LoggedRequest& request) { return request.path.starts_with("tutorial/"); });
  ASSERT_NE(registered, requests.rend());
  EXPECT_TRUE(std::none_of(registered.base(), pairing, [](const LoggedRequest& request) {
    return request.path == "user/data";
  })) << "no user data is asked for again between the registration and the pairing";
  mio.Tap("pairing_dialog/closeButton");
  mio.WaitFor("=アプリを再起動します。", 120);
  mio.Tap("[OK]");
  EnterGarden(mio);

  const UserDataInfo data = mio.UserData();
  const int64_t newId = data.user->id;
  EXPECT_NE(newId, oldId);
  const auto shared = std::ranges::find(data.userGardenList, ren, &UserGardenInfo::shareUserId);
  ASSERT_NE(shared, data.userGardenList.end());
  // Asked for twice: without a garden for the account's own tasks and coins, and with the shared
  // garden's id for the couple flag and the shared task.
  const UserDataInfo own = server.UserData(newId);
  const UserDataInfo pair = server.UserData(newId, shared->id);
  const auto couple = std::ranges::find(pair.userGardenList, shared->id, &UserGardenInfo::id);
  ASSERT_NE(couple, pair.userGardenList.end());
  EXPECT_TRUE(couple->isCouple);
  EXPECT_TRUE(IsDone(own, 10010005));
  EXPECT_TRUE(IsDone(pair, 20010005));
  // A lower bound, so coins the account gets in other ways do not matter.
  EXPECT_GE(ItemUtil::GetPossessionNum(own, PropertyType::Coin), 100'000'000);
  mio.Shot("developer_test_account_garden");

  // The old account is taken back over from the ranking's list.
  mio.Tap("resetButton");
  mio.WaitFor("test_dialog/panelContent");
  mio.Tap("=デバッグ機能");
  mio.Tap("~アカウントハック2");
  mio.WaitFor("debug_simple_hack_account_dialog/okButton");
  mio.Tap("=選択");
  mio.Tap("hackAccountListButton");
  // The slash after the id keeps it from matching a longer one that starts with the same digits:
  // "ID : 12 /" is not part of "ID : 123 /".
  mio.WaitFor(Format("~ID : {0} /", oldId));
  mio.Tap("scroll_item/=選択", Format("~ID : {0} /", oldId));
  // The chosen account's name shows that the choice has arrived in the dialog before it is
  // confirmed.
  mio.WaitFor("=アカウント名：みお");
  // The first run paired without this toggle being touched. Once it is flipped, the run is
  // expected to reach the restart message with no pairing dialog to close.
  mio.Tap("isPairingToggle");
  mio.Tap("debug_simple_hack_account_dialog/okButton");
  mio.WaitFor("=アプリを再起動します。", 120);
  mio.Tap("[OK]");
  EnterGarden(mio);
  EXPECT_EQ(mio.UserData().user->id, oldId);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A forced pairing that the server refuses with a reason of its own shows that reason, and the run goes on without the
// pair: the items and the restart still follow.
TEST(DeveloperTools, TheTestAccountToolGoesOnWhenTheForcedPairIsRefused) {
  DevServer server{{.everyoneIsDebugUser = true}};
  const int64_t ren = server.NewUser("Ren", GenderType::Male).id();
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  mio.AllowError("No enough Heartplot");
  // Set up before the tool starts, and with the same text as the allowed error above, since that
  // text is what gets logged.
  server.RefuseNext("develop/pairOfferAndAccept", "No enough Heartplot");
  TapDebugMenuEntry(mio, "デバッグ機能", "アカウントハック2");
  mio.WaitFor("debug_simple_hack_account_dialog/okButton");
  mio.Type("forceMatchingIdInputText", std::to_string(ren));
  mio.Tap("debug_simple_hack_account_dialog/okButton");
  // The reason stays up while the run goes on to its end.
  mio.WaitFor("[PAIR_ACCEPT_API_ERROR_REASON_2]", 120);
  mio.WaitFor("=アプリを再起動します。", 120);
  mio.Shot("developer_test_account_pair_refused");
  // The refusal's reason and the restart message may both be waiting for an OK. The limit of two
  // keeps a dialog that stays open from looping forever.
  for (int open = 0; open < 2 && mio.Sees("[OK]"); ++open) mio.Tap("[OK]");
  EnterGarden(mio);
  const UserDataInfo data = mio.UserData();
  // The refused pairing must not leave a garden shared with the partner behind.
  EXPECT_EQ(std::ranges::find(data.userGardenList, ren, &UserGardenInfo::shareUserId), data.userGardenList.end());
  EXPECT_GE(ItemUtil::GetPossessionNum(data, PropertyType::Coin), 100'000'000) << "the item step ran";
}

// The server refuses one request of the test-account run after another. The common error offers a retry, which
// carries the run on to its restart, or the title, which the stored account signs in from; either way nothing is left
// blocking and the app's data are the server's.
TEST(DeveloperTools, TheTestAccountToolSurvivesARefusalAtEachStep) {
  DevServer server{{.everyoneIsDebugUser = true}};
  Player mio(server, {.language = "ja"});
  Register(mio, "みお", "");
  DismissNotices(mio);
  // Each refusal is logged.
  mio.AllowError("テストのための拒否");
  // The request to refuse, and whether the run is then carried on by the retry or given up for the
  // title.
  const struct {
    const char* path;
    bool retries;
  } steps[] = {{"init/user", false}, {"tutorial/register", true}, {"develop/increaseItem", true}};
  for (const auto& [path, retries] : steps) {
    SCOPED_TRACE(path);
    // Read anew in each round, because a retried run ends on another account: starting on A, the
    // refused init/user leaves A, the retried tutorial/register leads to B and the retried
    // develop/increaseItem to C.
    const int64_t before = mio.UserData().user->id;
    server.RefuseNext(path, "テストのための拒否");
    TapDebugMenuEntry(mio, "デバッグ機能", "アカウントハック2");
    mio.WaitFor("debug_simple_hack_account_dialog/okButton");
    mio.Tap("debug_simple_hack_account_dialog/okButton");
    mio.WaitFor("~エラー", 120);
    std::string shot = Format("developer_test_account_refused_{0}", path);
    // The path's slash would read as a folder in the shot's name, so "init/user" becomes
    // "init_user".
    std::ranges::replace(shot, '/', '_');
    mio.Shot(shot);
    if (retries) {
      mio.Tap("=再接続");
      mio.WaitFor("=アプリを再起動します。", 120);
      mio.Tap("[OK]");
    } else {
      mio.Tap("=タイトルへ");
    }
    EnterGarden(mio);
    DismissNotices(mio);
    const UserDataInfo held = mio.UserData();
    // A new id proves that the retry finished the run; the same id proves that giving up kept the
    // account signed in before.
    if (retries) {
      EXPECT_NE(held.user->id, before);
    } else {
      EXPECT_EQ(held.user->id, before);
    }
    const UserDataInfo stored = server.UserData(held.user->id);
    EXPECT_EQ(ItemUtil::GetPossessionNum(held, PropertyType::Coin),
              ItemUtil::GetPossessionNum(stored, PropertyType::Coin));
    EXPECT_EQ(held.userSeedList.size(), stored.userSeedList.size());
    // The next round opens the menu from this button, so it has to be back in sight.
    EXPECT_TRUE(mio.Sees("resetButton"));
  }
}

}  // namespace
}  // namespace velmora
