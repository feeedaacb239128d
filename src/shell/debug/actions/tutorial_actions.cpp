// The developer tools of the tutorials: replaying, registering, marking them played and taking over an account with
// its progress.
#include <stdexcept>

#include "base/enum.h"
#include "base/log.h"
#include "base/strings.h"
#include "features/account/birthday_dialog.h"
#include "features/account/login_to_continue_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/master_record.h"
#include "master/tables/tutorial.h"
#include "prefs/tutorial.h"
#include "server/api/endpoints/settings.h"
#include "server/api/endpoints/tutorial.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/scenes/scene_loader.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/hack_account_option.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/residence_dialog.h"
#include "ui/framework/ui_manager.h"

namespace velmora::DebugActionSets {
namespace {

// Without user details the play type counts as 0, so the category search below then looks for
// tutorials of play type 0.
int32_t PlayType() {
  const std::optional<UserDetailInfo>& detail = ApplicationContext::UserData().userDetail;
  return detail ? detail->tutorialPlayType : 0;
}

void ReplayStartUp() {
  // The open dialog is closed before the start-up trigger is asked to play.
  UIManager::CloseDialog(false);
  TutorialManager::StartUpTriggered::PlayIfNeeded();
}

Observable<Unit> RegisterBirthday() {
  // Yes opens the Japanese form of the birthday dialog, any other answer the overseas one.
  const bool isJapanese =
      (co_await CommonDialogFactory::CreateConfirm("「はい」で日本版、「いいえ」で海外版", Text("[CONFIRM]"))).IsYes();
  const BirthdayDialogResponse answer = co_await BirthdayDialogFactory::Create(
      {.userOptionSettings = ApplicationContext::UserData().userOptionSettings.value_or(UserOptionSettingsInfo{}),
       .isJapaneseVersion = isJapanese});
  // The dialog returns both the birthday and the option settings, and they go out as two requests
  // in turn. The settings are sent after the birthday has been answered, and the final message
  // waits for both.
  co_await APIConnection::TutorialRegisterBirthday(answer.birthday);
  co_await APIConnection::OptionSettingsUpdate(answer.userOptionSettings);
  co_await CommonDialogFactory::CreateWithTitleAndContent("登録完了", "生年月日を登録しました");
  co_return {};
}

Observable<Unit> RegisterResidence() {
  const ResidenceDialogResponse answer = co_await ResidenceDialogFactory::Create();
  co_await APIConnection::TutorialRegisterResidence(answer.residenceId);
  co_await CommonDialogFactory::CreateWithTitleAndContent("登録完了", "居住地を登録しました");
  co_return {};
}

void MarkEveryTutorialPlayed() { HackAccount::StoreTutorialProgress(HackAccount::SkippedTutorialProgress()); }

// The id that was entered, or the reason it cannot be skipped to.
int64_t SkippableTutorialId(const std::string& input) {
  const std::optional<int64_t> id = ParseLong(input);
  if (!id) throw std::invalid_argument("数字を入力して下さい");
  // The checks run from cheap to specific and the first that fails decides the message: "abc" is
  // refused as no number, an unknown id as no tutorial, and a row marked isLove as one that cannot
  // be skipped.
  const TutorialMB* row = GetMasterOf<TutorialMB>().Get(*id);
  if (!row) throw std::invalid_argument("存在するチュートリアルIDを入力してください");
  if (row->isLove) throw std::invalid_argument("ヴェルモラのチュートリアルはスキップできません");
  return *id;
}

Observable<Unit> SkipTutorialsUpTo() {
  const CommonInputDialogResponse answer = co_await CommonInputDialogFactory::Create(
      {{.type = CommonDialogInfo::DialogType::Confirm,
        .title = "チュートリアルスキップ",
        .content = "指定したIDまでのチュートリアルを全て完了します\nチュートリアルIDを入力してください"}});
  int64_t id = 0;
  std::string failure;
  try {
    id = SkippableTutorialId(answer.input);
  } catch (const std::invalid_argument& error) {
    // A co_await is not allowed inside a catch block, so the message is carried out in a string
    // and the dialog is shown below. An empty string stands for success, which is why each refusal
    // needs a text.
    failure = error.what();
  }
  if (!failure.empty()) {
    Log(failure);
    co_await CommonDialogFactory::CreateWithTitleAndContent("エラー", failure);
    co_return {};
  }
  // One id is stored, not a list: entering 120 stores just 120, replacing a higher value too. No
  // request is sent here; clearing on the server is a tool of its own.
  LocalPrefsUtil::Tutorial::PlayedTutorialId.Set(id);
  co_await CommonDialogFactory::CreateWithTitleAndContent("チュートリアルスキップ完了",
                                                          "チュートリアルをスキップしました");
  co_return {};
}

// The categories of the user's play type that have tutorials, lowest first.
std::vector<TutorialCategoryType> CategoriesToClear() {
  std::vector<TutorialCategoryType> categories;
  const int32_t playType = PlayType();
  for (const TutorialCategoryType category : EnumValues<TutorialCategoryType>()) {
    // The first matching row is enough, and the break keeps a category from being added twice:
    // five tutorials of one category still give one entry. A category whose rows all have another
    // play type is left out.
    for (const TutorialMB& row : GetMasterOf<TutorialMB>()) {
      if (row.categoryNumber == category && row.playType == playType) {
        categories.push_back(category);
        break;
      }
    }
  }
  return categories;
}

// One after another; a category that the server has cleared already ends quietly, and the later ones are not sent.
void ClearCategoriesFrom(std::shared_ptr<const std::vector<TutorialCategoryType>> categories, size_t index) {
  // Ends the chain, and also covers an empty list, for which no request is sent.
  if (index >= categories->size()) return;
  // The next request starts from the answer to the previous one, so three categories are sent as
  // indexes 0, 1 and 2, and the call with 3 returns. Each handler holds the shared list, which
  // keeps it alive until the last answer although the caller is long gone.
  APIConnection::TutorialStep((*categories)[index]).Subscribe([categories, index](const TutorialStepApiResponse&) {
    ClearCategoriesFrom(categories, index + 1);
  });
}

EntryList TutorialEntries() {
  using enum DebugCategory;
  return {
      MakeEntry(Fx, "チュートリアル再生テスト", &ReplayStartUp),
      MakeEntry(Debug, "生年月日 登録", [] { RegisterBirthday().Subscribe(); }),
      MakeEntry(Debug, "居住地 登録", [] { RegisterResidence().Subscribe(); }),
      MakeEntry(Debug, "チュートリアル全クリア", &MarkEveryTutorialPlayed),
      MakeEntry(Debug, "チュートリアルスキップ", [] { SkipTutorialsUpTo().Subscribe(); }),
      MakeEntry(Debug, "サーバーチュートリアルクリア",
                [] {
                  // The categories are gathered at the tap and not when the menu is built, so they
                  // follow the play type the user has at that moment.
                  ClearCategoriesFrom(std::make_shared<const std::vector<TutorialCategoryType>>(CategoriesToClear()),
                                      0);
                }),
  };
}

Observable<Unit> RestoreAccount() {
  co_await UIManager::CloseDialogObservable();
  // Without a completed migration the flow stops here, before any stored progress is replaced.
  if (!(co_await LoginToContinueDialogFactory::Create({})).isMigrated) co_return {};
  co_await CommonDialogFactory::CreateWithTitleAndContent("お知らせ", "アカウント復帰に成功しました");
  const TutorialGetApiResponse answer = co_await APIConnection::TutorialGet();
  // The progress is fetched and the play type read after the migration, so that both belong to the
  // account taken over. It must be stored before the change to the title scene that ends the flow.
  HackAccount::StoreTutorialProgress(HackAccount::TakenOverTutorialProgress(answer.tutorialInfo, PlayType()));
  co_await CommonDialogFactory::CreateWithTitleAndContent("お知らせ", "アプリを再起動します。");
  SceneLoader::ChangeScene(SceneType::Title, false);
  co_return {};
}

EntryList TitleEntries() {
  return {MakeEntry(DebugCategory::Debug, "アカウント復帰", [] {
    // An error from any awaited step lands in the second handler and is shown as a dialog. If
    // fetching the progress fails, nothing is stored and the title is not reloaded.
    RestoreAccount().Subscribe(
        [](Unit) {},
        [](std::exception_ptr error) {
          CommonDialogFactory::CreateWithTitleAndContent("エラー", ErrorMessage(error)).Subscribe();
        });
  })};
}

}  // namespace

// The file makes two sets: the tutorial tools and, separately, the account recovery, each with its
// own row in the registry.
std::unique_ptr<ITestAction> Tutorial() { return Stateless<&TutorialEntries>(); }
std::unique_ptr<ITestAction> Title() { return Stateless<&TitleEntries>(); }

}  // namespace velmora::DebugActionSets
