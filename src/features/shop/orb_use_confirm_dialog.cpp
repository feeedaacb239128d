/*
 * Shows a price in orbs with the caller's texts and answers whether the player accepted. Closing
 * answers no at once; accepting first compares the held orbs with the price, then runs the
 * caller's check if there is one, and answers yes only when both pass. The orbs are not spent
 * here.
 */
#include "features/shop/orb_use_confirm_dialog.h"

#include "features/shop/open_shop.h"
#include "server/context/application_context.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

int64_t HeldOrbs() {
  const std::optional<UserCurrencyInfo>& orbs = ApplicationContext::UserData().userCurrency;
  // Without a currency record the player counts as holding 0, so a positive price leads to the
  // offer of more orbs.
  return orbs ? orbs->total() : 0;
}

class OrbUseConfirmDialogUIScript : public GenericDialogBase<OrbUseConfirmDialogRequest, OrbUseConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "orb_use_confirm_dialog";

  void Init() override {
    _titleText.SetText(param().title);
    _contentText.SetText(param().content);
    _acceptButton.SetText(param().acceptButtonText);
    _orbText.SetText(ToString(param().requireOrb));
    OnTap(_closeButton, [this] { CloseAndAnswer({.isAccepted = false}); });
    OnTap(_acceptButton, [this] { return Accept(); });
  }

 private:
  Observable<Unit> Accept() {
    if (HeldOrbs() < param().requireOrb) {
      // The confirmation stays open, so that the player can accept once the orbs are bought.
      const bool wantsOrbs =
          (co_await CommonDialogFactory::CreateConfirm(Text("[MISSING_ORB_MESSAGE]"), {}, PropertyGroupType::None))
              .IsYes();
      // The shop is awaited but the purchase is not retried after it; the next tap on accept
      // counts the orbs anew.
      if (wantsOrbs) co_await ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::Orb);
      co_return {};
    }
    // A false from the check leaves the dialog open and unanswered.
    if (param().acceptFunc && !co_await param().acceptFunc()) co_return {};
    CloseAndAnswer({.isAccepted = true});
    co_return {};
  }

  Label _titleText{this, "titleText"};
  Label _contentText{this, "contentText"};
  Label _orbText{this, "orbText"};
  Button _acceptButton{this, "acceptButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<OrbUseConfirmDialogResponse> OrbUseConfirmDialogFactory::Create(OrbUseConfirmDialogRequest request) {
  return ShowDialog<OrbUseConfirmDialogUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::Orb});
}

}  // namespace velmora
