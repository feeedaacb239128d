#include "avatar/avatar_thumbnail_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/unhandled_error.h"
#include "platform/device/sharing.h"
#include "prefs/user.h"
#include "rules/avatar.h"
#include "server/api/server_config.h"
#include "server/context/application_context.h"
#include "shell/debug/tools/debug_list_dialog.h"
#include "shell/debug/tools/debug_simple_hack_account_dialog.h"
#include "shell/debug/tools/test_dialog.h"
#include "shell/debug/tools/thumbnail_test_dialog.h"
#include "shell/start/simulated_garden_game_controller.h"
#include "tests/support/interface_test.h"
#include "tests/support/log_sink.h"
#include "ui/covers/dummy_canvas.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class DebugViews : public InterfaceTest {
 protected:
  size_t TilesShown() { return Look("test_icon_item/indexText").size(); }
};

TEST_F(DebugViews, TheMenuListsEveryCategoryAndACategorysEntries) {
  const auto answers = Record(TestDialogFactory::Create());
  Advance(0.4);
  EXPECT_EQ(TilesShown(), 22u);
  EXPECT_EQ(TextOf("test_dialog/reloadButton"), "ReloadMB");
  EXPECT_FALSE(Sees("backButton"));
  Shot("debug_menu_categories");

  Tap("=開発用テスト");
  EXPECT_EQ(TextOf("test_dialog/titleText"), "17 : 開発用テスト(Cでとじる)");
  EXPECT_TRUE(Sees("~Addressableテスト"));
  EXPECT_EQ(TextOf("~Addressableテスト"), "\nAddressableテスト");
  Shot("debug_menu_develop");

  Tap("backButton");
  EXPECT_EQ(TextOf("test_dialog/titleText"), "テスト(Cでとじる)");
  EXPECT_EQ(TilesShown(), 22u);

  // The garden's five rebuilds.
  Tap("=リロード");
  EXPECT_EQ(TilesShown(), 5u);

  Tap("test_dialog/closeButton");
  Advance(0.4);
  EXPECT_THAT(*answers, SizeIs(1));
  EXPECT_FALSE(Sees("test_dialog/panelContent"));
}

// The reload has no failure path of its own: a failed update is left to the app's unhandled errors, which log and
// report it, and the button stays on "loading".
TEST_F(DebugViews, AFailedMasterReloadIsReportedAsUnhandledAndKeepsTheButtonLoading) {
  AllowError("Unhandled error: ");
  auto heard = std::make_shared<std::vector<std::string>>();
  SetUnhandledErrorListener(
      [heard](std::string_view type, std::string_view, std::string_view) { heard->emplace_back(type); });
  TestDialogFactory::Create().Subscribe();
  Advance(0.4);
  Tap("test_dialog/reloadButton");
  for (int wait = 0; wait < 40 && heard->empty(); ++wait) Advance(0.25);
  SetUnhandledErrorListener({});
  EXPECT_THAT(*heard, ElementsAre("Exception"));
  EXPECT_EQ(TextOf("test_dialog/reloadButton"), "loading");
}

// The title's "(Cでとじる)" is the menu's own wording; the menu closes through its close button alone.
TEST_F(DebugViews, TheMenuClosesThroughItsCloseButtonAlone) {
  const auto answers = Record(TestDialogFactory::Create());
  Advance(0.4);
  Tap("=開発用テスト");
  EXPECT_THAT(TextOf("test_dialog/titleText"), testing::EndsWith("(Cでとじる)"));
  // Only the title, a text of its own, speaks of the key; the button promises none.
  EXPECT_EQ(TextOf("test_dialog/closeButton"), "とじる");
  PressKey("c");
  Advance(0.4);
  EXPECT_THAT(*answers, testing::IsEmpty());
  EXPECT_TRUE(Sees("test_dialog/panelContent"));

  Tap("test_dialog/closeButton");
  Advance(0.4);
  EXPECT_THAT(*answers, SizeIs(1));
}

TEST_F(DebugViews, TheDebugCategoryPutsTheTestAccountToolFirst) {
  TestDialogFactory::Create().Subscribe();
  Advance(0.4);
  Tap("=デバッグ機能");
  EXPECT_EQ(TextOf("=1-1"), "1-1");
  const auto first = Look("~アカウントハック2");
  const auto second = Look("~アイテムを選択して取得");
  ASSERT_THAT(first, SizeIs(1));
  ASSERT_THAT(second, SizeIs(1));
  EXPECT_LT(first.front().rect.Center().x, second.front().rect.Center().x);
}

TEST_F(DebugViews, ThePickListAnswersTheChosenRowOrNone) {
  const DebugListDialogRequest request{.title = "ユーザーを選択",
                                       .content = "",
                                       .itemDataSetList = {{.title = "Mio", .description = "1001", .id = 1001},
                                                           {.title = "Ren", .description = "1002", .id = 1002}}};
  const auto chosen = Record(DebugListDialogFactory::Create(request));
  Advance(0.4);
  EXPECT_FALSE(Sees("debug_list_dialog/contentText"));
  Type("searchField", "Ren");
  Tap("searchButton");
  EXPECT_FALSE(Sees("=Mio"));
  Shot("debug_list_searched");
  Tap("button", "=Ren");
  Advance(0.4);
  ASSERT_THAT(*chosen, SizeIs(1));
  ASSERT_TRUE(chosen->front().selectedDebugListDataSet);
  EXPECT_EQ(chosen->front().selectedDebugListDataSet->id, 1002);

  const auto closed = Record(DebugListDialogFactory::Create(request));
  Advance(0.4);
  Tap("debug_list_dialog/closeButton");
  Advance(0.4);
  ASSERT_THAT(*closed, SizeIs(1));
  EXPECT_FALSE(closed->front().selectedDebugListDataSet);
}

// A search refills the list where it was scrolled to: the list's rows change, its place does not, save that a shorter
// list ends where its last row does.
TEST_F(DebugViews, ThePickListKeepsItsPlaceOverASearch) {
  DebugListDialogRequest request{.title = "ユーザーを選択"};
  for (int i = 0; i < 40; ++i) {
    request.itemDataSetList.push_back({.title = Format("User{0}", 1000 + i), .description = "", .id = 1000 + i});
  }
  DebugListDialogFactory::Create(request).Subscribe();
  Advance(0.4);
  Wheel("debug_list_dialog/list", -40);
  Advance(0.4);
  ASSERT_FALSE(Sees("=User1000"));
  Type("searchField", "User10");
  Tap("searchButton");
  Advance(0.4);
  EXPECT_FALSE(Sees("=User1000"));
  EXPECT_TRUE(Sees("=User1039"));
  Shot("debug_list_searched_in_place");

  Type("searchField", "User1039");
  Tap("searchButton");
  Advance(0.4);
  EXPECT_TRUE(Sees("=User1039"));
}

TEST_F(DebugViews, TheOverlayOpensTheMenuAboveHiddenTutorialsAndMovesWhenHeld) {
  LocalPrefsUtil::User::UserId.Set(123);
  UIManager::ShowDebugUI(true, true);
  Advance(1.2);
  EXPECT_EQ(TextOf("debugUserIdText"), Format("123\n{0}", ApplicationContext::currentUserGardenId()));
  EXPECT_THAT(TextOf("debugFPSText"), testing::StartsWith("FPS:"));
  // The ids are what the screens last handed on; the rate's read-outs leave them.
  LocalPrefsUtil::User::UserId.Set(124);
  Advance(1.2);
  EXPECT_EQ(TextOf("debugUserIdText"), Format("123\n{0}", ApplicationContext::currentUserGardenId()));
  UIManager::UpdateDebugUI();
  EXPECT_EQ(TextOf("debugUserIdText"), Format("124\n{0}", ApplicationContext::currentUserGardenId()));
  // A later sign-in refreshes the ids of the overlay there is, in any build.
  LocalPrefsUtil::User::UserId.Set(123);
  UIManager::ShowDebugUI(true, true);
  EXPECT_EQ(TextOf("debugUserIdText"), Format("123\n{0}", ApplicationContext::currentUserGardenId()));
  EXPECT_TRUE(UIManager::IsDebugMenuActive());
  Shot("debug_overlay");

  const int64_t gardenId = ApplicationContext::currentUserGardenId();
  Tap("debugUserIdButton");
  EXPECT_TRUE(ToastManager::ExistsSameMessage("userId:123をコピー") || Sees("=userId:123をコピー"));
  EXPECT_EQ(Clipboard::GetText(), Format("123\n{0}", gardenId));
  // A plain click: it copies at once, with no press animation to wait for, and one right after another copies too.
  const Button idText(UIManager::DebugParent().Find("debugUserIdButton"));
  for (const int64_t userId : {124, 125}) {
    LocalPrefsUtil::User::UserId.Set(userId);
    UIManager::UpdateDebugUI();
    idText.Click();
    EXPECT_EQ(Clipboard::GetText(), Format("{0}\n{1}", userId, gardenId));
  }
  LocalPrefsUtil::User::UserId.Set(123);
  UIManager::UpdateDebugUI();

  const Vec2 before = Look("resetButton").front().rect.Center();
  const Vec2 logBefore = Look("consoleButton").at(0).rect.Center();
  const auto hold = [&] {
    LongPress("resetButton", 0.5);
    Advance(0.6);
    // The press may also count as a tap, which opens the menu.
    if (Sees("test_dialog/closeButton")) Tap("test_dialog/closeButton");
    return Look("resetButton").front().rect.Center();
  };
  // The canvas counts up: a hold moves it up by 240, the next one down again.
  for (const float rise : {240.f, 0.f}) {
    const Vec2 after = hold();
    EXPECT_NEAR(after.x, before.x, 1) << rise;
    EXPECT_NEAR(after.y - before.y, rise, 1);
    EXPECT_NEAR(Look("consoleButton").at(0).rect.Center().y - logBefore.y, rise, 1) << "the log's button follows";
  }

  Tap("resetButton");
  EXPECT_TRUE(Sees("test_dialog/panelContent"));
  EXPECT_FALSE(UIManager::TutorialParent().IsActive());
  Tap("test_dialog/closeButton");
  Advance(0.4);
  EXPECT_TRUE(UIManager::TutorialParent().IsActive());

  UIManager::ShowDebugUI(false, false);
  Advance(0.1);
  EXPECT_FALSE(Sees("resetButton"));
  EXPECT_FALSE(UIManager::IsDebugMenuActive());
}

TEST_F(DebugViews, TheDevelopersDialogsLogWhichButtonClosedThem) {
  const struct {
    std::function<void()> open;
    std::string button;
    std::string line;
  } cases[] = {
      {[] { TemplateDialogFactory::Create().Subscribe(); }, "template_dialog/okButton", "OK"},
      {[] { TemplateDialogFactory::Create().Subscribe(); }, "template_dialog/closeButton", "Close"},
      {[] { DebugSimpleHackAccountDialogFactory::Create({}).Subscribe(); },
       "debug_simple_hack_account_dialog/closeButton", "Close"},
  };
  for (const auto& [open, button, line] : cases) {
    std::vector<std::string> lines;
    {
      const ScopedLogSink reading([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
      open();
      Advance(0.4);
      Tap(button);
      Advance(0.5);
    }
    EXPECT_THAT(lines, testing::Contains(line)) << button;
    EXPECT_FALSE(Sees(button)) << button;
  }
}

// The thumbnail test shows the player's whole figure; closed before it has come, the thumbnail is still made and kept.
TEST_F(DebugViews, TheThumbnailTestShowsTheFigureAndItIsKeptWhenClosedEarly) {
  ServerConfig::Current().thumbnailLocationRoot = "http://127.0.0.1:1/";
  UserAvatarInfo avatar{AvatarUtil::CreateDefaultOutfit(GenderType::Female)};
  avatar.userId = 12;
  ApplicationContext::UserData().userAvatar = avatar;
  const std::string key = AvatarThumbnailManager::GetUserThumbnailUniqueKey(avatar);

  ThumbnailTestDialogFactory::Create({}).Subscribe();
  UIManager::CloseDialog(true);
  Advance(1);
  EXPECT_TRUE(AvatarThumbnailManager::GetFromCache("default", key)) << "the thumbnail went with the dialog";

  ThumbnailTestDialogFactory::Create({}).Subscribe();
  Advance(0.5);
  EXPECT_FALSE(Look("thumbnail_test_dialog/thumbnailImage").at(0).picture.empty());
}

// The simulated garden is entered under its own cover: none, or the cover of another scene, fails the activation.
TEST_F(DebugViews, TheSimulatedGardenRefusesAMissingOrAnotherScenesCover) {
  const auto record = std::make_shared<const UserDataInfo>(ApplicationContext::UserData());
  const std::shared_ptr<DummyCanvas> covers[] = {nullptr, UIManager::CreateContent<DummyGardenCanvas>(),
                                                 UIManager::CreateContent<DummyBattleCanvas>()};
  for (const auto& cover : covers) {
    const auto controller = std::make_shared<SimulatedGardenGameController>();
    bool isRefused = false;
    controller->Activate({.dummyCanvas = cover, .userData = record})
        .Subscribe([](Unit) {}, [&](std::exception_ptr) { isRefused = true; });
    Advance(0.1);
    EXPECT_TRUE(isRefused) << (cover ? cover->widget().Name() : "no cover");
    EXPECT_FALSE(Sees("simulated_garden_window/backButton"));
  }
}

// The template dialog names its button in the log as it answers, once it has closed.
TEST_F(DebugViews, TheTemplateDialogLogsItsButtonAfterClosing) {
  for (const std::string button : {"okButton", "closeButton"}) {
    std::vector<std::string> events;
    {
      const ScopedLogSink reading([&](LogLevel, std::string_view text) {
        events.push_back(std::string(text) + (UIManager::CurrentDialog() ? " while open" : ""));
      });
      TemplateDialogFactory::Create().Subscribe([&](Unit) { events.push_back("answer"); });
      Advance(0.4);
      Tap("template_dialog/" + button);
      Advance(0.5);
    }
    const std::string line = button == "okButton" ? "OK" : "Close";
    EXPECT_THAT(events, testing::ElementsAre(line, "answer")) << button;
  }
}

}  // namespace
}  // namespace velmora
