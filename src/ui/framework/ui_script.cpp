#include "ui/framework/ui_script.h"

#include "base/observable_ops.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

std::vector<ViewType>& Registry() {
  static std::vector<ViewType> types;
  return types;
}

}  // namespace

Lifetime& UIScript::bindings() {
  if (!_bindings) {
    _bindings = std::make_shared<Lifetime>();
    lifetime().Add([bindings = _bindings] { bindings->End(); });
  }
  return *_bindings;
}

Observable<Unit> UIScript::Taps(const Button& button, ButtonClickIntent intent, ClickOptions options) const {
  return ButtonExtension::OnClickIntentAsObservable(button, intent, options);
}

Observable<int> UIScript::SelectedValues(std::span<const Toggle> tabs) {
  std::vector<Observable<int>> selections;
  for (const Toggle& tab : tabs) {
    selections.push_back(ToggleExtension::OnValueChangedIntentAsObservable(tab, ToggleType::Multiple).Select([tab] {
      return tab.Value();
    }));
  }
  return Merge(selections);
}

std::span<const ViewType> ViewTypes() { return Registry(); }

bool detail::RegisterViewType(ViewType type) {
  Registry().push_back(type);
  return true;
}

detail::UnboundWidget::UnboundWidget(std::string_view templateName, const Widget& parent)
    : Widget(Instantiate(templateName, parent ? parent : UIManager::WindowParent())),
      _uncaughtExceptions(std::uncaught_exceptions()) {}

detail::UnboundWidget::~UnboundWidget() {
  if (std::uncaught_exceptions() > _uncaughtExceptions) Destroy();
}

}  // namespace velmora
