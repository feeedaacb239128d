/*
 * Shows a collaboration's web page in a dialog, with its title and period and, on request, a panel
 * whose button answers Yes. The base class sets up first, then the labels and the panel are filled
 * from the request.
 */
#include "features/collaboration/lusken_collaboration_dialog.h"

#include "features/collaboration/lusken_period.h"
#include "server/context/application_context.h"
#include "ui/dialogs/web_view_dialog_base.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class LuskenCollaborationDialogUIScript
    : public WebViewDialogUIScriptBase<LuskenCollaborationDialogRequest, LuskenCollaborationDialogResponse> {
 public:
  static constexpr auto kTemplate = "lusken_collaboration_dialog";

  void Init() override {
    WebViewDialogUIScriptBase::Init();
    const LuskenCollaborationMB* collaboration = param().luskenCollaboration;
    // Without a collaboration the labels are left untouched, while the panel is still handled
    // below.
    if (collaboration != nullptr) {
      _titleText.SetText(collaboration->title());
      const auto texts = LuskenCollaborationUtil::GetPeriodTexts(*collaboration, ApplicationContext::UserData());
      _periodNameText.SetText(texts.name);
      _periodText.SetText(texts.period);
    }
    _inductionPanel.SetActive(param().isVisibleCollaborationPanel);
    // The button gets its action only when the panel is visible. Its Yes tells the caller that the
    // player tapped it.
    if (param().isVisibleCollaborationPanel) {
      OnTap(_inductionButton, [this] {
        LuskenCollaborationDialogResponse yes;
        yes.result = CommonDialogResultType::Yes;
        CloseAndAnswer(yes);
      });
    }
  }

 private:
  Button _inductionButton{this, "inductionButton"};
  Widget _inductionPanel{this, "inductionPanel"};
  Label _periodText{this, "periodText"};
  Label _periodNameText{this, "periodNameText"};
};

}  // namespace

Observable<LuskenCollaborationDialogResponse> LuskenCollaborationDialogFactory::Create(
    LuskenCollaborationDialogRequest request) {
  return ShowDialog<LuskenCollaborationDialogUIScript>(std::move(request));
}

}  // namespace velmora
