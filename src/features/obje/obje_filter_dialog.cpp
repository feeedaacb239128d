/*
 * Lets the player edit one stored filter, chosen by the request's target, and draws the button
 * that tells whether such a filter is on. Init loads the filter into three content items and a
 * toggle; those controls hold the edits until the OK button reads them back and saves them. The
 * close button answers No and saves nothing.
 */
#include "features/obje/obje_filter_dialog.h"

#include "features/obje/cells/obje_icon_item.h"
#include "features/obje/obje_sort.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_manager.h"

namespace velmora {

class ObjeFilterDialogUIScript : public GenericDialogBase<ObjeFilterDialogRequest, ObjeFilterDialogResponse> {
 public:
  static constexpr auto kTemplate = "obje_filter_dialog";

  void Init() override {
    _category = UIManager::CreateContent<ObjeCategoryFilterScrollItem>(_categoryPanel);
    _enhance = UIManager::CreateContent<ObjeEnhanceFilterScrollItem>(_enhancePanel);
    _lockState = UIManager::CreateContent<ObjeLockStateFilterScrollItem>(_lockStatePanel);
    const ObjeSort::Filter filter = ObjeSort::Load(param().filterTargetType);
    _category->SetFilter(filter.categoryList);
    _enhance->SetFilter(filter.enhanceList);
    // Nothing stored yet is every obje, which the first choice says.
    _lockState->SetLockStateFilter(filter.lockState < 1 ? 1 : filter.lockState);
    const bool isBox = param().filterTargetType == ObjeFilterTargetType::Box;
    _resetFilterToggle.SetText(Text(isBox ? "[OBJE_BOX_RESET_FILTER]" : "[OBJE_SELECT_RESET_FILTER]"));
    _resetFilterToggle.SetOn(filter.isResetFilter);

    OnTapOnce(_okButton, [this] {
      // Saved before the answer, so whoever receives Yes can load the new filter at once.
      Store();
      CloseAndAnswer({CommonDialogResultType::Yes});
    });
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
    OnTap(_resetButton, [this] { Reset(); });
  }

 private:
  void Store() const {
    ObjeSort::Save(param().filterTargetType, {.categoryList = _category->GetFilterList(),
                                              .enhanceList = _enhance->GetFilterList(),
                                              .lockState = _lockState->GetLockStateFilter(),
                                              .isResetFilter = _resetFilterToggle.IsOn()});
  }

  // Changes the controls alone: closing afterwards keeps the stored filter. The category and
  // enhance choices become empty, the lock state returns to 1, its first choice, and the reset
  // toggle stays as it is.
  void Reset() const {
    _category->SetFilter({});
    _enhance->SetFilter({});
    _lockState->SetLockStateFilter(1);
  }

  Widget _categoryPanel{this, "categoryPanel"};
  Widget _enhancePanel{this, "enhancePanel"};
  Widget _lockStatePanel{this, "lockStatePanel"};
  Toggle _resetFilterToggle{this, "resetFilterToggle"};
  Button _okButton{this, "okButton"};
  Button _resetButton{this, "resetButton"};
  Button _closeButton{this, "closeButton"};
  std::shared_ptr<ObjeCategoryFilterScrollItem> _category;
  std::shared_ptr<ObjeEnhanceFilterScrollItem> _enhance;
  std::shared_ptr<ObjeLockStateFilterScrollItem> _lockState;
};

Observable<ObjeFilterDialogResponse> ObjeFilterDialogFactory::Create(ObjeFilterDialogRequest request) {
  return ShowDialog<ObjeFilterDialogUIScript>(std::move(request));
}

void ShowObjeFilterButton(const Button& button, const Label& text, ObjeFilterTargetType target) {
  // Reads the stored filter, not an open dialog, so the button has to be drawn again after a Yes
  // to show the change. One flag picks the icon, tone, text and colour, so they agree.
  const bool isActive = ObjeSort::IsFilterActive(ObjeSort::Load(target));
  button.Set("icon", isActive ? "Icon/filter_active" : "Icon/filter_inactive");
  button.Set("tone", isActive ? "leaf" : "cream");
  text.SetText(Text(isActive ? "[FILTER_ON]" : "[FILTER_OFF]"));
  text.SetColor(TextUtil::GetColorFromHex(isActive ? "#FFFFFF" : "#6D6D6D"));
}

}  // namespace velmora
