/*
 * Lets the player try decorations on one garden element and answers with the confirmed choice or a
 * cancel. Init settles the original and the starting choice and adds an icon for each selectable
 * decoration. A tap on an icon goes to Select, which previews the decoration through the request's
 * callback and updates price and marks. Confirming leaves the preview as it is, while Cancel
 * closes the window and previews the original again.
 */
#include "features/decoration/element_window.h"

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "services/util/item_icon.h"
#include "ui/cells/icon_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"

namespace velmora {

using ApplicationContext::UserData;

class ElementUIScript : public WindowWithLockedUIBase<ElementUIRequest, ElementUIResponse> {
 public:
  static constexpr auto kTemplate = "element_window";

  void Init() override {
    WithLockedUI::Init();
    widget().BringToFront();
    const auto* inPlace =
        FindBy(UserData().userDecorationList, &UserDecorationInfo::id, param().userElement.userDecorationId);
    // The element may have no decoration yet, and then the first selectable one counts as the
    // original. The list must not be empty, as at(0) would throw.
    _originalId = inPlace ? inPlace->decorationId : param().selectableDecorationList.at(0)->id;
    // A new phase offers other decorations than the one in place, and its opener proposes the first.
    const bool isOffered = FindBy(param().selectableDecorationList, &DecorationMB::id, _originalId);
    _selectedDecorationId = isOffered ? _originalId : param().selectableDecorationList.at(0)->id;
    _costPanel.SetPicture(ItemUtil::GetIconImagePath(ItemType::Property, static_cast<int64_t>(PropertyType::Coin)));
    // The decoration in place is one the user owns, so this call hides the cost panel.
    if (inPlace) SetCostPanel(GetMasterOf<DecorationMB>().Require(_originalId));

    for (const DecorationMB* decoration : param().selectableDecorationList) AddIcon(*decoration);
    for (const Button& tab : _footerDummyButtonList) {
      tab.SetActive(!param().isFree);
      OnTap(tab, [this, value = tab.Value()] { return Cancel(value); });
    }
    // A free choice gets neither the footer tabs nor this tap, so it offers no way to cancel here.
    if (!param().isFree) OnTapOnce(_screenButton, [this] { return Cancel(0); });
    CloseOnTap(_changeElementButton, {{CommonDialogResultType::Yes}});
  }

 private:
  void AddIcon(const DecorationMB& decoration) {
    const auto icon = UIManager::CreateContent<IconItem>(_iconPanel);
    icon->SetIconImage(IconItemType::Decoration, decoration.id);
    icon->SetSelectionState(decoration.id == _selectedDecorationId);
    // The record is captured by reference, so the records behind the request's pointers must
    // outlive the icons.
    icon->SetOnClickAction([this, &decoration] { Select(decoration); });
    _icons.push_back(icon);
  }

  void Select(const DecorationMB& decoration) {
    // Once the window is closing, a late tap must not preview over the original that Cancel puts
    // back.
    if (_isLeaving || decoration.id == _selectedDecorationId) return;
    _selectedDecorationId = decoration.id;
    param().onClickChangeDecorationAction(decoration.id);
    SetCostPanel(decoration);
    // Icons were added in list order, so the same index serves both lists, and comparing addresses
    // is enough to find the chosen record.
    for (size_t i = 0; i < _icons.size(); ++i)
      _icons[i]->SetSelectionState(param().selectableDecorationList[i] == &decoration);
  }

  // A price is shown only for a decoration that is neither free nor owned. At price 300, a player
  // with 250 coins sees the confirm button greyed out; with exactly 300 it is not.
  void SetCostPanel(const DecorationMB& decoration) {
    const bool costs =
        !param().isFree && !FindBy(UserData().userDecorationList, &UserDecorationInfo::decorationId, decoration.id);
    _costPanel.SetActive(costs);
    Label(_costPanel).SetText(std::to_string(decoration.price));
    _selectButtonGrayOutImage.SetActive(costs &&
                                        ItemUtil::GetPossessionNum(UserData(), PropertyType::Coin) < decoration.price);
  }

  void Close() override { _isLeaving = true; }

  Observable<Unit> Cancel(int selectedTabValue) {
    // Drops the taps first, so that no second cancel or confirmation starts while the window is
    // closing.
    bindings().Clear();
    co_await CloseObservable();
    param().onClickChangeDecorationAction(_originalId);
    Answer({{CommonDialogResultType::No}, selectedTabValue});
    co_return {};
  }

  Button _screenButton{this, "screenButton"};
  Button _changeElementButton{this, "changeElementButton"};
  Widget _selectButtonGrayOutImage{this, "selectButtonGrayOutImage"};
  Image _costPanel{this, "costPanel"};
  Widget _iconPanel{this, "iconPanel"};
  std::vector<Button> _footerDummyButtonList = All<Button>(this, "footerDummyButton");
  std::vector<std::shared_ptr<IconItem>> _icons;
  int64_t _originalId = 0;
  int64_t _selectedDecorationId = 0;
  bool _isLeaving = false;
};

Observable<ElementUIResponse> ElementUIFactory::Create(ElementUIRequest request) {
  const PropertyGroupType group = request.isFree ? PropertyGroupType::None : PropertyGroupType::CloverHeartCoinOrb;
  const WindowOptions options{.animationType = WindowAnimationType::GardenWindow, .propertyGroupType = group};
  return ShowWindow<ElementUIScript>(std::move(request), options).Do([group](const ElementUIResponse& response) {
    // After a yes the bar keeps the group the window opened with, so a free choice leaves it at
    // None. Any other answer brings the full group back.
    PropertyManager::SetPropertyGroup(response.IsYes() ? group : PropertyGroupType::CloverHeartCoinOrb);
  });
}

}  // namespace velmora
