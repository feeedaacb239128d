#include "shell/debug/tools/ui_animation_test_dialog.h"

#include <charconv>

#include "ui/framework/factory.h"
#include "ui/framework/ui_config.h"

namespace velmora {
namespace {

std::string ShortNumber(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "0";
}

std::optional<float> Decimal(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

class UIAnimationTestDialogUIScript
    : public GenericDialogBase<UIAnimationTestDialogRequest, UIAnimationTestDialogResponse> {
 public:
  static constexpr auto kTemplate = "ui_animation_test_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    Bind(_dialogAnimationTimeInputField, UIConfig::dialogAnimationTime);
    Bind(_dialogOpneLocalScaleInputField, UIConfig::openLocalScale);
    Bind(_dialogCloseLocalScaleInputField, UIConfig::closeLocalScale);
    Bind(_footerAnimationTimeInputField, UIConfig::footerAnimationTime);
    Bind(_windowAnimationTimeInputField, UIConfig::windowAnimationTime);
    Bind(_scrollAnimationTimeInputField, UIConfig::scrollAnimationTime);
    Bind(_avatarFocusAnimationTimeInputField, UIConfig::focusAnimationTime);
  }

 private:
  // A text that is no number is left as typed, and the setting as it was.
  void Bind(const InputField& field, float& setting) {
    field.SetText(ShortNumber(setting));
    field.OnEndEdit()
        .Subscribe([&setting](const std::string& text) {
          if (const auto value = Decimal(text)) setting = *value;
        })
        .AddTo(bindings());
  }

  InputField _dialogAnimationTimeInputField{this, "dialogAnimationTimeInputField"};
  InputField _dialogOpneLocalScaleInputField{this, "dialogOpneLocalScaleInputField"};
  InputField _dialogCloseLocalScaleInputField{this, "dialogCloseLocalScaleInputField"};
  InputField _footerAnimationTimeInputField{this, "footerAnimationTimeInputField"};
  InputField _windowAnimationTimeInputField{this, "windowAnimationTimeInputField"};
  InputField _scrollAnimationTimeInputField{this, "scrollAnimationTimeInputField"};
  InputField _avatarFocusAnimationTimeInputField{this, "avatarFocusAnimationTimeInputField"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<UIAnimationTestDialogResponse> UIAnimationTestDialogFactory::Create(UIAnimationTestDialogRequest request) {
  return ShowDialog<UIAnimationTestDialogUIScript>(std::move(request));
}

}  // namespace velmora
