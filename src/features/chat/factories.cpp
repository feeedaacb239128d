// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/chat/chat_window.h"
#include "features/chat/send_fixed_message_dialog.h"
#include "features/chat/timeline_window.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<TimelineUIResponse> TimelineUIFactory::Create(TimelineUIRequest) {
  return ViewNotBuiltYet("TimelineUIScript");
}

Observable<ChatUIResponse> ChatUIFactory::Create(ChatUIRequest) {
  return ViewNotBuiltYet("ChatUIScript",
                         WindowOptions{.displayingOnDialog = false, .animationType = WindowAnimationType::None});
}

Observable<SendFixedMessageDialogResponse> SendFixedMessageDialogFactory::Create(SendFixedMessageDialogRequest) {
  return ViewNotBuiltYet("SendFixedMessageDialogUIScript");
}

}  // namespace velmora
