/*
 * Presents one harvested crop with its quality, scores and extra drops, then lets the player sell
 * it or plant again. Init settles which crop is shown and keeps it in a shared member, which
 * ShowCrop and Sell both use. The plot in the request supplies the scores and the seed id for
 * replanting.
 */
#include "features/farm/harvest/crop_dialog.h"

#include "base/lists.h"
#include "features/farm/farm_flows.h"
#include "features/farm/harvest/crop_sale.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "rules/farm_growth.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "services/util/crop_category.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

class CropDialogUIScript : public GenericDialogBase<CropDialogRequest, CropDialogResponse> {
 public:
  static constexpr auto kTemplate = "crop_dialog";

  void Init() override {
    // A null result means that the rewards hold no crop. The crop is then built from the plot, so
    // the dialog still has something to show, but selling stays disabled further down.
    const ItemMI* reward = FindBy(param().rewardItemList, &ItemMI::itemType, ItemType::Crop);
    if (!reward) ToastManager::Add(Text("[ITEM_FULL_MESSAGE]"));
    _userCrop = reward ? ItemUtil::CreateUserItemInfo(*reward) : FarmUtil::CropOf(param().userFarm);
    // ShowCrop dereferences the stored crop, so this has to follow the assignment above.
    ShowCrop(GetMasterOf<CropMB>().Require(_userCrop->itemId()));

    // The crop has its own display, so it is kept out of the drop list.
    const auto drops =
        Filter(param().rewardItemList, [](const ItemMI& item) { return item.itemType != ItemType::Crop; });
    _dropList.Show(drops, [](SmallIconItem& icon, const ItemMI& item) { icon.SetItem(item); });

    _sellButton.SetInteractable(reward && FarmUtil::CanSellCrops());
    FarmUtil::SetUpReplantButton(_seedButton, {param().userFarm});
    CloseOnTap(_okButton);
    _okButton.SetTag("cropDialogOkButton");
    OnTap(_sellButton, [this] { return Sell(); });
    OnTap(_seedButton, [this] { return Replant(); });
  }

 private:
  void ShowCrop(const CropMB& crop) {
    const UserFarmInfo& plot = param().userFarm;
    // The count stands beside the name, not on the icon.
    _cropIcon->SetItem(*_userCrop);
    _cropIcon->ShowNumText(false);
    _cropNameText.SetText(crop.name());
    _cropNumText.SetText(std::to_string(_userCrop->num));
    // The cast is to a reference, so an item that is not a crop would throw std::bad_cast here.
    _qualityImage.SetText(QualityMark(dynamic_cast<const UserCropInfo&>(*_userCrop).quality));
    _categoryImage.SetPicture(CropCategoryIcon(crop.category));
    _progressBar.Set("value", FarmUtil::CalculateProgressBarValue(crop.rangeQualitySet, plot.qualityAssessmentValue));
    // The pairs hold references to the label members, so the loop writes to the real widgets. Each
    // score is graded on the same quality ranges as the progress bar.
    const std::pair<const Label&, int> scores[] = {
        {_bigScore, plot.natureSet.big}, {_freshScore, plot.natureSet.fresh}, {_tasteScore, plot.natureSet.taste}};
    for (const auto& [label, score] : scores) label.SetText(QualityMark(crop.rangeQualitySet.Quality(score)));
  }

  Observable<Unit> Sell() {
    // Passing false prices a single unit: for 3 crops at 40 the sale starts from 40, not 120, and
    // the player picks the number. A unit price below 1 gives false without asking, and this
    // dialog stays open.
    if (co_await FarmUtil::SellCropsObservable({_userCrop}, false)) CloseAndAnswer();
    co_return {};
  }

  Observable<Unit> Replant() {
    // Closing comes before buying here, and the answer is sent separately once the purchases are
    // done.
    co_await CloseObservable();
    co_await FarmUtil::BuyMissingSeedsObservable({param().userFarm});
    // Looked up after the purchases, so that a seed record they add can be found. With no record
    // the answer holds no seed.
    const auto* seed =
        FindBy(ApplicationContext::UserData().userSeedList, &UserSeedInfo::seedId, param().userFarm.seedId);
    Answer(seed ? Response{*seed} : Response{});
    co_return {};
  }

  UserItemPtr _userCrop;
  Child<IconItem> _cropIcon{this, "cropIcon"};
  Label _cropNameText{this, "cropNameText"};
  Label _cropNumText{this, "cropNumText"};
  Label _qualityImage{this, "qualityImage"};
  Image _categoryImage{this, "categoryImage"};
  Widget _progressBar{this, "progressBar"};
  Label _bigScore{this, "bigScore"};
  Label _freshScore{this, "freshScore"};
  Label _tasteScore{this, "tasteScore"};
  RecyclingList<SmallIconItem> _dropList{this, "dropList"};
  Button _okButton{this, "okButton"};
  Button _sellButton{this, "sellButton"};
  ButtonWithBadge _seedButton{this, "seedButton"};
};

}  // namespace

Observable<CropDialogResponse> CropDialogFactory::Create(CropDialogRequest request) {
  return ShowDialog<CropDialogUIScript>(std::move(request));
}

}  // namespace velmora
