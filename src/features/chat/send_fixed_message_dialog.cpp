/*
 * Shows the player a set message and closes with Yes or No, depending on the button tapped. Init
 * finds the text in the master table by the request's message type and ties each button to its
 * result; ShowDialog opens the view with the request.
 */
#include "features/chat/send_fixed_message_dialog.h"

#include "master/master_record.h"
#include "master/tables/couple.h"
#include "server/context/application_context.h"
#include "ui/framework/factory.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

class SendFixedMessageDialogUIScript
    : public GenericDialogBase<SendFixedMessageDialogRequest, SendFixedMessageDialogResponse> {
 public:
  static constexpr auto kTemplate = "send_fixed_message_dialog";

  void Init() override {
    const FixedMessageType type = param().fixedMessageType;
    const FixedMessageMB* row =
        GetMasterOf<FixedMessageMB>().Find([=](const FixedMessageMB& it) { return it.type == type; });
    // The face is the player's own, as the one the message comes from, while the frame is looked
    // up with the partner's id.
    _thumbnailIcon->SetThumbnail(ApplicationContext::userId(), {.isShowLoadingView = true});
    _thumbnailIcon->SetFrameImage(param().shareUserId);
    // Shown as it will be sent.
    _messageText.SetText(row ? row->content : "");
    CloseOnTap(_sendFixedMessageButton, {.result = CommonDialogResultType::Yes});
    CloseOnTap(_closeButton, {.result = CommonDialogResultType::No});
  }

 private:
  Button _closeButton{this, "closeButton"};
  Button _sendFixedMessageButton{this, "sendFixedMessageButton"};
  Child<ThumbnailIconButton> _thumbnailIcon{this, "thumbnailIcon"};
  Label _messageText{this, "messageText"};
};

Observable<SendFixedMessageDialogResponse> SendFixedMessageDialogFactory::Create(
    SendFixedMessageDialogRequest request) {
  return ShowDialog<SendFixedMessageDialogUIScript>(std::move(request));
}

}  // namespace velmora
