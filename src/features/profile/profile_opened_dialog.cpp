/*
 * Tells the player which profile item of a partner has been opened, either at once or as a notice
 * in the stackable dialog queue. A queued notice checks whether it is still due before it creates
 * the dialog, and is found again by a key made of the partner and the item.
 */
#include "features/profile/profile_opened_dialog.h"

#include "features/pair/partner_notice.h"
#include "master/master_record.h"
#include "master/tables/matching.h"
#include "prefs/stackable_dialog.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class ProfileOpenedDialogUIScript : public GenericDialogBase<ProfileOpenedDialogRequest, ProfileOpenedDialogResponse> {
 public:
  static constexpr auto kTemplate = "profile_opened_dialog";

  void Init() override {
    CloseOnTap(_okButton);
    const int64_t partner = param().shareUserId;
    _shareUserThumbnailIcon->SetThumbnail(partner, {.isShowLoadingView = true});
    _shareUserThumbnailIcon->SetFrameImage(partner);
    const ProfileMB* profile = GetMasterOf<ProfileMB>().Get(param().profileId);
    // A profile id that the table lacks leaves the title empty.
    _contentText.SetText(Text("[BRACKETS]", profile ? profile->title() : ""));
    // The partner's name is fetched, so it can appear after the rest; without user data the label
    // is left as it is.
    ShowPartnerName(partner).Subscribe().AddTo(bindings());
  }

 private:
  Observable<Unit> ShowPartnerName(int64_t partner) {
    const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partner);
    if (user && user->userDetail) _shareUserText.SetText(Text("[TARGET_USER_PROFILE_ITEMS]", user->userDetail->name));
    co_return {};
  }

  Button _okButton{this, "okButton"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
  Label _shareUserText{this, "shareUserText"};
  Label _contentText{this, "contentText"};
};

// `Push` and `IsStacked` both build the key here, since a notice is only found under the key it
// was pushed with.
std::string Key(int64_t shareUserId, int64_t profileId) {
  return NoticeKey("ProfileOpenedDialogUIScript", shareUserId, profileId);
}

// Takes the request by value, so the queued work keeps its own copy after `Push` returns.
Observable<ProfileOpenedDialogResponse> ShowIfDue(ProfileOpenedDialogRequest request) {
  if (PartnerNotice::IsDue(request.shareUserId)) co_return co_await ProfileOpenedDialogFactory::Create(request);
  // A dropped notice also takes its id off the partner's stored list, where it would otherwise
  // remain.
  LocalPrefsUtil::StackableDialog::ProfileOpenedIdList(request.shareUserId).Remove(request.profileId);
  co_return {};
}

}  // namespace

Observable<ProfileOpenedDialogResponse> ProfileOpenedDialogFactory::Create(ProfileOpenedDialogRequest request) {
  return ShowDialog<ProfileOpenedDialogUIScript>(std::move(request));
}

Observable<ProfileOpenedDialogResponse> ProfileOpenedDialogFactory::Push(ProfileOpenedDialogRequest request) {
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::ProfileOpened,
                                      Key(request.shareUserId, request.profileId));
}

bool ProfileOpenedDialogFactory::IsStacked(int64_t shareUserId, int64_t profileId) {
  return StackableDialogManager::IsStacked(Key(shareUserId, profileId));
}

}  // namespace velmora
