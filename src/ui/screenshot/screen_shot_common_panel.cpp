/*
 * Shows a notice with a title, a text and one button that closes it; callers open it through the
 * factory and wait on the observable that it returns.
 */
#include "ui/framework/factory.h"
#include "ui/screenshot/screen_shot_panels.h"

namespace velmora {
namespace {

class ScreenShotCommonPanelUIScript
    : public GenericScreenShotPanelBase<ScreenShotCommonPanelRequest, ScreenShotCommonPanelResponse> {
 public:
  static constexpr auto kTemplate = "screen_shot_common_panel";

  void Init() override {
    // Both strings are shown as they come, so the caller looks up the localized text first.
    _titleText.SetText(param().title);
    _contentText.SetText(param().content);
    CloseOnTap(_yesButton);
  }

 private:
  Label _titleText{this, "titleText"};
  Label _contentText{this, "contentText"};
  Button _yesButton{this, "yesButton"};
};

}  // namespace

Observable<ScreenShotCommonPanelResponse> ScreenShotCommonPanelFactory::Create(ScreenShotCommonPanelRequest request) {
  return ShowScreenShotPanel<ScreenShotCommonPanelUIScript>(std::move(request));
}

}  // namespace velmora
