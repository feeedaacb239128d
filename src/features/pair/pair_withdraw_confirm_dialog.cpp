/*
 * Asks the player to confirm leaving a partner, with wording and panels that depend on the
 * withdraw type. The partner's picture is requested at once, while the message and the toggle's
 * label wait for the name. The OK button answers Yes; the close button answers No and first stores
 * the wish not to be asked again, if the toggle is on.
 */
#include "features/pair/pair_withdraw_confirm_dialog.h"

#include "prefs/matching.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "ui/framework/factory.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

// Each key takes the partner's name as its argument; types without a message of their own share
// the plain one.
const char* MessageKey(WithdrawType type) {
  switch (type) {
    case WithdrawType::WithdrawConfirm: return "[PAIR_WITHDRAW_CONFIRM_MESSAGE_2]";
    case WithdrawType::ShadowBan: return "[PAIR_SHADOWBAN_WITHDRAW_CONFIRM_MESSAGE]";
    case WithdrawType::ChatRestriction: return "[PAIR_CHAT_RESTRICTION_WITHDRAW_CONFIRM_MESSAGE]";
    default: return "[PAIR_WITHDRAW_CONFIRM_PLAIN]";
  }
}

class PairWithdrawConfirmDialogUIScript
    : public GenericDialogBase<PairWithdrawConfirmDialogRequest, PairWithdrawConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "pair_withdraw_confirm_dialog";

  void Init() override {
    const WithdrawType type = param().type;
    _descriptionPanel.SetActive(type == WithdrawType::Default || type == WithdrawType::WithdrawConfirm);
    // A chat restriction offers no way to skip the question, and SkipFromNowOn has no list for it.
    _skipToggle.SetActive(type != WithdrawType::ChatRestriction);
    _thumbnail->SetThumbnail(param().shareUserId, {.isShowLoadingView = true});
    _thumbnail->SetFrameImage(param().shareUserId);
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, param().shareUserId)
        .Subscribe([this](const std::optional<UserDataInfo>& partner) {
          if (partner) ShowName(partner->userDetail.value().name);
        })
        .AddTo(bindings());

    CloseOnTap(_okButton, {CommonDialogResultType::Yes});
    OnTapOnce(_closeButton, [this] {
      // The toggle is read only on this path; answering Yes stores nothing.
      if (_skipToggle.IsOn()) SkipFromNowOn();
      CloseAndAnswer({CommonDialogResultType::No});
    });
  }

 private:
  void ShowName(const std::string& name) {
    _confirmMessageText.SetText(Text(MessageKey(param().type), name));
    _skipToggle.SetText(Text("[DO_NOT_SHOW_AGAIN_THIS_DIALOG_WITH_PAIR]", name));
  }

  // The choice is stored under the id of the shared garden, not of the partner, so without such a
  // garden nothing is kept. The two types have separate lists: skipping one question leaves the
  // other in place.
  void SkipFromNowOn() const {
    const UserGardenInfo* garden =
        GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), param().shareUserId);
    if (!garden) return;
    if (param().type == WithdrawType::ShadowBan) {
      LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmDialogSkipUserGardenIdList.Add(garden->id);
    } else if (param().type == WithdrawType::WithdrawConfirm) {
      LocalPrefsUtil::Matching::PairWithdrawConfirmDialogSkipUserGardenIdList.Add(garden->id);
    }
  }

  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  Widget _descriptionPanel{this, "descriptionPanel"};
  Label _confirmMessageText{this, "confirmMessageText"};
  Toggle _skipToggle{this, "skipToggle"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<PairWithdrawConfirmDialogResponse> PairWithdrawConfirmDialogFactory::Create(
    PairWithdrawConfirmDialogRequest request) {
  return ShowDialog<PairWithdrawConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
