/*
 * Shows the common dialog and offers shortcuts for messages and yes/no questions. Each shortcut
 * fills in a request and goes through Create; texts, buttons and answers are handled by
 * CommonDialogUIScriptBase. The stackable functions push the same dialog with a priority and a
 * key.
 */
#include "ui/dialogs/common_dialog.h"

#include "ui/dialogs/common_dialog_base.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

// Push and IsStacked have to use the same key, or a waiting notice would not be found; the two
// kinds need different keys to be told apart.
constexpr auto kRestartKey = "CommonDialogUIScript_Restart";
constexpr auto kLuskenCollaborationSuccessKey = "CommonDialogUIScript_LuskenCollaborationSuccess";

class CommonDialogUIScript : public CommonDialogUIScriptBase<CommonDialogRequest> {
 public:
  static constexpr auto kTemplate = "common_dialog";
};

std::string OrConfirm(std::string title) { return title.empty() ? Text("[CONFIRM]") : title; }

}  // namespace

namespace CommonDialogFactory {

Observable<CommonDialogResponse> Create(CommonDialogRequest request) {
  return ShowDialog<CommonDialogUIScript>(std::move(request));
}

Observable<CommonDialogResponse> CreateWithTitleAndContent(std::string title, std::string content) {
  // The type is left at Information, so there is a single button and its answer is Yes.
  return Create({.title = std::move(title), .content = std::move(content)});
}

Observable<CommonDialogResponse> CreateNotice(std::string content) {
  return CreateWithTitleAndContent(Text("[NOTICE]"), std::move(content));
}

Observable<CommonDialogResponse> CreateInformation(std::string content, std::string title) {
  return CreateWithTitleAndContent(OrConfirm(std::move(title)), std::move(content));
}

Observable<CommonDialogResponse> CreateConfirm(std::string content, std::string title,
                                               PropertyGroupType propertyGroupType) {
  CommonDialogRequest request{.type = CommonDialogInfo::DialogType::Confirm,
                              .title = OrConfirm(std::move(title)),
                              .content = std::move(content)};
  // Set on its own because the field belongs to the base struct, which a designated initializer
  // cannot name.
  request.propertyGroupType = propertyGroupType;
  return Create(std::move(request));
}

Observable<CommonDialogResponse> CreateConfirmOverPeriod() {
  return CreateInformation(Text("[HOLDING_PERIOD_IS_OVER]"));
}

}  // namespace CommonDialogFactory

namespace CommonStackableDialogFactory {

Observable<CommonStackableDialogResponse> PushRestart(CommonStackableDialogRequest request) {
  // What is pushed is the observable of the dialog, so the caller gets the player's answer through
  // the queue.
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::Restart, kRestartKey);
}

// Tells whether a restart notice is stacked, so that a caller can avoid pushing a second.
bool IsStackedRestart() { return StackableDialogManager::IsStacked(kRestartKey); }

Observable<CommonStackableDialogResponse> PushLuskenCollaborationSuccess(CommonStackableDialogRequest request) {
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::LuskenCollaborationSuccess,
                                      kLuskenCollaborationSuccessKey);
}

bool IsStackedLuskenCollaborationSuccess() { return StackableDialogManager::IsStacked(kLuskenCollaborationSuccessKey); }

}  // namespace CommonStackableDialogFactory
}  // namespace velmora
