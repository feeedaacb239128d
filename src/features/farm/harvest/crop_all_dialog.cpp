/*
 * Shows the crops and other rewards of a harvest and offers two follow-ups. A completed sale
 * closes the dialog with the default answer, while replanting buys seeds and then answers with the
 * retry flag, leaving the planting itself to the caller.
 */
#include "features/farm/harvest/crop_all_dialog.h"

#include "features/farm/harvest/crop_sale.h"
#include "ui/dialogs/common_receive_dialog_base.h"
#include "ui/framework/factory.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

class CropAllDialogUIScript : public CommonReceiveDialogUIScriptBase<CropAllDialogRequest, CropAllDialogResponse> {
 public:
  static constexpr auto kTemplate = "crop_all_dialog";

  void Init() override {
    // Title and content go into the request before the base Init runs, so that they are in place
    // for it.
    param().title = Text("[HARVEST_COMPLETE]");
    param().content = Text("[HARVEST_COMPLETE_CONTENT]");
    CommonReceiveDialogUIScriptBase::Init();
    _dropList.Show(param().rewardItemList, [](SmallIconItem& icon, const UserItemPtr& item) { icon.SetItem(*item); });
    FarmUtil::SetUpReplantButton(_seedButton, param().userFarmList);
    _sellButton.SetInteractable(!param().isItemBoxFull && FarmUtil::CanSellCrops());
    // Queued behind what the harvest brought before it, a level up among it.
    if (param().isItemBoxFull) ToastManager::Add(Text("[ITEM_FULL_MESSAGE]"));
    OnTap(_sellButton, [this] { return Sell(); });
    OnTap(_seedButton, [this] { return Replant(); });
  }

 private:
  Observable<Unit> Sell() {
    // Passing true prices whole stacks: 3 crops at 10 and 2 at 25 make 80. Backing out gives false
    // and leaves the dialog open, so replanting is still possible.
    if (co_await FarmUtil::SellCropsObservable(param().userItemList, true)) CloseAndAnswer();
    co_return {};
  }

  Observable<Unit> Replant() {
    // The dialog stays open until the purchases have finished.
    co_await FarmUtil::BuyMissingSeedsObservable(param().userFarmList);
    CloseAndAnswer({.selectedRetry = true});
    co_return {};
  }

  RecyclingList<SmallIconItem> _dropList{this, "dropList"};
  Button _sellButton{this, "sellButton"};
  ButtonWithBadge _seedButton{this, "seedButton"};
};

}  // namespace

Observable<CropAllDialogResponse> CropAllDialogFactory::Create(CropAllDialogRequest request) {
  // Copied out first, so the options do not depend on a request that has been moved from.
  const bool displayingOnDialog = request.displayingOnDialog;
  return ShowDialog<CropAllDialogUIScript>(std::move(request), {.displayingOnDialog = displayingOnDialog});
}

}  // namespace velmora
