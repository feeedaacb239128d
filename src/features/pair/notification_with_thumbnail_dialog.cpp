/*
 * Shows a notice about a partner with their picture and name, either at once or through the queue
 * of stackable dialogs. The push functions pair each kind of notice with a priority and a key made
 * from kind and partner, and IsStacked finds a queued notice by that same key. Notices about
 * presents and rankings are checked again when their turn comes and may be dropped without being
 * shown; the others are shown whatever has changed since.
 */
#include "features/pair/notification_with_thumbnail_dialog.h"

#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class NotificationWithThumbnailDialogUIScript
    : public GenericDialogBase<NotificationWithThumbnailDialogRequest, NotificationWithThumbnailDialogResponse> {
 public:
  static constexpr auto kTemplate = "notification_with_thumbnail_dialog";

  void Init() override {
    const int64_t partnerId = param().shareUserId;
    _titleText.SetText(param().title);
    CloseOnTap(_okButton);

    // Must come before the thumbnail and the fetch below, so that both ask for the partner's data
    // after the old copy has been dropped.
    if (!param().isUseShareUserCache) ApplicationContext::ClearUserDataInfoFromCache(partnerId);
    _thumbnail->SetThumbnail(partnerId, {.isShowLoadingView = true});
    _thumbnail->SetFrameImage(partnerId);
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partnerId)
        .Subscribe([this](const std::optional<UserDataInfo>& partner) {
          // The text needs the partner's name, so it is set only when the data arrives, and is
          // left alone if there is none. The name passes through ShownUserName before the caller's
          // function builds the sentence.
          if (partner)
            _contentText.SetText(param().getContentTextFunc(TextUtil::ShownUserName(partner->userDetail.value().name)));
        })
        .AddTo(bindings());
  }

 private:
  Label _titleText{this, "titleText"};
  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  Label _contentText{this, "contentText"};
  Button _okButton{this, "okButton"};
};

namespace Stored = LocalPrefsUtil::StackableDialog;
using Kind = NotificationWithThumbnailDialogFactory::DialogType;
using Request = NotificationWithThumbnailDialogRequest;
using Response = NotificationWithThumbnailDialogResponse;

// Both pushing and IsStacked must build the key here, or a queued notice would not be found. The
// kind is part of it, so two kinds of news about one partner have separate keys.
std::string Key(Kind kind, int64_t shareUserId) {
  return NoticeKey("NotificationWithThumbnailDialogUIScript", kind, shareUserId);
}

// True also for a notice that is about no present.
bool HasPresentFrom(int64_t shareUserId, const std::vector<ReceiveType>& kinds) {
  return kinds.empty() ||
         std::ranges::any_of(ApplicationContext::UserData().userPresentBoxList, [&](const UserPresentBoxInfo& present) {
           // A present counts only if it is not deleted, came from this partner and is of one of
           // the given kinds.
           return !present.isDeleted && present.ownerUserId == shareUserId &&
                  std::ranges::count(kinds, present.receiveType) > 0;
         });
}

// Asked on the notice's turn, not when it is queued.
Observable<Response> ShowIfDue(Request request, LocalPrefsUtil::IdListKey stored, std::vector<ReceiveType> presents) {
  const bool isPartner =
      PartnerNotice::IsStillPartner(ApplicationContext::UserData().userGardenList, request.shareUserId);
  if (isPartner && HasPresentFrom(request.shareUserId, presents))
    co_return co_await NotificationWithThumbnailDialogFactory::Create(request);
  // Reached only when the notice is no longer due: the partner's id leaves the stored list and an
  // empty answer is given. When the dialog is shown, the stored id is not touched here.
  stored.Remove(request.shareUserId);
  co_return {};
}

// Without a list of presents, only the partnership is checked on the notice's turn.
Observable<Response> PushChecked(const Request& request, Kind kind, LocalPrefsUtil::IdListKey stored,
                                 std::vector<ReceiveType> presents = {}) {
  return StackableDialogManager::Push(ShowIfDue(request, stored, std::move(presents)),
                                      NoticePriority::NotificationWithThumbnail, Key(kind, request.shareUserId));
}

// For news that depends on neither a present nor the partnership; no stored list is involved, and
// the caller chooses the priority.
Observable<Response> PushUnchecked(const Request& request, Kind kind, NoticePriority priority) {
  return StackableDialogManager::Push(NotificationWithThumbnailDialogFactory::Create(request), priority,
                                      Key(kind, request.shareUserId));
}

}  // namespace

Observable<NotificationWithThumbnailDialogResponse> NotificationWithThumbnailDialogFactory::Create(
    NotificationWithThumbnailDialogRequest request) {
  return ShowDialog<NotificationWithThumbnailDialogUIScript>(std::move(request));
}

Observable<Response> NotificationWithThumbnailDialogFactory::PushPresent(Request request) {
  return PushChecked(request, Kind::Present, Stored::PresentReceivedIdList,
                     {ReceiveType::Present, ReceiveType::PurchasePresent});
}

Observable<Response> NotificationWithThumbnailDialogFactory::PushRankingReceived(Request request) {
  return PushChecked(request, Kind::RankingPresentReceived, Stored::RankingPresentReceivedIdList,
                     {ReceiveType::GPRankingPresent, ReceiveType::BattleRankingPresent});
}

// Passes no kinds of present, so the notice is shown as long as the two are still partners.
Observable<Response> NotificationWithThumbnailDialogFactory::PushRankingCompleted(Request request) {
  return PushChecked(request, Kind::RankingPresentCompleted, Stored::RankingPresentCompletedIdList);
}

Observable<Response> NotificationWithThumbnailDialogFactory::PushUserNameChanged(Request request) {
  return PushUnchecked(request, Kind::UserNameChanged, NoticePriority::NotificationWithThumbnail);
}

// Shares its priority with PushShadowban but not its kind, so IsStacked tells the two apart.
Observable<Response> NotificationWithThumbnailDialogFactory::PushShadowbanFromChatRestriction(Request request) {
  return PushUnchecked(request, Kind::ShadowbanFromChatRestriction, NoticePriority::Shadowban);
}

Observable<Response> NotificationWithThumbnailDialogFactory::PushShadowban(Request request) {
  return PushUnchecked(request, Kind::Shadowban, NoticePriority::Shadowban);
}

bool NotificationWithThumbnailDialogFactory::IsStacked(DialogType type, int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(type, shareUserId));
}

}  // namespace velmora
