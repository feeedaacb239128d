/*
 * Makes scripts from templates, keeps the list of known view types and supplies the plumbing
 * behind the tap, toggle and tab helpers. The subscriptions those helpers make go into one
 * lifetime, created on first use and ended with the script's own.
 */
#include "ui/framework/ui_script.h"

#include "base/observable_ops.h"
#include "server/context/locale/language_util.h"
#include "ui/framework/font_manager.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

std::vector<ViewType>& Registry() {
  // Built on the first call, so registrations made during static initialisation find it ready in
  // whatever order they run.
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
    // The toggle is captured by copy, since the span need not outlive this call.
    selections.push_back(ToggleExtension::OnValueChangedIntentAsObservable(tab, ToggleType::Multiple).Select([tab] {
      return tab.Value();
    }));
  }
  return Merge(selections);
}

std::span<const ViewType> ViewTypes() { return Registry(); }

ViewType RegisterViewType(ViewType type) { return Registry().emplace_back(type); }

std::shared_ptr<WidgetScript> UIManager::CreateContent(const ViewType& type, const Widget& parent) {
  FontManager::UseFontOf(LanguageUtil::GetInAppLanguage());
  const Widget widget = Widget::Instantiate(type.templateName, parent ? parent : WindowParent());
  try {
    return type.attach(widget);
  } catch (...) {
    // Without this, a script that failed to attach would leave its widget on screen.
    widget.Destroy();
    throw;
  }
}

}  // namespace velmora
