// The developer tools of invitations and of the emblem promotion.
#include <stdexcept>

#include "base/strings.h"
#include "features/invite/invite_detail_dialog.h"
#include "features/invite/invite_event_dialog.h"
#include "features/invite/invite_share_dialog.h"
#include "features/notices/notice_queue.h"
#include "features/notices/notification_manager.h"
#include "features/profile/emblem_promotion_dialog.h"
#include "features/shop/open_shop.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "prefs/invite.h"
#include "server/api/endpoints/develop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/links/invite_util.h"
#include "services/core/links/link_cipher.h"
#include "services/core/resource_manager.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/widgets/text_input.h"

namespace velmora::DebugActionSets {
namespace {

// The first event of the table, or one of id 0 when there is none.
InviteEventMB FirstInviteEvent() {
  const auto& events = GetMasterOf<InviteEventMB>();
  // The empty check must come before the dereference, because end() has no row to read. The result
  // is a copy, so callers hold nothing that points into the table.
  return events.begin() == events.end() ? InviteEventMB{} : *events.begin();
}

// Only the url can come from the table; the other fields are fixed, so the id is 1 whatever id the
// first row has. The event is built on the heap because the dialogs are given a raw pointer to it.
std::shared_ptr<const InviteEventMB> SampleInviteEvent() {
  const InviteEventMB first = FirstInviteEvent();
  return std::make_shared<const InviteEventMB>(InviteEventMB{
      .id = 1,
      .title = "招待キャンペーン",
      .description = "友達やパートナーにヴェルモラを紹介して、一緒にヴェルモラを作ろう！作ったヴェルモラの進捗に応じて"
                     "、豪華報酬をゲット！",
      .type = InviteEventType::VelmoraInvite,
      // Any page of the server's will do when the table has no event of its own.
      .url = first.url.empty() ? ResourceManager::GetWebViewUrl(ConfigData::Instance().velmoraNewsURL) : first.url,
      .startDate = DateTime(2022, 1, 1),
      .endDate = DateTime(2030, 12, 31),
      .limitTimes = 3,
      .shareText = "一緒にヴェルモラしませんか？",
  });
}

// The notice goes out first, with the current user's own id as its value. Restack follows it,
// since a restack done earlier could not take account of this notice.
void SimulateInviteCompleted() {
  NotificationManager::ExecuteNotificate({.notificationType = NotificationType::NoticeEvent,
                                          .notificationNoticeEventType = NotificationNoticeEventType::InviteCompleted,
                                          .notificationValue = ApplicationContext::userId()});
  VelmoraStackableDialogManager::Restack();
}

Observable<Unit> OpenInviteDetail() {
  // The dialogs read the event for as long as they are open.
  const std::shared_ptr<const InviteEventMB> event = SampleInviteEvent();
  InviteDetailDialogRequest request;
  // The request holds a bare pointer. What keeps the event alive is the shared_ptr in the
  // coroutine's frame, which lasts across both awaits below.
  request.inviteEvent = event.get();
  // The count of 10 lies above the sample's limitTimes of 3, so the dialog is shown past its
  // limit.
  request.inviteCount = 10;
  request.title = event->title;
  request.url = event->url;
  const InviteDetailDialogResponse answer = co_await InviteDetailDialogFactory::Create(std::move(request));
  // Any answer other than Invite ends the flow, and the share dialog is not opened.
  if (answer.result != InviteDetailDialogResultType::Invite) co_return {};
  co_await InviteShareDialogFactory::Create({.inviteEvent = event.get()});
  co_return {};
}

void StoreReceivedLink() {
  // This stores the query form of the link, where MakeInviteLink uses the full one.
  // ShowReceivedLink reads the same setting back.
  LocalPrefsUtil::Invite::ReceivedDeepLink.Set(InviteUtil::GetDeepLinkQuery(FirstInviteEvent()));
}

void MakeInviteLink() {
  const std::string link = InviteUtil::GetDeepLink(FirstInviteEvent());
  // The link is copied before the dialog opens, so it can be pasted while the dialog is still
  // showing.
  TextUtil::CopyToClipBoard(link, "");
  CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), "リンク生成成功しました : " + link).Subscribe();
}

void ShowReceivedLink() {
  const std::string link = LocalPrefsUtil::Invite::ReceivedDeepLink.Get();
  std::string plain;
  // A stored text that cannot be decrypted must not end the tool: the exception's message takes
  // the place of the plain text, and the dialog still shows the link as it was stored.
  try {
    plain = VelmoraLuskenEncryptor::Decrypt(link);
  } catch (const std::exception& error) {
    plain = error.what();
  }
  CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), link + " \n\n(復号):" + plain).Subscribe();
}

// The id that was entered, or the reason it cannot be used.
int64_t InvitingUserIdOf(const std::string& input) {
  const std::optional<int64_t> id = ParseLong(input);
  if (!id) throw std::invalid_argument("数字を入力して下さい");
  // Zero is the text that AskFor fills in, so confirming the untouched box is refused here. An
  // input of "42" passes both checks and returns 42.
  if (*id == 0) throw std::invalid_argument("存在するユーザーIDを入力してください");
  return *id;
}

int64_t InviteEventIdOf(const std::string& input) {
  const std::optional<int64_t> id = ParseLong(input);
  if (!id) throw std::invalid_argument("数字を入力してください");
  // The table itself decides which ids are valid, so 0 needs no check of its own.
  if (!GetMasterOf<InviteEventMB>().Get(*id)) throw std::invalid_argument("存在する招待IDを指定してください");
  return *id;
}

Observable<std::string> AskFor(std::string title, std::string content) {
  // Only the entered text is handed back; judging it is left to InvitingUserIdOf and
  // InviteEventIdOf.
  const CommonInputDialogResponse answer = co_await CommonInputDialogFactory::Create(
      {{.type = CommonDialogInfo::DialogType::Confirm, .title = std::move(title), .content = std::move(content)}, "0"});
  co_return answer.input;
}

// An input error and a No end the flow: nothing is sent for ids that were not given.
Observable<Unit> BecomeInvited() {
  int64_t invitingUserId = 0;
  int64_t inviteEventId = 0;
  // Each input is checked before the next prompt opens, so a bad user id ends the flow without
  // asking for the event. Only invalid_argument is handled here; other exceptions leave the
  // coroutine.
  try {
    invitingUserId = InvitingUserIdOf(
        co_await AskFor("自分を招待したユーザーを指定",
                        "招待されてヴェルモラを始めたことにします。\n招待元のユーザーIDを入力してください"));
    std::string events = "どの招待を受けたことにするか\nIDで指定してください";
    for (const InviteEventMB& event : GetMasterOf<InviteEventMB>()) {
      events += "\n" + std::to_string(event.id) + ":" + event.title;
    }
    inviteEventId = InviteEventIdOf(co_await AskFor("招待IDを指定", events));
  } catch (const std::invalid_argument& error) {
    // C++ does not allow co_await inside a catch handler, so this dialog is subscribed and the
    // flow ends without waiting for it.
    CommonDialogFactory::CreateWithTitleAndContent("エラー", error.what()).Subscribe();
    co_return {};
  }
  const std::string content =
      "以下の内容で招待を受けた事にします\n\n招待元ユーザーID:" + std::to_string(invitingUserId) +
      "\n招待イベントID:" + std::to_string(inviteEventId) + "\n";
  // This is the last exit before the server is called; up to here nothing has been sent or stored.
  if (!(co_await CommonDialogFactory::CreateConfirm(content)).IsYes()) co_return {};
  const DevelopInviteCompleteApiResponse answer =
      co_await APIConnection::DevelopInviteComplete(inviteEventId, invitingUserId);
  // The ids are stored after the request has returned, so an exception thrown by it leaves the
  // earlier settings as they were.
  LocalPrefsUtil::Invite::InvitingUserId.Set(invitingUserId);
  LocalPrefsUtil::Invite::InviteEventId.Set(inviteEventId);
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      "テスト",
      answer.isInvited ? "招待情報を登録しました！\nアプリを再起動してください" : "招待情報の登録に失敗しました");
  co_return {};
}

EntryList InviteEntries() {
  using enum DebugCategory;
  // Because of the using enum, Invite names the debug category here and hides the function
  // Invite() of the enclosing namespace.
  return {
      MakeEntry(Invite, "招待ダイアログ", [] { InviteEventDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Invite, "招待成功ダイアログ", &SimulateInviteCompleted),
      MakeEntry(Invite, "招待詳細ダイアログ", [] { OpenInviteDetail().Subscribe(); }),
      MakeEntry(Invite, "DeepLink疑似挿入", &StoreReceivedLink),
      MakeEntry(Invite, "招待リンク生成", &MakeInviteLink),
      MakeEntry(Invite, "招待リンク 受信確認", &ShowReceivedLink),
      MakeEntry(Invite, "招待されたユーザーに変更", [] { BecomeInvited().Subscribe(); }),
  };
}

Observable<Unit> PromoteNextEmblem() {
  const std::optional<UserDetailInfo>& detail = ApplicationContext::UserData().userDetail;
  // The dialog is asked for the level after the current one: level 4 gives 5, and a user without
  // details gives 1. The reference to the details is read before the coroutine suspends and not
  // after it resumes.
  const EmblemPromotionDialogResponse answer =
      co_await EmblemPromotionDialogFactory::Create({.emblemLevel = (detail ? detail->emblemLevel : 0) + 1});
  // The shop opens only for a property type with an emblem level of at least 1; other answers end
  // the flow.
  if (PropertyTypeExtends::EmblemLevel(answer.propertyType) < 1) co_return {};
  co_await ShopUtil::OpenEmblemShopDialogObservable(answer.propertyType);
  co_return {};
}

EntryList EmblemEntries() {
  return {MakeEntry(DebugCategory::Fx, "エンブレム販促", [] { PromoteNextEmblem().Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> Invite() { return Stateless<&InviteEntries>(); }
std::unique_ptr<ITestAction> Emblem() { return Stateless<&EmblemEntries>(); }

}  // namespace velmora::DebugActionSets
