#include "features/profile/profile_opened_dialog.h"

#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t shareUserId, int64_t profileId) {
  return NoticeKey("ProfileOpenedDialogUIScript", shareUserId, profileId);
}

Observable<ProfileOpenedDialogResponse> ShowIfDue(ProfileOpenedDialogRequest request) {
  if (PartnerNotice::IsDue(request.shareUserId)) co_return co_await ProfileOpenedDialogFactory::Create(request);
  LocalPrefsUtil::StackableDialog::ProfileOpenedIdList(request.shareUserId).Remove(request.profileId);
  co_return {};
}

}  // namespace

Observable<ProfileOpenedDialogResponse> ProfileOpenedDialogFactory::Create(ProfileOpenedDialogRequest) {
  return ViewNotBuiltYet("ProfileOpenedDialogUIScript");
}

Observable<ProfileOpenedDialogResponse> ProfileOpenedDialogFactory::Push(ProfileOpenedDialogRequest request) {
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::ProfileOpened,
                                      Key(request.shareUserId, request.profileId));
}

bool ProfileOpenedDialogFactory::IsStacked(int64_t shareUserId, int64_t profileId) {
  return StackableDialogManager::IsStacked(Key(shareUserId, profileId));
}

}  // namespace velmora
