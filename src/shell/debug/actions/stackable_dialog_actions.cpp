// The developer tools of the queue of notices: they store what a real event would have stored and start again at the
// title, so that the notice comes through the ordinary queue after the next sign-in.
#include "base/log.h"
#include "features/questionnaire/popup_questionnaire_dialog.h"
#include "prefs/stackable_dialog.h"
#include "server/api/endpoints/coax.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "services/core/resource_manager.h"
#include "services/core/scenes/scene_loader.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

namespace Stored = LocalPrefsUtil::StackableDialog;

constexpr auto kBackToTitle = "スタッカブルダイアログを表示するため\nタイトルに戻ります。";

// Collects copies in list order, so the flows can go on using them after an await, whatever
// happens to the user data meanwhile. A shareUserId of 0 counts as no partner.
std::vector<UserGardenInfo> SharedGardens() {
  std::vector<UserGardenInfo> shared;
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.shareUserId > 0) shared.push_back(garden);
  }
  return shared;
}

// The action runs, and the app starts again, only on Yes.
Observable<Unit> StoreAndRestart(std::function<void()> store) {
  // The question comes before the store, so any answer but Yes leaves the stored notices as they
  // were and the app where it is. The function is held by value, since it runs only after this
  // await.
  if (!(co_await CommonDialogFactory::CreateConfirm(kBackToTitle)).IsYes()) co_return {};
  store();
  SceneLoader::ChangeScene(SceneType::Title, false);
  co_return {};
}

void StoreNews() {
  Stored::NewsOpenedUrlList.Add(ResourceManager::GetWebViewUrl(ConfigData::Instance().velmoraNewsURL));
}

void StoreOfferWallReward() {
  // Appends one item to whatever the list already holds, so using the tool twice before the
  // restart stores two rewards.
  Stored::OfferWallRewardItemList.Append({{.itemType = ItemType::AvatarEquipment,
                                           .itemId = 20022017,
                                           .ownerUserId = ApplicationContext::userId(),
                                           .num = 1}});
}

Observable<Unit> ClearEveryPartnersNotices() {
  // Nothing is cleared before Yes. Unlike the storing tools, this one does not change the scene
  // itself; its last dialog asks for the restart.
  if (!(co_await CommonDialogFactory::CreateConfirm("スタックダイアログをスキップします")).IsYes()) co_return {};
  const std::vector<UserGardenInfo> shared = SharedGardens();
  for (const UserGardenInfo& garden : shared) {
    // These lists are kept per partner, so each is addressed by the partner's user id and not by
    // the garden's id.
    const int64_t partner = garden.shareUserId;
    Stored::ClearedTaskIdList(partner).Clear();
    Stored::ClearedQuestIdList(partner).Clear();
    Stored::PrivateQuestionOpenedIdList(partner).Clear();
    Stored::PrivateQuestionIdList(partner).Clear();
    Stored::ProfileOpenedIdList(partner).Clear();
    Stored::NewsOpenedUrlList.Set({});
  }
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      "確認", "スタックダイアログを削除しました。\nアプリを再起動してください");
  co_return {};
}

Observable<Unit> OpenQuestionnaire() {
  const PopupQuestionnaireDialogResponse answer =
      co_await PopupQuestionnaireDialogFactory::Create({.popupQuestionnaireId = 1});
  // The chosen values are only written to the log here.
  for (const int value : answer.toggleValueList) Log("value : " + std::to_string(value));
  co_return {};
}

Observable<Unit> StoreCoaxPresent() {
  const std::vector<UserGardenInfo> shared = SharedGardens();
  if (shared.empty()) {
    co_await CommonDialogFactory::CreateConfirm("ヴェルモラが存在しません");
    co_return {};
  }
  // Only the first shared garden is asked. The reference points into the local vector, which lives
  // as long as the coroutine, so it still holds after the request.
  const UserGardenInfo& garden = shared.front();
  const CoaxGetApiResponse answer = co_await APIConnection::CoaxGet(garden.id);
  // Compares only the coaxType of each entry, so the first one of type Present is taken, and the
  // end iterator means there is none.
  const auto present = std::ranges::find(answer.userCoaxList, CoaxType::Present, &UserCoaxInfo::coaxType);
  if (present == answer.userCoaxList.end()) {
    co_await CommonDialogFactory::CreateWithTitleAndContent("確認", "有効なおねだりがありません");
    co_return {};
  }
  Stored::CoaxPresentReceivedUserCoaxIdList(garden.shareUserId).Add(present->id);
  // The id is stored by now, so the action handed over is empty and the call serves only for the
  // question and the return to the title. Answering No keeps the stored id.
  co_await StoreAndRestart([] {});
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Dialog, "お知らせ通知ダイアログ表示", [] { StoreAndRestart(&StoreNews).Subscribe(); }),
      MakeEntry(Dialog, "オファーウォール報酬ダイアログ表示",
                [] { StoreAndRestart(&StoreOfferWallReward).Subscribe(); }),
      MakeEntry(Debug, "スタックダイアログスキップ", [] { ClearEveryPartnersNotices().Subscribe(); }),
      MakeEntry(Dialog, "アンケート", [] { OpenQuestionnaire().Subscribe(); }),
      MakeEntry(Dialog, "おねだり通知ダイアログ表示", [] { StoreCoaxPresent().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> StackableDialog() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
