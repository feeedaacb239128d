/*
 * Runs a window that stays open while it answers: action taps and accepted messages go out through
 * Report, and CloseAndAnswer ends it. Init reads the request, puts other panels away and fills the
 * list from the master. Leave undoes the panel change, so what Init hides and what Leave restores
 * have to be kept in step. Create only passes the request on to ShowWindow.
 */
#include "avatar/ui/avatar_action_window.h"

#include "avatar/ui/avatar_widgets.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_hooks.h"
#include "ui/lists/recycling_list.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/widgets/text_input.h"

namespace velmora {

class AvatarActionUIScript : public GenericWindowBase<AvatarActionUIRequest, AvatarActionUIResponse> {
 public:
  static constexpr auto kTemplate = "avatar_action_window";

  void Init() override {
    const bool isScreenShotMode = param().isScreenShotMode;
    // The two garden ids differ while the user is in a garden other than the one under their own
    // id, and only then can the message field appear.
    const bool isShared = ApplicationContext::currentUserGardenId() != ApplicationContext::userGardenId();
    widget().BringToFront();
    widget().Set("isScreenShotMode", isScreenShotMode);
    _messagePanel.SetActive(isShared && !isScreenShotMode);
    UIHooks().showOffPanels(!isScreenShotMode);
    OnTapOnce(_screenButton, [this] { Leave(); });
    OnTap(_messageButton, [this] { return Send(); });
    RefreshPanel();
  }

 private:
  void RefreshPanel() {
    std::vector<const ActionMB*> actions;
    for (const ActionMB& action : GetMasterOf<ActionMB>()) {
      if (action.type == ActionType::Action) actions.push_back(&action);
    }
    // The tap keeps the action's id by value and leaves the window open, so several actions can be
    // chosen in a row.
    _list.Show(std::move(actions), [this](AvatarActionIconItem& cell, const ActionMB* action) {
      cell.SetText(action->name());
      cell.SetIconImage(IconItemType::AvatarAction, action->id);
      cell.SetOnClickAction([this, actionId = action->id] { Report({.actionId = actionId}); });
    });
  }

  Observable<Unit> Send() {
    const std::string message = _inputField.GetText();
    // The field is emptied only after the text has passed and been reported. A rejected text stays
    // for correction, with the focus back on it.
    if (co_await TextUtil::ValidateInpuTextObservable(message, PlayerText::ChatLine)) {
      Report({.message = message});
      _inputField.SetText("");
    } else {
      _inputField.Focus();
    }
    co_return {};
  }

  void Leave() {
    const bool isScreenShotMode = param().isScreenShotMode;
    CloseAndAnswer();
    ScreenShotPanelFactory::PlayButtonPositionAnimationObservable(false).Subscribe();
    // Screenshot mode keeps the panels away and the property bar empty. Otherwise both come back.
    isScreenShotMode ? UIHooks().showOffPanels(false) : UIHooks().showOnPanels();
    PropertyManager::SetPropertyGroup(isScreenShotMode ? PropertyGroupType::None
                                                       : PropertyGroupType::CloverHeartCoinOrb);
  }

  RecyclingList<AvatarActionIconItem> _list{this, "actionList"};
  Widget _messagePanel{this, "messagePanel"};
  InputField _inputField{this, "messageField"};
  Button _messageButton{this, "messageButton"};
  Button _screenButton{this, "screenButton"};
};

Observable<AvatarActionUIResponse> AvatarActionUIFactory::Create(AvatarActionUIRequest request) {
  return ShowWindow<AvatarActionUIScript>(std::move(request), {.animationType = WindowAnimationType::GardenWindow});
}

}  // namespace velmora
