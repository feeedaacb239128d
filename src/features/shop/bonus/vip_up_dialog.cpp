/*
 * Shows the bonus of the VIP level given in the request and answers once the dialog is closed.
 * Init fills the texts and picture from that level and starts an effect, which Close takes down
 * again. Of the two buttons only one is shown, depending on the master data.
 */
#include "features/shop/bonus/vip_up_dialog.h"

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/shop.h"
#include "ui/effects/effect_catalog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class VipUpDialogUIScript : public GenericDialogBase<VipUpDialogRequest, VipUpDialogResponse> {
 public:
  static constexpr auto kTemplate = "vip_up_dialog";

  void Init() override {
    const int level = param().vipLevel;
    _vipUpFx = EffectCatalog::Place("VipUpFx", _effectParent);
    _contentText.SetText(Text("[GET_VIP_UP_BONUS_CONTENT]", level));
    if (const VipBonusMB* vip = FindBy(GetMasterOf<VipBonusMB>(), &VipBonusMB::level, level))
      _descriptionText.SetText(vip->descriptionVipUp);
    _vipImage.SetPicture(Format("IconImage/Vip/vip_{0}", level));
    // Any row above this level counts, not just the next number: with rows 1, 2 and 5, level 2
    // gets the next button and level 5 the close button.
    const bool hasNext =
        GetMasterOf<VipBonusMB>().Find([level](const VipBonusMB& vip) { return vip.level > level; }) != nullptr;
    _nextButton.SetActive(hasNext);
    _closeButton.SetActive(!hasNext);
    CloseOnTap(_closeButton);
    OnTap(_nextButton, [this] { CloseAndAnswer(); });
  }

  void Close() override {
    // The exchange empties the handle first, so a second Close finds nothing to destroy.
    if (_vipUpFx) std::exchange(_vipUpFx, {}).Destroy();
  }

 private:
  SceneObject _vipUpFx;
  Widget _effectParent{this, "effectParent"};
  Label _contentText{this, "contentText"};
  Label _descriptionText{this, "descriptionText"};
  Image _vipImage{this, "vipImage"};
  Button _nextButton{this, "nextButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<VipUpDialogResponse> VipUpDialogFactory::Create(VipUpDialogRequest request) {
  return ShowDialog<VipUpDialogUIScript>(std::move(request));
}

}  // namespace velmora
