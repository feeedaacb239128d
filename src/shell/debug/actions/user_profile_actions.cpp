// The developer tools of other users' data and of profiles: the cache of other users, the update announcement, the
// partner's profile, the garden status, the free-text dialog and a private question.
#include "base/log.h"
#include "base/random.h"
#include "features/profile/private_question_box_dialog.h"
#include "features/profile/private_question_dialog.h"
#include "features/task/status_dialog.h"
#include "master/master_record.h"
#include "master/tables/matching.h"
#include "rules/item.h"
#include "server/api/endpoints/private_question.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "services/core/resource_manager.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/dialogs/update_announcement_dialog.h"

namespace velmora::DebugActionSets {
namespace {

// Requests three lists of users that overlap, and logs how many entries each returns. For user 100
// they are 100, 99, 98 in the Common view, then 98, 97, 96 in the Profile view, then 97, 96 in
// Common again. A user thus comes up a second time under another view. Each request waits for the
// one before, so it runs against the cache that one left behind.
Observable<Unit> LookUpOverlappingUsers() {
  const int64_t self = ApplicationContext::userId();
  using enum UserDataView;
  const auto first = co_await ApplicationContext::FetchUserDataInfoListFromCache(Common, {self, self - 1, self - 2});
  Log(std::to_string(first.size()));
  const auto second =
      co_await ApplicationContext::FetchUserDataInfoListFromCache(Profile, {self - 2, self - 3, self - 4});
  Log(std::to_string(second.size()));
  const auto third = co_await ApplicationContext::FetchUserDataInfoListFromCache(Common, {self - 3, self - 4});
  Log(std::to_string(third.size()));
  co_return {};
}

EntryList CacheEntries() {
  return {
      MakeEntry(DebugCategory::Develop, "UserDataCacheテスト", [] { LookUpOverlappingUsers().Subscribe(); }),
      MakeEntry(DebugCategory::Develop, "バージョンアップ通知ダイアログテスト",
                [] {
                  // Any page of the server's will do; the news is always there.
                  UpdateAnnouncementDialogFactory::Create(
                      {.url = ResourceManager::GetWebViewUrl(ConfigData::Instance().velmoraNewsURL)})
                      .Subscribe();
                }),
  };
}

// The result points into the user data's own garden list, so it must not be held across a wait
// during which that list may change. It is null when no garden has the current id.
const UserGardenInfo* CurrentGarden() {
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.id == ApplicationContext::currentUserGardenId()) return &garden;
  }
  return nullptr;
}

Observable<Unit> OpenPartnersProfile() {
  const UserGardenInfo* garden = CurrentGarden();
  // The null check has to come first, since the second half reads the garden. A garden without a
  // partner is turned away with the same hint.
  if (!garden || garden->shareUserId <= 0) {
    co_await CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Information,
                                          .title = "テスト",
                                          .content = "カップルを生成してヴェルモラに移動してください"});
    co_return {};
  }
  // Both numbers are copied before the requests below, so the garden pointer is no longer needed
  // once the coroutine waits.
  const int64_t gardenId = garden->id;
  const int64_t partner = garden->shareUserId;
  const std::optional<UserDataInfo> shared =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Share, partner);
  if (!shared) co_return {};
  // The answer to this request is not used here. The partner's data is then fetched a second time,
  // and that later result supplies only the avatar decks; the other partner data comes from the
  // first fetch.
  co_await APIConnection::PrivateQuestionGet(0, 0);
  const std::optional<UserDataInfo> again =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Share, partner);
  PrivateQuestionBoxDialogRequest request;
  request.userGardenId = gardenId;
  request.shareUserId = partner;
  // Parts the partner's data lacks get defaults: an empty avatar here, and emblem level 0 below
  // when there are no details.
  request.userAvatar = shared->userAvatar.value_or(UserAvatarInfo{});
  request.userProfileList = shared->userProfileList;
  request.emblemLevel = shared->userDetail ? shared->userDetail->emblemLevel : 0;
  // The tasks are those of the signed-in user, while the profile, avatar and emblem are the
  // partner's.
  request.userTaskList = ApplicationContext::UserData().userTaskList;
  // If the second fetch brings nothing, the deck list stays as constructed and the dialog opens
  // anyway.
  if (again) request.userAvatarDeckList = again->userAvatarDeckList;
  request.tabType = ProfileDialogTabType::PrivateQuestion;
  co_await ProfileWithPrivateQuestionDialogFactory::Create(std::move(request));
  co_return {};
}

// Opens the free-text dialog with a sample reward of 100 of the free currency, whose item id is
// looked up from the currency type.
Observable<Unit> OpenFreeText() {
  const InputDialogResponse answer = co_await InputDialogFactory::Create(
      {.titleText = Text("[RESIDENCE]"),
       .rewardItem =
           ItemMI{.itemType = ItemType::Currency, .itemId = ItemUtil::OrbItemId(CurrencyType::Free), .num = 100}});
  // An absent answer and an empty one are both passed over without a log line. The first check
  // also guards the dereference in the second.
  if (answer.answer && !answer.answer->empty()) Log("入力文字列は「" + *answer.answer + "」です");
  co_return {};
}

EntryList ProfileEntries() {
  using enum DebugCategory;
  return {
      MakeEntry(Dialog, "カップルプロフィールダイアログテスト", [] { OpenPartnersProfile().Subscribe(); }),
      MakeEntry(Dialog, "ステータスの表示(GP初期)",
                [] { StatusDialogFactory::Create({.isShowHGP = false}).Subscribe(); }),
      MakeEntry(Dialog, "ステータスの表示(HGP初期)",
                [] { StatusDialogFactory::Create({.isShowHGP = true}).Subscribe(); }),
      MakeEntry(Dialog, "自由入力ダイアログ", [] { OpenFreeText().Subscribe(); }),
  };
}

Observable<Unit> AskARandomQuestion() {
  std::vector<int64_t> ids;
  // The ids are gathered into a list because the random pick needs one to choose from. Each row
  // adds one entry, so no question is favoured by the list.
  for (const PrivateQuestionMB& question : GetMasterOf<PrivateQuestionMB>()) ids.push_back(question.id);
  // Without questions there is nothing to ask.
  if (ids.empty()) {
    co_await CommonDialogFactory::CreateWithTitleAndContent("確認", "プライベートクエスチョンがありません");
    co_return {};
  }
  PrivateQuestionDialogRequest request;
  request.privateQuestionId = Random::Pick(ids);
  const PrivateQuestionDialogResponse answer = co_await PrivateQuestionDialogFactory::Create(std::move(request));
  // Without an answer neither the log line nor the receipt follows.
  if (!answer.answer) co_return {};
  Log(*answer.answer);
  const PrivateQuestionMB* shown = GetMasterOf<PrivateQuestionMB>().Get(2);
  // If the row isn't found, an empty reward list is passed, so the receipt is still requested and
  // no null is read.
  co_await CommonReceiveDialogFactory::Create(shown ? shown->rewardItemList : std::vector<ItemMI>{}, "報酬",
                                              "以下のアイテムをゲットしました！");
  co_return {};
}

EntryList PrivateQuestionEntries() {
  return {MakeEntry(DebugCategory::Dialog, "Private Question Dialog Test", [] { AskARandomQuestion().Subscribe(); })};
}

}  // namespace

// The tools of this file are handed out as three separate sets, each with its own entry list.
std::unique_ptr<ITestAction> UserDataCache() { return Stateless<&CacheEntries>(); }
std::unique_ptr<ITestAction> Profile() { return Stateless<&ProfileEntries>(); }
std::unique_ptr<ITestAction> PrivateQuestion() { return Stateless<&PrivateQuestionEntries>(); }

}  // namespace velmora::DebugActionSets
