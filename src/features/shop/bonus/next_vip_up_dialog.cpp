/*
 * Previews the VIP level after the one given, with its description and the progress towards it.
 * Init reads the records of both levels and measures the user's total of paid orbs between their
 * thresholds. Nothing is fetched from the server, and the response is empty.
 */
#include "features/shop/bonus/next_vip_up_dialog.h"

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/shop.h"
#include "server/context/application_context.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class NextVipUpDialogUIScript : public GenericDialogBase<NextVipUpDialogRequest, NextVipUpDialogResponse> {
 public:
  static constexpr auto kTemplate = "next_vip_up_dialog";

  void Init() override {
    const int level = param().vipLevel;
    const VipBonusMB* current = FindBy(GetMasterOf<VipBonusMB>(), &VipBonusMB::level, level);
    // There is no record after the highest level; the description, remaining count and bar are
    // then left untouched.
    const VipBonusMB* next = FindBy(GetMasterOf<VipBonusMB>(), &VipBonusMB::level, level + 1);
    _upPanelVipImage.SetPicture(Format("IconImage/Vip/vip_{0}", level));
    _contentText.SetText(Text("[NEXT_VIP_UP_BONUS_CONTENT]", level + 1));
    _vipImage.SetPicture(Format("IconImage/Vip/vip_{0}", level + 1));
    if (next) {
      _descriptionText.SetText(next->descriptionVipUp);
      const int paid = ApplicationContext::UserData().userCurrency.value_or(UserCurrencyInfo{}).totalPaidUntilNow;
      // A level without a record starts from zero.
      const int from = current ? current->orbNum : 0;
      _progressRateText.SetText(Text("[PROMOTION_REMAINS_NUM]", next->orbNum - paid));
      // Requiring next->orbNum to exceed from keeps the division below from having a zero or
      // negative divisor. With thresholds of 1000 and 3000 and 1500 paid, the text gets 1500 and
      // the bar 500 / 2000, or 0.25.
      const bool hasProgress = paid >= 1 && next->orbNum >= 1 && next->orbNum > from;
      _progressBar.Set("value",
                       hasProgress ? static_cast<float>(paid - from) / static_cast<float>(next->orbNum - from) : 0.f);
    }
    CloseOnTap(_closeButton);
  }

 private:
  Label _contentText{this, "contentText"};
  Label _descriptionText{this, "descriptionText"};
  Image _upPanelVipImage{this, "upPanelVipImage"};
  Image _vipImage{this, "vipImage"};
  Widget _progressBar{this, "progressBar"};
  Label _progressRateText{this, "progressRateText"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<NextVipUpDialogResponse> NextVipUpDialogFactory::Create(NextVipUpDialogRequest request) {
  return ShowDialog<NextVipUpDialogUIScript>(std::move(request));
}

}  // namespace velmora
