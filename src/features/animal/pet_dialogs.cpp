// The pet scout dialog and the list of pet battle events.
#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "features/animal/pet_battle_dialog.h"
#include "features/animal/scout_pet_dialog.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/item_icon.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/scroll_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

// Compares what the player holds of one required item with the amount needed, and shows the result
// as a stamp, a bar and a grey-out. The figures are taken once in Init and do not follow later
// changes. The buttons answer Yes or No; taking on the pet is left to the caller.
class ScoutPetDialogUIScript : public GenericDialogBase<ScoutPetDialogRequest, ScoutPetDialogResponse> {
 public:
  static constexpr auto kTemplate = "scout_pet_dialog";
  static constexpr float PROGRESS_BAR_MAX_WIDTH = 560;

  void Init() override {
    // Only the first required item counts. Without a pet or a requirement an empty item stands in,
    // so the lines below need no null checks.
    const ItemMI required =
        param().pet && !param().pet->requiredItemList.empty() ? param().pet->requiredItemList.front() : ItemMI{};
    // The item id is read as a property type, so the requirement has to be a property for the
    // count to mean anything.
    const int held =
        ItemUtil::GetPossessionNum(ApplicationContext::UserData(), static_cast<PropertyType>(required.itemId));
    const int needed = required.num;
    PropertyManager::SetPropertyGroup(PropertyGroupType::PetToken);
    _requiredIcon->SetIconImage(IconItemType::Property, required.itemId);
    _completeStamp.SetActive(held >= needed);
    SetProgressBarAndText(static_cast<float>(needed), static_cast<float>(held));
    ShowYesButtonGrayOutImage(held < needed);
    OnTapOnce(_okButton, [this] { CloseAndAnswer({CommonDialogResultType::Yes}); });
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
  }

  void SetProgressBarAndText(float required, float current) const {
    // Nothing to reach means no ratio: a dash and an empty bar are shown, and the division below
    // is never made with zero.
    if (required <= 0) {
      _progressRateText.SetText("-");
      _progressBar.SetWidth(0);
      return;
    }
    // The held amount is cut to the required one. With 20 required, holding 35 reads 20/20 and
    // fills all 560, while holding 5 reads 5/20 and gives 0.25 * 560 = 140.
    _progressRateText.SetText(
        Format("{0}/{1}", static_cast<int>(std::min(current, required)), static_cast<int>(required)));
    _progressBar.SetWidth(std::min(current / required, 1.0f) * PROGRESS_BAR_MAX_WIDTH);
  }

  void ShowYesButtonGrayOutImage(bool isShow) const { _okButtonGrayOut.SetActive(isShow); }

 private:
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
  Widget _okButtonGrayOut{this, "okButtonGrayOut"};
  Child<IconItem> _requiredIcon{this, "requiredIcon"};
  Widget _completeStamp{this, "completeStamp"};
  Label _progressRateText{this, "progressRateText"};
  Widget _progressBar{this, "progressBar"};
};

class PetBattleScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "pet_battle_scroll_item";

  void SetIcon(PetBattleType type) {
    // The path is built from the number of the enum value, so renumbering PetBattleType would pick
    // other images.
    iconItem().SetIconImage(Format("IconImage/PetBattleEvent/{0}", static_cast<int>(type)));
  }
  void SetHoldingPeriodText(DateTime endDate) {
    _holdingPeriodText.SetText(Text("[UNTIL]", endDate.ToString("M/d H:mm:ss")));
  }

 private:
  Label _holdingPeriodText{this, "holdingPeriodText"};
};

class PetBattleDialogUIScript : public GenericDialogBase<PetBattleDialogRequest, PetBattleDialogResponse> {
 public:
  static constexpr auto kTemplate = "pet_battle_dialog";

  void Init() override {
    CloseOnTap(_closeButton);
    RefreshPanel();
  }

 private:
  // Clears the rows before rebuilding the list, so when no event is running the early return
  // leaves it empty.
  void RefreshPanel() {
    _list->Clear();
    // Read once, so that all events are judged at the same moment.
    const DateTime now = QenEnv::Now();
    _petBattleList.clear();
    for (const PetBattleMB& battle : GetMasterOf<PetBattleMB>()) {
      // The start belongs to the period and the end does not: an event ending at 12:00:00 is
      // listed at 11:59:59 and gone at 12:00:00.
      if (battle.startDate <= now && now < battle.endDate) _petBattleList.push_back(battle);
    }
    if (_petBattleList.empty()) return;
    _list.Show(_petBattleList, [](PetBattleScrollItem& row, const PetBattleMB& battle) {
      row.SetName(battle.name);
      row.SetDescription(battle.description);
      row.SetIcon(battle.type);
      row.SetHoldingPeriodText(battle.endDate);
    });
  }

  Button _closeButton{this, "closeButton"};
  RecyclingList<PetBattleScrollItem> _list{this, "petBattleList"};
  std::vector<PetBattleMB> _petBattleList;
};

Observable<ScoutPetDialogResponse> ScoutPetDialogFactory::Create(ScoutPetDialogRequest request) {
  return ShowDialog<ScoutPetDialogUIScript>(std::move(request),
                                            DialogOptions{.propertyGroupType = PropertyGroupType::PetToken});
}

Observable<PetBattleDialogResponse> PetBattleDialogFactory::Create(PetBattleDialogRequest request) {
  return ShowDialog<PetBattleDialogUIScript>(std::move(request));
}

}  // namespace velmora
