#include "shell/debug/actions/action_sets.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "master/tables/shop.h"
#include "platform/automation.h"
#include "platform/graphics/pictures.h"
#include "platform/ui/canvas.h"
#include "prefs/config.h"
#include "prefs/system.h"
#include "prefs/user.h"
#include "records/qen_env.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/downloads/local_files.h"
#include "shell/debug/actions/develop_actions.h"
#include "tests/support/interface_test.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Range = CollectionEventGroupDivideRuleRangeMI;

TEST(ActionSets, GroupIdsCountEachConditionFromOne) {
  constexpr auto kColor = CollectionEventGroupDivideRuleTargetIdType::MinUserIdWithColor;
  const struct {
    CollectionEventGroupDivideRuleTargetIdType type;
    std::vector<Range> ranges;
    std::vector<int64_t> ids;
  } cases[] = {
      // Three groups of condition 5: 1, 2 and 3, each m × 24 + 5 − 23.
      {kColor, {{0, 100, 50, 5}, {100, 130, 50, 5}}, {6, 30, 54}},
      // Each condition counts from 1 again, in the order of its first range.
      {kColor, {{0, 10, 10, 1}, {0, 10, 10, 2}}, {2, 3}},
      {kColor, {{0, 10, 10, 2}, {0, 10, 10, 1}, {10, 30, 10, 2}}, {3, 27, 51, 2}},
      // A condition of 24 is one of 0; an empty range or a divisor of 0 adds nothing.
      {kColor, {{0, 10, 10, 24}, {5, 5, 10, 24}, {0, 10, 0, 24}}, {1}},
      {CollectionEventGroupDivideRuleTargetIdType::UserIdWithGender, {{0, 100, 50, 5}}, {}},
  };
  for (const auto& [type, ranges, ids] : cases) {
    EXPECT_THAT(DebugActionSets::GetAllGroupIdListByRule({.targetIdType = type, .rangeList = ranges}),
                ElementsAreArray(ids))
        << ranges.size() << " ranges";
  }
}

std::vector<std::string> Keys(const DebugActionSets::EntryList& entries) {
  std::vector<std::string> keys;
  for (const auto& entry : entries) keys.push_back(entry->key.value_or(""));
  return keys;
}

TEST(ActionSets, EachSetListsItsEntriesAnewWithAnActionForEach) {
  using Maker = std::unique_ptr<ITestAction> (*)();
  const struct {
    Maker make;
    size_t count;
    const char* first;
  } sets[] = {
      {&DebugActionSets::Addressable, 2, "Addressableテスト"},
      {&DebugActionSets::Animal, 3, "Feed Dialog Test"},
      {&DebugActionSets::Avatar, 4, "サムネイル生成テスト"},
      {&DebugActionSets::Battle, 7, "Battle Load"},
      {&DebugActionSets::Buddy, 3, "バディ申請テスト"},
      {&DebugActionSets::CalendarEvent, 1, "予定日カレンダースタッカブル追加"},
      {&DebugActionSets::Coax, 4, "おねがい依頼ダイアログテスト"},
      {&DebugActionSets::CollectionEvent, 14, "疑似機能イベントスポットTap"},
      {&DebugActionSets::Common, 11, "ダイアログ呼び出し順テスト"},
      {&DebugActionSets::Crash, 1, "強制クラッシュ"},
      {&DebugActionSets::Crop, 2, "Crop Dialog Test"},
      {&DebugActionSets::Develop, 40, "開発用アカウントハック"},
      {&DebugActionSets::DiskCache, 1, "DiskCache生成"},
      {&DebugActionSets::Effect, 3, "エリアコンプリート演出"},
      {&DebugActionSets::ErrorAPIConnection, 3, "API通信40秒"},
      {&DebugActionSets::FarmContest, 1, "畑に種を全て植える"},
      {&DebugActionSets::FashionContest, 5, "ファッションコンテスト投票ダイアログ(シングル)"},
      {&DebugActionSets::Gacha, 2, "ガチャUIテスト"},
      {&DebugActionSets::GardenPoint, 1, "GPランキング取得動作テスト"},
      {&DebugActionSets::Garden, 6, "reload farm"},
      {&DebugActionSets::GpRanking, 1, "GPランキングダイアログテスト"},
      {&DebugActionSets::Gps, 5, "GPS位置情報取得テスト"},
      {&DebugActionSets::Item, 4, "商品入荷 ダイアログ テスト"},
      {&DebugActionSets::JsonSerializeDeserialize, 1, "Json変換テスト"},
      {&DebugActionSets::LoginBonus, 3, "デイリーログインボーナステスト"},
      {&DebugActionSets::LogOutput, 7, "ログの取得"},
      {&DebugActionSets::LoveHouse, 2, "ラブハウス画面"},
      {&DebugActionSets::Matching, 19, "Matching Dialog Test"},
      {&DebugActionSets::Pet, 1, "スカウトダイアログ動作テスト"},
      {&DebugActionSets::User, 12, "新規登録"},
  };
  for (const auto& [make, count, first] : sets) {
    const std::unique_ptr<ITestAction> set = make();
    const auto entries = set->GetActionDataSetList();
    ASSERT_EQ(entries.size(), count) << first;
    EXPECT_EQ(entries.front()->key, first);
    EXPECT_NE(set->GetActionDataSetList().front(), entries.front()) << first << " keeps its entries";
    for (const auto& entry : entries) {
      EXPECT_TRUE(entry->action) << *entry->key;
      EXPECT_FALSE(entry->assignKeyCode) << *entry->key;
    }
  }
}

// A block far beyond what the allocator keeps in its own pages is mapped apart; the figure counts it all the same.
TEST(ActionSets, TheUsedMemoryFigureCountsLargeBlocks) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer's allocator keeps the blocks, and the system allocator's figures stay still";
#endif
#endif
  constexpr size_t kBlockMegabytes = 64;
  const int64_t before = DevelopActions::UsedMemoryMegabytes();
  void* volatile block = std::malloc(kBlockMegabytes << 20);
  ASSERT_NE(block, nullptr);
  const int64_t during = DevelopActions::UsedMemoryMegabytes();
  std::free(block);
  EXPECT_GE(during - before, static_cast<int64_t>(kBlockMegabytes) - 1);
}

TEST(ActionSets, TheDeveloperListPutsItsShortcutsInTheirCategoriesAndOrders) {
  const auto menu = MenuOrder(DebugActionSets::Develop()->GetActionDataSetList());
  EXPECT_THAT(Keys(EntriesOf(menu, DebugCategory::Debug)),
              ElementsAre("開発用アカウントハック", "アカウントハック2", "アイテムを選択して取得", "ロック機能全開放",
                          "タスクスキップ", "クエスト強制クリア", "クエスト強制クリア\n(ID指定)", "自動カップリング",
                          "自動バディ成立", "マッチングリセット", "ログインリセット", "知識力アップ", "VIP変更",
                          "オブジェ\n最大強化", "オブジェ\n最大強化\n(個別)", "日付切り替え処理を実行", "リロード",
                          "タイトルに戻る", "自動 マッチング", "userId指定強制マッチング", "作物連続収穫",
                          "素材一斉出現テスト", "海外時刻への変換テスト", "DebugConsoleの有効状態切替"));
  EXPECT_THAT(Keys(EntriesOf(menu, DebugCategory::Battle)), ElementsAre("バトル\n強制クリア"));
  EXPECT_THAT(Keys(EntriesOf(menu, DebugCategory::AgeVerification)), ElementsAre("年齢認証 切り替え"));
  EXPECT_THAT(Keys(EntriesOf(menu, DebugCategory::Develop)),
              ElementsAre("LocalPrefs全削除", "動物強制出現テスト", "リソース開放", "GC", "利用規約情報クリア",
                          "UIアニメーション調整", "isFurufuru 切り替え", "スキップ アニメーション 切り替え",
                          "スキップアニメーション誘導ダイアログ切り替え", "アプリ レビュー 判定",
                          "AttributionのTestEvent", "Analyticsの確認", "SocialSDKの確認", "端末メモリ情報の確認"));
  // The camera position tools are put on a scene's objects by hand; the list has no entry for them.
  EXPECT_THAT(Keys(menu), Not(Contains(HasSubstr("カメラ"))));
}

// The flows that a debug user starts from the menu, up to where they would reach the server.
class ActionFlows : public InterfaceTest {
 protected:
  static void Run(std::unique_ptr<ITestAction> set, std::string_view key) {
    for (const auto& entry : set->GetActionDataSetList()) {
      if (entry->key == key) return entry->action();
    }
    FAIL() << "no entry " << key;
  }

  void Answer(const std::string& typed) {
    WaitFor("common_input_dialog/inputField");
    Type("common_input_dialog/inputField", typed);
    Tap("common_input_dialog/okButton");
  }

  std::string ShownError() {
    WaitFor("common_dialog/contentText");
    EXPECT_EQ(TextOf("common_dialog/titleText"), "エラー");
    std::string content = TextOf("common_dialog/contentText");
    Tap("common_dialog/okButton");
    return content;
  }
};

TEST_F(ActionFlows, TypedValuesOutsideTheirBoundsEndInTheErrorDialog) {
  int32_t highest = 0;
  for (const VipBonusMB& row : GetMasterOf<VipBonusMB>()) highest = std::max(highest, row.level);
  const struct {
    const char* key;
    std::string typed;
    std::string message;
  } cases[] = {
      {"VIP変更", ToString(highest + 1), Format("{0}以下の値を指定して下さい", highest)},
      {"VIP変更", "-1", "0以上の値を指定して下さい"},
      {"バトル\n強制クリア", "-1", "0以上の値を指定して下さい"},
      {"バトル\n強制クリア", "x", "数字を入力して下さい"},
      {"知識力アップ", "10000001", "10,000,000以下の値を指定して下さい"},
      {"タスクスキップ", "1", "存在するタスクIDを入力してください"},
      {"オブジェ\n最大強化\n(個別)", "5", "存在するオブジェIDを指定してください"},
      {"作物連続収穫", "12", "存在する種IDを入力してください"},
  };
  for (const auto& [key, typed, message] : cases) {
    Run(DebugActionSets::Develop(), key);
    Answer(typed);
    EXPECT_EQ(ShownError(), message) << key << " " << typed;
  }
}

TEST_F(ActionFlows, DummyCacheFilesAreOneMegabyteWithinSixtyDaysAndAFailedWriteClaimsNone) {
  namespace fs = std::filesystem;
  RemovePath(LocalFiles::CachePath());
  Run(DebugActionSets::DiskCache(), "DiskCache生成");
  Answer("3");
  EXPECT_EQ(TextOf("common_dialog/contentText"), "ファイルを3個生成しました");
  Tap("common_dialog/okButton");
  // The ages count back from the server's clock, which need not be the machine's.
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(LocalFiles::CachePath())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(entry.path().filename(), "dummy.bin");
    EXPECT_EQ(entry.file_size(), 1'048'576u);
    const double ageInDays = (QenEnv::Now() - LocalFiles::LastWriteTime(entry.path()).value()).TotalDays();
    EXPECT_GE(ageInDays, -1.0 / 1440);
    EXPECT_LE(ageInDays, 60 + 1.0 / 1440);
  }
  // Two files may draw the same path; the second replaces the first.
  EXPECT_GE(files, 1);
  EXPECT_LE(files, 3);

  // A plain file where the cache folder belongs: no folder can be made, and no success is claimed.
  RemovePath(LocalFiles::CachePath());
  WriteFileAtomically(LocalFiles::CachePath(), "not a folder");
  Run(DebugActionSets::DiskCache(), "DiskCache生成");
  Answer("2");
  WaitUntilGone("common_input_dialog/inputField");
  Advance(1);
  EXPECT_FALSE(Sees("common_dialog/contentText"));
  RemovePath(LocalFiles::CachePath());
}

TEST_F(ActionFlows, SwitchingToTheStoredAccountChangesNothingStored) {
  LocalPrefsUtil::User::UserId.Set(42);
  LocalPrefsUtil::System::ClientKey.Set({1, 2, 3});
  Run(DebugActionSets::Develop(), "開発用アカウントハック");
  WaitFor("common_input_dialog/inputField");
  EXPECT_EQ(TextOf("common_input_dialog/inputField"), "42");
  Tap("common_input_dialog/okButton");
  EXPECT_EQ(ShownError(), "新しいユーザーIDを入力して下さい。");
  EXPECT_EQ(LocalPrefsUtil::User::UserId.Get(), 42);
  EXPECT_EQ(LocalPrefsUtil::System::ClientKey.Get(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(ActionFlows, LocalFlagsFlipAndTheSkipSettingCyclesBackInThreeSteps) {
  for (const int start : {0, 1, 2}) {
    LocalPrefsUtil::Config::SkipAnimation.Set(start);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
      Run(DebugActionSets::Develop(), "スキップ アニメーション 切り替え");
      seen.push_back(LocalPrefsUtil::Config::SkipAnimation.Get());
    }
    EXPECT_EQ(seen.back(), start);
    EXPECT_EQ(seen.front(), (start + 1) % 3);
  }
  LocalPrefsUtil::System::IsActiveDebugConsole.Delete();
  Run(DebugActionSets::Develop(), "DebugConsoleの有効状態切替");
  WaitFor("common_dialog/contentText");
  EXPECT_EQ(TextOf("common_dialog/contentText"), "DebugConsoleを無効にしますか？");
  Tap("common_dialog/okButton");
  WaitFor("=切り替えが完了しました。アプリを再起動してください。");
  EXPECT_FALSE(LocalPrefsUtil::System::IsActiveDebugConsole.Get());
}

// Freeing the resources lets go of the pictures that only a closed view showed; what is on screen stays loaded.
TEST_F(ActionFlows, FreeingResourcesKeepsWhatIsOnScreen) {
  const Widget shown = Widget::Instantiate("cover_sample", Canvas::Layer("samples", 0));
  const Widget closed = Widget::Instantiate("cover_sample", Canvas::Layer("samples", 1));
  closed.Find("cover").Set("address", std::string("Backdrop/pair"));
  Automation::Draw();
  const int64_t whileBothShow = Pictures::CachedBytes();
  closed.Destroy();
  Advance(10);
  Automation::Draw();
  const int64_t shownAlone = Pictures::CachedBytes();
  Run(DebugActionSets::Develop(), "リソース開放");
  const int64_t freed = Pictures::CachedBytes();
  EXPECT_GT(freed, 0);
  EXPECT_LT(freed, whileBothShow);
  EXPECT_LE(freed, shownAlone);
  Automation::Draw();
  EXPECT_EQ(Pictures::CachedBytes(), freed) << "what is on screen was loaded again";
  shown.Destroy();
}

}  // namespace
}  // namespace velmora

#include "base/files.h"
#include "shell/debug/tools/native_camera_test_dialog.h"
#include "ui/screenshot/camera_roll.h"

namespace velmora {
namespace {

class ImageTestDialog : public InterfaceTest {};

TEST_F(ImageTestDialog, SharesThePictureEachTimeAndItsCloseRemovesTheSharedFile) {
  RemovePath(CameraRollUtil::GetScreenShotPath());
  const auto answers = Record(NativeCameraTestDialogFactory::Create({.texture = Bitmap(64, 48)}));
  WaitFor("native_camera_test_dialog/image");
  EXPECT_FALSE(Look("native_camera_test_dialog/image").front().picture.empty());
  Advance(0.5);
  Shot("debug_image_test_dialog");
  for (int share = 0; share < 2; ++share) {
    Tap("native_camera_test_dialog/shareButton");
    EXPECT_TRUE(FileExists(CameraRollUtil::GetScreenShotPath())) << share;
    RemovePath(CameraRollUtil::GetScreenShotPath());
  }
  Tap("native_camera_test_dialog/shareButton");
  Tap("native_camera_test_dialog/closeButton");
  Advance(0.5);
  EXPECT_EQ(answers->size(), 1u);
  EXPECT_FALSE(FileExists(CameraRollUtil::GetScreenShotPath()));
  EXPECT_FALSE(Sees("native_camera_test_dialog/image"));
}

// The close button removes the shared file itself, also when the opener no longer listens for the answer.
TEST_F(ImageTestDialog, ItsCloseRemovesTheSharedFileWithNobodyListening) {
  Subscription opened =
      NativeCameraTestDialogFactory::Create({.texture = Bitmap(64, 48)}).Subscribe([](const auto&) {});
  WaitFor("native_camera_test_dialog/image");
  opened.Dispose();
  Tap("native_camera_test_dialog/shareButton");
  ASSERT_TRUE(FileExists(CameraRollUtil::GetScreenShotPath()));
  Tap("native_camera_test_dialog/closeButton");
  Advance(0.5);
  EXPECT_FALSE(Sees("native_camera_test_dialog/image"));
  EXPECT_FALSE(FileExists(CameraRollUtil::GetScreenShotPath()));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Entries that open a feature's dialog with made-up data, without a server: each dialog opens, and closes again.
TEST_F(ActionFlows, MadeUpDataOpensTheFeaturesDialogs) {
  using Maker = std::unique_ptr<ITestAction> (*)();
  const struct {
    Maker set;
    const char* key;
    const char* shown;
  } cases[] = {
      {&DebugActionSets::Crop, "Crop Dialog Test", "crop_dialog"},
      {&DebugActionSets::Item, "アイテムボックスダイアログ動作テスト", "item_box_dialog"},
      {&DebugActionSets::Item, "VIPUPダイアログを開く", "vip_up_dialog"},
      {&DebugActionSets::Matching, "カップル成立報酬ダイアログ", "couple_reward_dialog"},
      {&DebugActionSets::Matching, "エンブレム", "emblem_reward_dialog"},
      {&DebugActionSets::Battle, "バトル ステージ 選択", "battle_select_stage_dialog"},
      {&DebugActionSets::Battle, "バトル 報酬受取り", "battle_reward_receive_dialog"},
      {&DebugActionSets::Coax, "おねだり達成ダイアログテスト", "coax_present_achieve_dialog"},
      {&DebugActionSets::GpRanking, "GPランキングダイアログテスト", "ranking_dialog"},
      {&DebugActionSets::LoginBonus, "デイリーログインボーナステスト", "login_bonus_dialog"},
  };
  for (const auto& [set, key, shown] : cases) {
    Run(set(), key);
    Advance(1);
    const std::vector<Sighting> seen = Look();
    EXPECT_TRUE(std::ranges::any_of(seen, [&](const Sighting& part) { return part.view == shown; })) << key;
    Shot(std::string("debug_entry_") + shown);
    UIManager::DialogParent().DestroyChildren();
    Advance(0.5);
  }
}

// Entries whose subject is missing say so instead of ending without a sign: the own garden has no partner, no
// collaboration runs, and before sign-in there is no birthday.
// The running event's row shows its dates in the general date-and-time form, as the developer reads them elsewhere.
TEST_F(ActionFlows, TheRunningEventsRowShowsItsDatesInTheGeneralForm) {
  CollectionEventMB event = GetMasterOf<CollectionEventMB>().Require(1);
  event.subType = CollectionEventSubType::Single;
  event.startDate = DateTime(2000, 1, 2, 9, 5, 0);
  event.endDate = DateTime(2098, 12, 31, 23, 0, 0);
  event.expireDate = DateTime(2099, 1, 1, 15, 30, 45);
  MasterRecord::SetMasterOf<CollectionEventMB>({event});
  ApplicationContext::UserData().userGardenList.push_back({.id = 501, .userId = 1});
  ApplicationContext::SetCurrentUserGardenId(501);

  Run(DebugActionSets::CollectionEvent(), "開催中の収集イベント確認");
  WaitFor("common_long_sentence_dialog/contentText");
  EXPECT_EQ(TextOf("common_long_sentence_dialog/titleText"), "開催中の収集イベント確認");
  const std::string content = TextOf("common_long_sentence_dialog/contentText");
  EXPECT_THAT(content, HasSubstr(Format("id:{0}\nname:", event.id)));
  EXPECT_THAT(content, HasSubstr("\ntype:"));
  EXPECT_THAT(content, HasSubstr("\nsubType:Single\n"));
  EXPECT_THAT(content, HasSubstr("startDate:2000/01/02 9:05:00\nendDate:2098/12/31 23:00:00\n"));
  EXPECT_TRUE(content.ends_with("expireDate:2099/01/01 15:30:45")) << content;
  Tap("common_long_sentence_dialog/closeButton");
}

TEST_F(ActionFlows, EntriesWithoutTheirSubjectTellWhatIsMissing) {
  using Maker = std::unique_ptr<ITestAction> (*)();
  const struct {
    Maker set;
    const char* key;
    std::string title;
    std::string content;
  } cases[] = {
      {&DebugActionSets::Quest, "カップル限定の種蒔きテスト", "テスト",
       "カップルを生成してヴェルモラに移動してください"},
      {&DebugActionSets::Profile, "カップルプロフィールダイアログテスト", "テスト",
       "カップルを生成してヴェルモラに移動してください"},
      {&DebugActionSets::Lusken, "クイルハーバー ヴェルモラの連携画面", "", Text("[HOLDING_PERIOD_IS_OVER]")},
      {&DebugActionSets::Lusken, "イベント報酬の受け取り画面", "", Text("[HOLDING_PERIOD_IS_OVER]")},
      {&DebugActionSets::AgeVerification, "生年月日確認テスト", "エラー", "ユーザー情報が取得できません"},
  };
  for (const auto& [set, key, title, content] : cases) {
    Run(set(), key);
    WaitFor("common_dialog/contentText");
    if (!title.empty()) EXPECT_EQ(TextOf("common_dialog/titleText"), title) << key;
    EXPECT_EQ(TextOf("common_dialog/contentText"), content) << key;
    Tap("common_dialog/okButton");
    Advance(0.5);
  }
}

}  // namespace
}  // namespace velmora
