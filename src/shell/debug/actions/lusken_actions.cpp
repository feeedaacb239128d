// The developer tools of the collaboration with the partner platform: its screens, its stored state and the links
// between the two apps, built by hand from entered ids.
#include <stdexcept>

#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "base/string_util.h"
#include "base/strings.h"
#include "features/collaboration/lusken_collaboration_optimized_dialog.h"
#include "features/collaboration/lusken_flows.h"
#include "features/collaboration/lusken_state.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "master/tables/garden.h"
#include "platform/device/sharing.h"
#include "prefs/config.h"
#include "prefs/lusken.h"
#include "prefs/stackable_dialog.h"
#include "rules/item.h"
#include "server/api/endpoints/lusken_collaboration.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "services/core/links/link_cipher.h"
#include "services/core/links/lusken_link.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/widgets/text_input.h"

namespace velmora::DebugActionSets {
namespace {

// The link info as a record, for its JSON.
struct LinkInfoRecord {
  // BuildEncryptedReturnLink fills this record by position, so the order of these fields has to
  // match the values there. Three of them are integer ids, and swapping two of those would still
  // compile.
  int64_t velmoraPlayerId = 0;
  int64_t luskenCollaborationId = 0;
  DateTime endDate;
  int64_t luskenUserId = 0;
  VELMORA_FIELDS(velmoraPlayerId, luskenCollaborationId, endDate, luskenUserId)
};

std::string PlayerIdText() {
  const std::optional<UserInfo>& user = ApplicationContext::UserData().user;
  // The id is kept as text. It fills in the player prompt as it is, while OpenRewards parses it to
  // a number. Without a loaded user the text is empty.
  return user ? user->playerId : "";
}

// The partner's product page, without the query of a return link.
std::string ProductAddress() {
  std::string address = ConfigData::Instance().luskenReturnLinkPrefix;
  // Everything from the first question mark on is cut off: "page?a=1" becomes "page". An address
  // without one stays whole, and the configured prefix is not changed because this is a copy.
  if (const size_t query = address.find('?'); query != std::string::npos) address.resize(query);
  return address;
}

// This check serves both the player id and the partner's user id. Its exceptions are not caught in
// the prompts; they travel through the awaiting flow to RunWithErrorDialog.
int64_t ParsePlayerInput(const std::string& input) {
  const std::optional<int64_t> id = ParseLong(input);
  if (!id) throw std::invalid_argument("数字を入力して下さい");
  if (*id <= 0) throw std::invalid_argument("存在するプレイヤーIDを入力してください");
  return *id;
}

Observable<std::string> AskFor(std::string title, std::string content, std::string input) {
  const CommonInputDialogResponse answer = co_await CommonInputDialogFactory::Create(
      {{.type = CommonDialogInfo::DialogType::Confirm, .title = std::move(title), .content = std::move(content)},
       std::move(input)});
  co_return answer.input;
}

// Two prompts, or three when the partner's user id is needed, fill the link info. A bad input
// throws, so callers get either a complete info or an exception, and their flows have to run under
// RunWithErrorDialog for the message to be seen. Without needLuskenUserId, that field is not set
// here.
Observable<LuskenLinkInfo> OpenInputLuskenLinkInfoObservable(bool needLuskenUserId) {
  LuskenLinkInfo info;
  info.velmoraPlayerId = ParsePlayerInput(
      co_await AskFor("ヴェルモラプレイヤーを指定", "ヴェルモラのプレイヤーIDを入力してください", PlayerIdText()));
  std::string content = "どの誘導イベントにするか\nIDで指定してください";
  std::string running = "0";
  // The time is read once, so all rows are judged against the same moment.
  const DateTime now = QenEnv::Now();
  for (const LuskenCollaborationMB& row : GetMasterOf<LuskenCollaborationMB>()) {
    content += "\n" + std::to_string(row.id) + ": " + row.title() + " (" +
               StringUtil::GetTermTextUpToDays(row.startDate, row.endDate) + ")";
    // The first running event becomes the suggested input; "0" also marks that none has been found
    // yet. The start counts as running and the end does not, so when one event ends at the moment
    // the next starts, only the next one matches.
    if (running == "0" && row.startDate <= now && now < row.endDate) running = std::to_string(row.id);
  }
  const std::optional<int64_t> id = ParseLong(co_await AskFor("誘導イベントを指定", content, running));
  if (!id) throw std::invalid_argument("数字を入力してください");
  const LuskenCollaborationMB* row = GetMasterOf<LuskenCollaborationMB>().Get(*id);
  if (!row) throw std::invalid_argument("存在する誘導IDを指定してください");
  info.luskenCollaborationId = row->id;
  // The end date comes from the chosen row and is not asked for, so it belongs to the entered
  // event.
  info.endDate = row->endDate;
  if (needLuskenUserId) {
    // The prompt starts with a random id, so a link can be made without a real one. The text still
    // passes through the same check as a typed id.
    info.luskenUserId = ParsePlayerInput(co_await AskFor(
        "クイルハーバーユーザーを指定", "クイルハーバーのユーザーIDを入力してください\n*クイルハーバーのIDは12桁まで",
        std::to_string(Random::Range(1, 99999))));
  }
  co_return info;
}

std::string GetLuskenDummyEncryptedQuery(const LuskenLinkInfo& info) {
  const std::string link =
      ConfigData::Instance().luskenDeepLinkBase + "?" +
      UrlEscape(VelmoraLuskenEncryptor::Encrypt(LuskenCollaborationUtil::GetDynamicLuskenQuery(info)));
  Log("Lusken Collaboration dummy query: " + link);
  return link;
}

// Any failure of the input shows as "エラー" and ends the entry.
void RunWithErrorDialog(Observable<Unit> flow) {
  // The flow's exception reaches the second handler as an exception_ptr, so failures of a request
  // are shown as well as those of the input.
  flow.Subscribe([](Unit) {},
                 [](std::exception_ptr error) {
                   CommonDialogFactory::CreateWithTitleAndContent("エラー", ErrorMessage(error)).Subscribe();
                 });
}

Observable<Unit> OpenCollaboration() {
  const LuskenCollaborationMB* collaboration = LuskenCollaborationUtil::GetOpenedLuskenCollaboration();
  // The screen is of a running collaboration only; without one the player would hear that its time is over.
  if (!collaboration) {
    co_await CommonDialogFactory::CreateConfirmOverPeriod();
    co_return {};
  }
  // Only the collaboration is passed here; OpenRewards also fetches the quests and the
  // registration.
  const LuskenCollaborationOptimizedDialogResponse answer =
      co_await LuskenCollaborationOptimizedDialogFactory::Create({.luskenCollaboration = collaboration});
  if (answer.result != LuskenCollaborationDialogResultType::Collaboration) co_return {};
  co_await LuskenCollaborationUtil::ExecuteCollaborationObservable(collaboration);
  co_return {};
}

// The answer is taken by value because the coroutine goes on after the caller's callback has
// returned, and a reference could then point to a dialog answer that is gone.
Observable<Unit> ReceiveOneQuest(LuskenCollaborationOptimizedDialogResponse answer) {
  const LuskenCollaborationQuestReceiveApiResponse received =
      co_await APIConnection::LuskenCollaborationQuestReceive({answer.userLuskenCollaborationQuest.id});
  // The fetch is not awaited, so the reward dialog need not wait for the new list. The refresh
  // action is copied into the callback because this coroutine may have ended by the time the
  // answer arrives. It can be empty, hence the test before the call.
  APIConnection::LuskenCollaborationFetch().Subscribe([refresh = answer.refreshUserLuskenCollaborationQuestListAction](
                                                          const LuskenCollaborationFetchApiResponse& fetched) {
    if (refresh) refresh(fetched.userLuskenCollaborationQuestList);
  });
  // This setting hides the reward dialog only; the quest has been received and the refresh has
  // been started by now.
  if (LocalPrefsUtil::Config::SkipRewardDialogSetting.Get()) co_return {};
  co_await CommonReceiveDialogFactory::Create(
      {{.type = CommonDialogInfo::DialogType::Information}, ItemUtil::CreateUserItemInfo(received.rewardItemList)});
  co_return {};
}

Observable<Unit> OpenRewards() {
  const LuskenCollaborationMB* collaboration = LuskenCollaborationUtil::GetOpenedLuskenCollaboration();
  // The period is checked before the fetch, so no request is sent when no collaboration is open.
  if (!collaboration) {
    co_await CommonDialogFactory::CreateConfirmOverPeriod();
    co_return {};
  }
  const LuskenCollaborationFetchApiResponse fetched = co_await APIConnection::LuskenCollaborationFetch();
  LuskenCollaborationOptimizedDialogRequest request{
      .luskenCollaboration = collaboration,
      .userLuskenCollaborationQuestList = fetched.userLuskenCollaborationQuestList};
  // The first registration for this collaboration is used. If there is none, the field is left
  // unset in the request.
  for (const UserLuskenCollaborationInfo& registration : fetched.userLuskenCollaborationList) {
    if (registration.luskenCollaborationId == collaboration->id) {
      request.userLuskenCollaboration = registration;
      break;
    }
  }
  // The dialog is subscribed and not awaited, so this coroutine ends while the dialog is still
  // open. The callback therefore captures copies of the id and the end date and needs nothing from
  // this frame.
  const int64_t collaborationId = collaboration->id;
  const DateTime endDate = collaboration->endDate;
  LuskenCollaborationOptimizedDialogFactory::Create(std::move(request))
      .Subscribe([collaborationId, endDate](const LuskenCollaborationOptimizedDialogResponse& answer) {
        switch (answer.result) {
          case LuskenCollaborationDialogResultType::Receive: ReceiveOneQuest(answer).Subscribe(); break;
          case LuskenCollaborationDialogResultType::Collaboration:
            SystemLinks::OpenUrl(
                LuskenCollaborationUtil::GetDeepLink(ParseLong(PlayerIdText()).value_or(0), collaborationId, endDate));
            break;
          case LuskenCollaborationDialogResultType::No: break;
        }
      });
  co_return {};
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

void ShowStoredState() {
  namespace Stored = LocalPrefsUtil::StackableDialog;
  std::string content = "【luskenCollaborationMB】\n";
  // All events are listed here, whether they are running or not.
  for (const LuskenCollaborationMB& row : GetMasterOf<LuskenCollaborationMB>()) {
    content += std::to_string(row.id) + ": " + row.title() + " (" +
               StringUtil::GetTermTextUpToMinutes(row.startDate, row.endDate, false) + ")\n";
  }
  content += "【Prefs】\nreceivedDeepLink:" + LocalPrefsUtil::Lusken::ReceivedDeepLink.Get() + "\n";
  content += "latestEndAllReceivedCollaborationId:" +
             std::to_string(LocalPrefsUtil::Lusken::LatestEndAllReceivedCollaborationId.Get()) + "\n";
  content += std::string("luskenCollaborationSuccess:") + TrueOrFalse(Stored::LuskenCollaborationSuccess.Get()) + "\n";
  // Only whether the list holds anything is shown, not the ids themselves.
  content += std::string("existClearedUserLuskenCollaborationQuestIdList:") +
             TrueOrFalse(!Stored::ClearedUserLuskenCollaborationQuestIdList.Get().empty()) + "\n";
  content += "【対象LockableMB】\n";
  for (const LockableFieldObjectMB& row : GetMasterOf<LockableFieldObjectMB>()) {
    // The first row with this target name is printed as JSON; without such a row, the section
    // stays empty.
    if (row.targetName == "GardenLuskenCollaborationProperty") {
      content += ToJson(row);
      break;
    }
  }
  content += "\n";
  CommonDialogFactory::CreateWithTitleAndContent("データ確認", content).Subscribe();
}

Observable<Unit> IssueLinkToPartner() {
  // A link to the partner carries no partner user id, so the third prompt is left out.
  const LuskenLinkInfo info = co_await OpenInputLuskenLinkInfoObservable(false);
  const std::string link =
      LuskenCollaborationUtil::GetDeepLink(info.velmoraPlayerId, info.luskenCollaborationId, info.endDate);
  // The dialog is awaited, so copying and opening the link wait until it has closed. Opening the
  // link at once could take the player away before the text is read.
  co_await CommonDialogFactory::CreateWithTitleAndContent("リンク発行", "下記リンクを発行しました\n" + link);
  TextUtil::CopyToClipBoard(link, "");
  SystemLinks::OpenUrl(link);
  co_return {};
}

Observable<Unit> InsertReturnLink(bool isEncrypted) {
  const LuskenLinkInfo info = co_await OpenInputLuskenLinkInfoObservable(true);
  const std::string plain = LuskenCollaborationUtil::GetDynamicLuskenQuery(info);
  // Both forms carry the same query. It is neither escaped nor put behind the deep link base,
  // unlike the link of GetLuskenDummyEncryptedQuery.
  const std::string link = isEncrypted ? VelmoraLuskenEncryptor::Encrypt(plain) : plain;
  TextUtil::CopyToClipBoard(link, "");
  // The setting is written before the dialog is awaited, so the link is in place while the dialog
  // is still open. ShowStoredState prints this same setting.
  LocalPrefsUtil::Lusken::ReceivedDeepLink.Set(link);
  co_await CommonDialogFactory::CreateWithTitleAndContent("下記クイルハーバーコラボの疑似リンクを挿入しました", link);
  co_return {};
}

Observable<Unit> BuildEncryptedReturnLink(bool copiesAtOnce) {
  const LuskenLinkInfo info = co_await OpenInputLuskenLinkInfoObservable(true);
  const std::string link = GetLuskenDummyEncryptedQuery(info);
  // With copiesAtOnce, the link can be pasted while the dialog is open; without it, the clipboard
  // changes only after the dialog has closed.
  if (copiesAtOnce) TextUtil::CopyToClipBoard(link, "");
  const LinkInfoRecord record{info.velmoraPlayerId, info.luskenCollaborationId, info.endDate, info.luskenUserId};
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      copiesAtOnce ? "暗号化URLの確認" : "暗号化URLの作成",
      "下記が\n" + ToJson(record) + "\nの暗号化したものです\n" + link);
  TextUtil::CopyToClipBoard(link, "");
  co_return {};
}

void ShowRegistrationTimes() {
  const DateTime expiry = LocalPrefsUtil::Lusken::ExpireDateTime.Get();
  const std::optional<UserInfo>& user = ApplicationContext::UserData().user;
  // Without a loaded user the current time stands in for the registration, so the result is about
  // 0. A registration a day and a half ago shows as 36.000000.
  const double hours = (QenEnv::Now() - (user ? user->registerTime : QenEnv::Now())).TotalHours();
  CommonDialogFactory::CreateWithTitleAndContent(
      "登録情報", "ユーザー期日:" + expiry.ToString() + "\n登録経過時間:" + std::to_string(hours))
      .Subscribe();
}

EntryList Entries() {
  const auto entry = [](std::string label, std::function<void()> action) {
    return MakeEntry(DebugCategory::Lusken, std::move(label), std::move(action));
  };
  // The entries that ask for ids run under RunWithErrorDialog, because their prompts throw on bad
  // input. A new entry built on OpenInputLuskenLinkInfoObservable needs the same wrapper.
  return {
      entry("SystemLinks.OpenUrl Test", [] { SystemLinks::OpenUrl(ProductAddress()); }),
      entry("ネイティブ拡張OpenUrl", [] { SystemLinks::OpenUrl(ProductAddress()); }),
      entry("クイルハーバー ヴェルモラの連携画面", [] { OpenCollaboration().Subscribe(); }),
      entry("イベント報酬の受け取り画面", [] { OpenRewards().Subscribe(); }),
      entry("データ確認", &ShowStoredState),
      entry("クイルハーバーへの誘導リンク発行", [] { RunWithErrorDialog(IssueLinkToPartner()); }),
      entry("DeepLink疑似挿入", [] { RunWithErrorDialog(InsertReturnLink(false)); }),
      entry("暗号化されたDeepLink疑似挿入", [] { RunWithErrorDialog(InsertReturnLink(true)); }),
      entry("クイルハーバー->ヴェルモラへの暗号化されたDeepLinkの作成",
            [] { RunWithErrorDialog(BuildEncryptedReturnLink(false)); }),
      entry("暗号化Queryの確認", [] { RunWithErrorDialog(BuildEncryptedReturnLink(true)); }),
      entry("AllQuestReceive", [] { LuskenCollaborationUtil::AllQuestReceiveObservable().Subscribe(); }),
      entry("経過時間情報", &ShowRegistrationTimes),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Lusken() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
