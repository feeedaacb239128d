/*
 * Shows the owned ribbons along with a preview of the profile card and answers with the ids of
 * those chosen. The owned counts are expanded into single copies once, in Init; after that the
 * sort controls rebuild a sorted view of them, while taps change _selected. The card does not
 * follow _selected by itself, so code that alters the choice must update both the list and the
 * card. Sort settings are saved at once, but the choice reaches the opener only through the OK
 * button.
 */
#include "features/profile/ribbon_box_dialog.h"

#include "base/lists.h"
#include "features/profile/profile_card.h"
#include "features/profile/ribbon_choice.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "prefs/sort.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using RibbonChoice::RibbonDataSet;

// A ribbon to choose: its icon, which shows whether it is chosen, and its description.
class RibbonBoxScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "ribbon_box_scroll_item";
};

class RibbonBoxDialogUIScript : public GenericDialogBase<RibbonBoxDialogRequest, RibbonBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "ribbon_box_dialog";

  void Init() override {
    _card->Init(param());
    // Answers with an empty id list. An OK after a reset is empty too, so the opener has to tell
    // the two apart by result.
    CloseOnTap(_closeButton, {.result = CommonDialogResultType::No});

    _ribbonList = RibbonChoice::Copies(param().userRibbonList);
    const auto& detail = ApplicationContext::UserData().userDetail;
    // Without user detail the dialog starts with nothing chosen.
    _selected =
        RibbonChoice::InitialChoice(_ribbonList, detail ? detail->selectedRibbonIdList : std::vector<int64_t>());
    _isAscendingOrder = LocalPrefsUtil::Sort::RibbonBoxIsAscendingOrder.Get();
    _orderByType = static_cast<OrderByType>(LocalPrefsUtil::Sort::RibbonBoxOrderByType.Get());
    _card->SetRibbonImage(RibbonChoice::IdsOf(_selected));

    _informationText.SetText(Text("[RIBBON_EDIT_CONTENT]", RibbonChoice::kMaxSelectRibbonCount));
    _isAscendingOrderToggle.SetOn(_isAscendingOrder);
    ShowOrder();
    OnTap(_orderButton, [this] {
      _orderByType = NextInRing(FilterConfig::ribbonBoxOrderList, _orderByType);
      ShowOrder();
      // Stored as a number that Init casts back, so the numeric values of OrderByType must stay as
      // they are.
      LocalPrefsUtil::Sort::RibbonBoxOrderByType.Set(static_cast<int>(_orderByType));
      RefreshPanel();
    });
    OnToggle(_isAscendingOrderToggle, [this](bool isAscending) {
      _isAscendingOrder = isAscending;
      LocalPrefsUtil::Sort::RibbonBoxIsAscendingOrder.Set(isAscending);
      RefreshPanel();
    });
    OnTap(_resetButton, [this] {
      _selected.clear();
      RefreshPanel();
      _card->SetRibbonImage({});
    });
    OnTap(_okButton, [this] {
      CloseAndAnswer({.selectedRibbonIdList = RibbonChoice::IdsOf(_selected), .result = CommonDialogResultType::Yes});
    });
  }

 private:
  void ShowOrder() { _orderText.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType))); }

  void RefreshPanel() {
    _list->Clear();
    _targetUserRibbonList = RibbonChoice::Sorted(_ribbonList, _orderByType, _isAscendingOrder);
    _emptyRibbonTextPanel.SetActive(_targetUserRibbonList.empty());
    _list.Show(_targetUserRibbonList, [this](RibbonBoxScrollItem& cell, const RibbonDataSet& copy) {
      const RibbonMB* master = GetMasterOf<RibbonMB>().Get(copy.userRibbon.ribbonId);
      cell.SetDescription(master ? master->description() : "");
      cell.iconItem().SetIcon(copy.userRibbon);
      // Equality is by ribbon id and index: with two copies of one ribbon and one of them chosen,
      // a single cell is marked.
      cell.iconItem().SetSelectionState(std::ranges::find(_selected, copy) != _selected.end());
      // The copy is captured by value, as the tap comes after this callback has returned and its
      // reference may have ended.
      cell.iconItem().SetOnClickAction([this, copy] {
        // With three chosen, a tap on a fourth copy changes nothing, so nothing is redrawn.
        if (!RibbonChoice::Toggle(_selected, copy)) return;
        // The order does not depend on the choice, so the cells on display are updated without
        // sorting again.
        _list->UpdateCurrentDisplayItems();
        _card->SetRibbonImage(RibbonChoice::IdsOf(_selected));
      });
    });
  }

  Child<ProfileCard> _card{this, "profileCard"};
  RecyclingList<RibbonBoxScrollItem> _list{this, "ribbonList"};
  Button _resetButton{this, "resetButton"};
  Button _okButton{this, "okButton"};
  Button _orderButton{this, "orderButton"};
  Button _closeButton{this, "closeButton"};
  Toggle _isAscendingOrderToggle{this, "isAscendingOrderToggle"};
  Label _informationText{this, "informationText"};
  Label _orderText{this, "orderButton"};
  Widget _emptyRibbonTextPanel{this, "emptyRibbonTextPanel"};

  std::vector<RibbonDataSet> _ribbonList;
  std::vector<RibbonDataSet> _targetUserRibbonList;
  std::vector<RibbonDataSet> _selected;
  OrderByType _orderByType = OrderByType::id;
  bool _isAscendingOrder = false;
};

}  // namespace

Observable<RibbonBoxDialogResponse> RibbonBoxDialogFactory::Create(RibbonBoxDialogRequest request) {
  return ShowDialog<RibbonBoxDialogUIScript>(std::move(request));
}

}  // namespace velmora
