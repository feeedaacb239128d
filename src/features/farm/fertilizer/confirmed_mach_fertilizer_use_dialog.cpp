/*
 * Asks whether to spend speed-up fertilizer on a list of plots, showing how many are held, how
 * many are needed, what the missing ones cost in orbs and how long the crop would still take. The
 * dialog itself buys and uses nothing: it answers Yes or No and leaves the rest to the caller.
 * Time and orbs are checked at each tap on the use button, since both can change while the dialog
 * is open.
 */
#include "features/farm/fertilizer/confirmed_mach_fertilizer_use_dialog.h"

#include "base/scheduler.h"
#include "features/shop/open_shop.h"
#include "master/constants/garden.h"
#include "master/enums/display_extends.h"
#include "rules/farm_growth.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "services/util/item_icon.h"
#include "services/util/text_util.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

class ConfirmedMachFertilizerUseDialogUIScript
    : public GenericDialogBase<ConfirmedMachFertilizerUseDialogRequest, ConfirmedMachFertilizerUseDialogResponse> {
 public:
  static constexpr auto kTemplate = "confirmed_mach_fertilizer_use_dialog";

  void Init() override {
    const int64_t fertilizerId = ConstFertilizer::MachFertilizerId();
    const int owned = ItemUtil::GetPossessionNum(UserData(), ItemType::Fertilizer, fertilizerId);
    // One piece per plot. With 2 held for 3 plots the held number turns magenta; with 3 or more it
    // stays gray.
    const auto needed = std::ssize(param().userFarmList);
    _icon.SetPicture(ItemUtil::GetIconImagePath(ItemType::Fertilizer, fertilizerId));
    _ownedNumText.SetText(std::to_string(owned));
    _ownedNumText.SetColor(TextUtil::GetColorFromHex(
        TextColorTypeExtends::Color(owned < needed ? TextColorType::Magenta : TextColorType::Gray)));
    _useNumText.SetText(std::to_string(needed));
    _costText.SetText(std::to_string(param().requiredOrbNum));

    OnTap(_useButton, [this] { return Use(); });
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
    // The first tick of the interval comes a second later, so the text is written once by hand.
    UpdateTimerText();
    Interval(1).Subscribe([this] { UpdateTimerText(); }).AddTo(bindings());
  }

 private:
  // The first plot speaks for all of them, so the request's list must not be empty.
  double RemainingSeconds() const { return FarmUtil::GetRemainingSeconds(param().userFarmList.front()); }

  void UpdateTimerText() {
    // Rounds up and stops at zero: 12.2 seconds left show as 13, and -0.4 shows as 0.
    const int seconds = std::max(static_cast<int>(std::ceil(RemainingSeconds())), 0);
    _contentText.SetText(Text("[USE_MACH_FERTILIZER_CONTENT]", ItemUtil::GetDurationText(seconds, true)));
  }

  Observable<Unit> Use() {
    // A crop that ripened in the meantime has nothing left to speed up. The dialog then stays open
    // behind the gray panel, and the player leaves it by the close button.
    if (RemainingSeconds() < 0) {
      co_await CommonDialogFactory::CreateInformation(Text("[FARM_STATE_IS_NOT_FARMING]"));
      _grayOutPanel.SetActive(true);
    } else if (UserData().userCurrency->total() < param().requiredOrbNum) {
      // A trip to the orb shop doesn't answer the dialog. The player comes back to it and taps
      // again, which runs both checks anew with the current number of orbs.
      const bool wantsOrbs = (co_await CommonDialogFactory::CreateConfirm(Text("[MISSING_ORB_MESSAGE]"))).IsYes();
      if (wantsOrbs) co_await ShopUtil::OpenOrbShopDialogObservable();
    } else {
      CloseAndAnswer({CommonDialogResultType::Yes});
    }
    co_return {};
  }

  Image _icon{this, "icon"};
  Label _contentText{this, "contentText"};
  Label _ownedNumText{this, "ownedNumText"};
  Label _useNumText{this, "useNumText"};
  Label _costText{this, "costText"};
  Widget _grayOutPanel{this, "grayOutPanel"};
  Button _useButton{this, "useButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<ConfirmedMachFertilizerUseDialogResponse> ConfirmedMachFertilizerUseDialogFactory::Create(
    ConfirmedMachFertilizerUseDialogRequest request) {
  return ShowDialog<ConfirmedMachFertilizerUseDialogUIScript>(std::move(request),
                                                              {.propertyGroupType = PropertyGroupType::Orb});
}

}  // namespace velmora
