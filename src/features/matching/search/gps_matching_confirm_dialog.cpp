/*
 * Shows the profile of a user found nearby and answers Yes or No to pairing. The buttons work from
 * the start, while the profile arrives through a subscription that calls Show, so the question can
 * be answered before the card is filled.
 */
#include "features/matching/search/gps_matching_confirm_dialog.h"

#include "features/pair/pairing_dialog_parts.h"
#include "features/profile/emblem_reward_dialog.h"
#include "services/core/other_users.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class GpsMatchingConfirmDialogUIScript
    : public GenericDialogBase<GpsMatchingConfirmDialogRequest, GpsMatchingConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "gps_matching_confirm_dialog";

  void Init() override {
    CloseOnTap(_okButton, {CommonDialogResultType::Yes});
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
    // Stays hidden unless Show learns of an emblem level of at least 1.
    _emblemDetailButton.SetActive(false);
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, param().foundUserId)
        .Subscribe([this](const std::optional<UserDataInfo>& user) {
          // Without a user the card stays unfilled, but the dialog can still be answered.
          if (user) Show(*user);
        })
        .AddTo(bindings());
  }

 private:
  void Show(const UserDataInfo& user) {
    _card->ShowProfileFirst(user, false);
    const int emblemLevel = user.userDetail.value().emblemLevel;
    if (emblemLevel < 1) return;
    _emblemDetailButton.SetActive(true);
    // Captures the level by value, because the user reference is only good for the duration of
    // Show.
    OnTap(_emblemDetailButton,
          [emblemLevel] { return EmblemRewardDialogFactory::Create({.emblemLevel = emblemLevel}); });
  }

  Child<AvatarCardPart> _card{this, "card"};
  Button _emblemDetailButton{this, "emblemDetailButton"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<GpsMatchingConfirmDialogResponse> GpsMatchingConfirmDialogFactory::Create(
    GpsMatchingConfirmDialogRequest request) {
  return ShowDialog<GpsMatchingConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
