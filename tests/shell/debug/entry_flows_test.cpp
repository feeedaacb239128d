/*
 * Runs entries of the debug menu by label and checks what they leave behind: dialogs on screen,
 * stored settings or changed user data. Run gathers the registered sets and calls the entry's
 * action directly, so the menu itself need not be open, and Answer fills in the input dialog an
 * entry has opened. The tests prepare the shared state in ApplicationContext::UserData() and
 * LocalPrefsUtil before running an entry, since the entries work on that same state. Time is moved
 * on with Advance between steps, so that dialogs can open and close before they are looked at.
 */
#include <gmock/gmock.h>

#include "prefs/chat.h"
#include "prefs/keys.h"
#include "prefs/stackable_dialog.h"
#include "prefs/tutorial.h"
#include "server/context/application_context.h"
#include "shell/debug/tools/debug_menu.h"
#include "tests/support/interface_test.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The label is the only handle a test has on an entry, so renaming an entry means changing it here
// too.
class EntryFlows : public InterfaceTest {
 protected:
  // Runs the first gathered entry of the label, as a tap in the menu does.
  static void Run(std::string_view label) {
    for (const auto& entry : TestActionDataSet().GetActionDataSetListFromSubClasses()) {
      // An entry without a label matches nothing. Where sets share a label, the one registered
      // first is run.
      if (entry->key == label) {
        entry->action();
        return;
      }
    }
    // FAIL returns from Run alone, so the calling test goes on; it also requires Run to return
    // void.
    FAIL() << "No entry " << label;
  }

  // The first wait lets the input dialog open, the second lets it close and the entry carry on, so
  // calls can follow one another for entries that ask twice.
  void Answer(const std::string& input) {
    Advance(0.4);
    Type("common_input_dialog/inputField", input);
    Tap("common_input_dialog/okButton");
    Advance(0.4);
  }

  // Replaces the garden list with garden 1, which has no partner, and one garden per partner
  // numbered 100 + partner: partner 21 shares garden 121.
  static void GiveSharedGardens(std::vector<int64_t> partners) {
    UserDataInfo& data = ApplicationContext::UserData();
    data.userGardenList = {{.id = 1}};
    for (const int64_t partner : partners) data.userGardenList.push_back({.id = 100 + partner, .shareUserId = partner});
  }
};

TEST_F(EntryFlows, EachSetBringsItsEntriesUnderItsCategoriesAndTheTemplateNone) {
  std::map<std::string, DebugCategory> categories;
  std::vector<std::string> registered;
  for (const TestActionRegistration& set : TestActionRegistry()) {
    // A registration may have no maker; calling an empty one would fail, and such a set brings no
    // entries.
    if (!set.create) continue;
    registered.emplace_back(set.name);
    for (const auto& entry : set.create()->GetActionDataSetList()) {
      // emplace keeps the first category seen for a label, which matches Run picking the first
      // entry.
      categories.emplace(entry->key.value_or(""), entry->debugCategory);
    }
  }
  const std::pair<const char*, DebugCategory> expected[] = {
      {"MQサーバー接続テスト", DebugCategory::Develop},
      {"年齢認証完了通知", DebugCategory::Notification},
      {"警告ダイアログ表示テスト", DebugCategory::Dialog},
      {"生年月日確認テスト", DebugCategory::AgeVerification},
      {"経過時間情報", DebugCategory::Lusken},
      {"シングルイベント判定を表示", DebugCategory::Oshamas},
      {"RushEvent API通信テスト", DebugCategory::RushEvent},
      {"エンブレム販促", DebugCategory::Fx},
      {"招待されたユーザーに変更", DebugCategory::Invite},
      {"カップル限定の種蒔きテスト", DebugCategory::Debug},
      {"アカウント復帰", DebugCategory::Debug},
      {"アンケート", DebugCategory::Dialog},
      {"タスクBGM再生", DebugCategory::Fx},
      {"ObservableSequentialWorkerテスト", DebugCategory::Develop},
      {"カレンダー基準時刻設定", DebugCategory::Debug},
      {"Private Question Dialog Test", DebugCategory::Dialog},
      {"素材全生成", DebugCategory::Debug},
      {"LocalPrefs閲覧ダイアログ", DebugCategory::Develop},
  };
  for (const auto& [label, category] : expected) {
    // This must come before the lookup below, as operator[] would add a missing label with a
    // default category.
    ASSERT_TRUE(categories.contains(label)) << label;
    EXPECT_EQ(categories[label], category) << label;
  }
  const auto templateSet = std::ranges::find(TestActionRegistry(), std::string_view("TemplateTestActionDataSet"),
                                             &TestActionRegistration::name);
  // The template set does have a maker; it is its list that is empty.
  ASSERT_NE(templateSet->create, nullptr);
  EXPECT_TRUE(templateSet->create()->GetActionDataSetList().empty());
  EXPECT_EQ(std::ranges::count(registered, "TitleActionDataSet"), 1);
}

TEST_F(EntryFlows, TheTutorialSkipStoresOnlyAnIdOfARow) {
  const int64_t before = LocalPrefsUtil::Tutorial::PlayedTutorialId.Get();
  // The two inputs fail at different steps: "abc" is no number, while "99999999" is a number that
  // names no tutorial.
  for (const auto& [input, message] : {std::pair{"abc", "数字を入力して下さい"},
                                       std::pair{"99999999", "存在するチュートリアルIDを入力してください"}}) {
    Run("チュートリアルスキップ");
    Answer(input);
    EXPECT_TRUE(Sees("=エラー")) << input;
    EXPECT_TRUE(Sees(std::string("=") + message)) << input;
    Tap("common_dialog/okButton");
    EXPECT_EQ(LocalPrefsUtil::Tutorial::PlayedTutorialId.Get(), before);
  }
  Run("チュートリアルスキップ");
  Answer("11000002");
  EXPECT_TRUE(Sees("=チュートリアルをスキップしました"));
  EXPECT_EQ(LocalPrefsUtil::Tutorial::PlayedTutorialId.Get(), 11000002);
}

TEST_F(EntryFlows, PushedSettingsKeepTheirTypes) {
  Run("LocalPrefs更新通知");
  // Each value is read through the key of its own type, so one stored under another type would not
  // come back as expected.
  EXPECT_EQ(LocalPrefsUtil::IntKey("testIntKey").Get(), 123);
  EXPECT_FLOAT_EQ(LocalPrefsUtil::FloatKey("testFloatKey").Get(), 3.14f);
  EXPECT_EQ(LocalPrefsUtil::TextKey("testStringKey").Get(), "it is sample data.");
}

TEST_F(EntryFlows, TheMineTestPutsSixMinesInPlaceOfTheGardens) {
  // A mine with material 9 is put in beforehand, so an entry that added to the list instead of
  // replacing it would show a seventh material.
  ApplicationContext::UserData().userMineList = {{.id = 7, .materialId = 9}};
  Run("採掘ローカルプッシュ通知テスト");
  std::vector<int64_t> materials;
  for (const UserMineInfo& mine : ApplicationContext::UserData().userMineList) materials.push_back(mine.materialId);
  EXPECT_THAT(materials, ElementsAre(1, 2, 0, 4, 0, 0));
}

TEST_F(EntryFlows, SkippingTheNoticesEmptiesEveryPartnersListsOnYesOnly) {
  namespace Stored = LocalPrefsUtil::StackableDialog;
  // Two partners, so that clearing the lists of just one of them would be noticed.
  GiveSharedGardens({11, 12});
  for (const int64_t partner : {11, 12}) {
    Stored::ClearedTaskIdList(partner).Set({1, 2});
    Stored::ProfileOpenedIdList(partner).Set({3});
  }
  // The opened news are kept in one list for the user, not per partner.
  Stored::NewsOpenedUrlList.Set({"https://news"});

  Run("スタックダイアログスキップ");
  Advance(0.4);
  // Closing the question counts as a no, and the stored lists stay. They are then still filled for
  // the second run, which answers yes.
  Tap("common_dialog/closeButton");
  EXPECT_EQ(Stored::ClearedTaskIdList(11).Get().size(), 2u);

  Run("スタックダイアログスキップ");
  Advance(0.4);
  Tap("common_dialog/okButton");
  EXPECT_TRUE(Sees("~スタックダイアログを削除しました。"));
  for (const int64_t partner : {11, 12}) {
    EXPECT_TRUE(Stored::ClearedTaskIdList(partner).Get().empty());
    EXPECT_TRUE(Stored::ProfileOpenedIdList(partner).Get().empty());
  }
  EXPECT_TRUE(Stored::NewsOpenedUrlList.Get().empty());
}

TEST_F(EntryFlows, TheFixedMessageResetOpensAllThreeAgainInEverySharedGarden) {
  GiveSharedGardens({21});
  // A day ahead differs from the epoch the reset writes, so an untouched date cannot pass for a
  // reset one.
  const DateTime later = QenEnv::Now() + TimeSpan::FromDays(1);
  for (const FixedMessageType type :
       {FixedMessageType::RequestAgeVerification, FixedMessageType::PerformAgeVerification,
        FixedMessageType::PerformingAgeVerification}) {
    // The date is kept per garden and message type; 121 is the garden made for partner 21.
    LocalPrefsUtil::Chat::FixedMessagePermittedDateTime(121, type).Set(later);
  }
  Run("定型文送信済ステータスリセット");
  Advance(0.4);
  EXPECT_TRUE(Sees("=定型文送信済みステータスをリセットしました"));
  for (const FixedMessageType type :
       {FixedMessageType::RequestAgeVerification, FixedMessageType::PerformAgeVerification,
        FixedMessageType::PerformingAgeVerification}) {
    EXPECT_EQ(LocalPrefsUtil::Chat::FixedMessagePermittedDateTime(121, type).Get(), QenEnv::Epoch());
  }
}

// A refused input ends the entry before anything is sent; with no server here, a request would fail the test.
TEST_F(EntryFlows, RefusedInputsShowTheirErrorAndSendNothing) {
  // The inputs are answered in turn, one dialog each. With "5" and "77" the user id is accepted
  // and the invitation id asked for next is refused.
  struct Case {
    const char* entry;
    std::vector<std::string> inputs;
    const char* message;
  };
  const Case cases[] = {
      {"招待されたユーザーに変更", {"0"}, "存在するユーザーIDを入力してください"},
      {"招待されたユーザーに変更", {"x"}, "数字を入力して下さい"},
      {"招待されたユーザーに変更", {"5", "77"}, "存在する招待IDを指定してください"},
      {"アプリ内言語の変更", {"5"}, "適切な数字を入力してください"},
      {"国設定の変更", {"999999"}, "適切な数字を入力してください"},
      {"バイブレーションAndroidテスト", {"0"}, "1以上の値を指定して下さい"},
  };
  for (const Case& test : cases) {
    Run(test.entry);
    for (const std::string& input : test.inputs) Answer(input);
    EXPECT_TRUE(Sees("=エラー")) << test.entry;
    EXPECT_TRUE(Sees(std::string("=") + test.message)) << test.entry;
    Tap("common_dialog/okButton");
    // Once the error is closed no further dialog may follow, which also leaves the screen free for
    // the next case.
    Advance(0.4);
    EXPECT_FALSE(Sees("common_dialog/okButton")) << test.entry;
  }
}

// The first two entries need a running event and say there is none. The other three answer without
// one: the reset still reports success, the event id shows as 0 and the single-event check as no.
TEST_F(EntryFlows, WithoutARunningVoteEventTheEntriesSaySoOrShowWhatIsStored) {
  const std::pair<const char*, const char*> cases[] = {
      {"投票ダイアログを開く", "=開催中のイベントがありません"},
      {"イベント期間タイプを表示", "=開催中のイベントがありません"},
      {"投票回数をリセット", "=投票回数をリセットしました"},
      {"現在のイベントIDを表示", "=現在のイベントID: 0"},
      {"シングルイベント判定を表示", "=現在のイベントはシングル: いいえ"},
  };
  for (const auto& [entry, seen] : cases) {
    Run(entry);
    Advance(0.4);
    EXPECT_TRUE(Sees(seen)) << entry;
    Tap("common_dialog/okButton");
    Advance(0.4);
  }
}

// The menu hides the tutorial layer while it is open; the hints of a quest close it and stand on that layer, shown
// from the moment the menu has begun to close, while it still fades.
TEST_F(EntryFlows, AQuestsHintsCloseTheMenuAndShowOnTheTutorialLayer) {
  UIManager::ShowDebugUI(true, false);
  Advance(1.2);
  Tap("resetButton");
  Advance(0.4);
  ASSERT_TRUE(Sees("test_dialog/panelContent"));
  ASSERT_FALSE(UIManager::TutorialParent().IsActive());
  // The action is called directly while the menu is open, so closing the menu is the entry's own
  // doing.
  Run("クエストヒント");
  // Two frames at 60 per second, about 0.03 seconds: enough for the closing to begin but not for
  // the fade to end.
  Advance(2.0 / 60);
  EXPECT_TRUE(Sees("test_dialog/panelContent")) << "the menu is still closing";
  EXPECT_TRUE(UIManager::TutorialParent().IsActive());
  Advance(1);
  EXPECT_FALSE(Sees("test_dialog/panelContent"));
  EXPECT_TRUE(UIManager::TutorialParent().IsActive());
  EXPECT_TRUE(Sees("tutorialBalloon"));
  Shot("debug_quest_hints");
  // Takes down the overlay this test put up.
  UIManager::ShowDebugUI(false, false);
}

TEST_F(EntryFlows, TheWarningTestHoldsItsHeadingAndThirtyOneLines) {
  Run("警告ダイアログ表示テスト");
  Advance(0.4);
  const std::string text = TextOf("common_long_sentence_dialog/contentText");
  size_t lines = 0;
  // The search text starts with a line break, so a heading at the very start of the text is not
  // counted. Going on from at + 1 steps past the break just matched, and each line counts once.
  for (size_t at = text.find("\nテスト用警告メッセージ"); at != std::string::npos;
       at = text.find("\nテスト用警告メッセージ", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 31u);
  Shot("debug_warning_test");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The dialogs that entries fill with sample data find every item they name.
TEST_F(EntryFlows, SampleDataOpensTheFeaturesDialogsWithTheirItems) {
  // The sample gacha ticket is sold by no shop item, whose picture it would show.
  AllowError("Not found asset. address:IconImage/Shop/0");
  // A bare user and one garden are all the records set up here; the entries bring the rest as
  // sample data.
  UserDataInfo& data = ApplicationContext::UserData();
  data.user = UserInfo{.id = 5};
  data.userGardenList = {{.id = 1}};
  const std::pair<const char*, const char*> entries[] = {
      {"プレゼント履歴ダイアログ", "presents"},
      {"TradeItemDialog", "trade"},
      {"ガチャチケット選択ダイアログ", "tickets"},
      {"スカウトダイアログ動作テスト", "scout"},
      {"ガチャチケット購入確認ダイアログ", "buy_tickets"},
      {"データ確認", "collaboration_state"},
      {"RushEvent関連Const確認", "rush_constants"},
  };
  // The loop holds no expectation of its own. What it watches for is an error logged while a
  // dialog is built, and the missing icon above is the one allowed for.
  for (const auto& [entry, shot] : entries) {
    Run(entry);
    Advance(0.6);
    Shot(std::string("debug_sample_") + shot);
    // Each dialog is closed before the next entry runs, so that no picture shows two of them.
    UIManager::CloseDialog(true);
    Advance(0.6);
  }
}

}  // namespace
}  // namespace velmora
