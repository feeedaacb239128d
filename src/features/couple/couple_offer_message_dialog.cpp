/*
 * Lets the user write the message for an offer, an acceptance, a refusal or a parting, all in one
 * dialog. The request's flags choose both the wording and the key the draft is stored under,
 * through two functions that must rank the flags alike. Init fills the field from the stored draft
 * or a sample and then stores what is typed; Send validates the text, deletes the draft and
 * answers. Closing without sending leaves the draft for the next time.
 */
#include "features/couple/couple_offer_message_dialog.h"

#include "base/strings.h"
#include "prefs/chat.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/framework/factory.h"
#include "ui/widgets/text_input.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

struct Wording {
  const char* title;
  const char* content;
  const char* sample;
  const char* placeholder;
};

// Parting outranks the other flags, and isAccept counts just for a received offer: with isReceived
// false and isAccept true the wording is still that of a new offer. KindOf follows the same order,
// so that the texts and the draft belong to the same case.
Wording WordingOf(const CoupleOfferMessageDialogRequest& request) {
  if (request.isWithdraw) {
    return {"[PAIR_WITHDRAWN_MESSAGE]", "[SEND_WITHDRAW_MESSAGE]", "[WITHDRAW_MESSAGE_SAMPLE]",
            "[WITHDRAW_MESSAGE_PLACEHOLDER]"};
  }
  if (request.isReceived && request.isAccept) {
    return {"[COUPLE_OFFER_REPLY]", "[COUPLE_OFFER_REPLY_CONTENT_1]", "[THANKS]", "[COUPLE_OFFER_REPLY_PLACEHOLDER_1]"};
  }
  if (request.isReceived) {
    return {"[COUPLE_OFFER_REPLY]", "[COUPLE_OFFER_REPLY_CONTENT_2]", "[SORRY]", "[COUPLE_OFFER_REPLY_PLACEHOLDER_2]"};
  }
  return {"[COUPLE_OFFER_MESSAGE]", "[SEND_COUPLE_OFFER_MESSAGE]", "[COUPLE_OFFER_MESSAGE_SAMPLE]",
          "[COUPLE_OFFER_MESSAGE_PLACEHOLDER]"};
}

PartnerMessageKind KindOf(const CoupleOfferMessageDialogRequest& request) {
  if (request.isWithdraw) return PartnerMessageKind::Parting;
  if (!request.isReceived) return PartnerMessageKind::CoupleOffer;
  return request.isAccept ? PartnerMessageKind::CoupleAccept : PartnerMessageKind::CoupleDeny;
}

// Kept as it is typed, as the chat keeps its line, so that an app ended meanwhile finds it again.
LocalPrefsUtil::TextKey DraftOf(const CoupleOfferMessageDialogRequest& request) {
  // An id of 0 or below names no partner to file the draft under.
  if (request.shareUserId <= 0) return {LocalPrefsUtil::KeyName::Nowhere()};
  return LocalPrefsUtil::Chat::EnteringPartnerMessage(request.shareUserId, KindOf(request));
}

class CoupleOfferMessageDialogUIScript
    : public GenericDialogBase<CoupleOfferMessageDialogRequest, CoupleOfferMessageDialogResponse> {
 public:
  static constexpr auto kTemplate = "couple_offer_message_dialog";

  void Init() override {
    const CoupleOfferMessageDialogRequest& request = param();
    CloseOnTap(_closeButton);
    OnTap(_okButton, [this] { return Send(); });
    _inputField.OnValue()
        .Subscribe([this](const std::string& text) { _grayOutPanel.SetActive(IsBlank(text)); })
        .AddTo(bindings());
    _userThumbnail->SetThumbnail(ApplicationContext::userId(), {.isShowLoadingView = true});
    _userThumbnail->SetFrameImage(request.shareUserId);
    _withdrawCautionTextPanel.SetActive(request.isWithdraw);

    const Wording wording = WordingOf(request);
    _titleText.SetText(Text(wording.title));
    _contentText.SetText(Text(wording.content));
    const std::string draft = DraftOf(request).Get();
    // A field the user has cleared is stored as empty text, so it opens with the sample again next
    // time.
    _inputField.SetText(draft.empty() ? Text(wording.sample) : draft);
    _inputField.Set("placeholder", Text(wording.placeholder));
    // Connected after the field has been filled; any earlier, a change signalled by SetText could
    // store the untouched sample as a draft.
    _inputField.OnChange()
        .Subscribe([draft = DraftOf(request)](const std::string& text) { draft.Set(text); })
        .AddTo(bindings());
    const bool showsPartner = request.isReceived && !request.isWithdraw;
    _shareUserMessagePanel.SetActive(showsPartner);
    if (showsPartner) {
      _shareUserMessageText.SetText(request.message);
      _shareUserThumbnail->SetThumbnail(request.shareUserId, {.isShowLoadingView = true});
      _shareUserThumbnail->SetFrameImage(request.shareUserId);
    }
  }

 private:
  // The validator tells the player what is wrong; the field keeps the text and the focus.
  Observable<Unit> Send() {
    // Read once, before the wait, so the text that was validated is exactly the text that is sent,
    // even if the field changes meanwhile.
    const std::string text = _inputField.GetText();
    if (!co_await TextUtil::ValidateInpuTextObservable(text, PlayerText::OfferMessage)) {
      _inputField.Focus();
      co_return {};
    }
    // Comes after the check, so a rejected message keeps its draft. The key is worked out again
    // from the same request and so matches the one Init stored under.
    DraftOf(param()).Delete();
    CloseAndAnswer({.message = text});
    co_return {};
  }

  Label _titleText{this, "titleText"};
  Label _contentText{this, "contentText"};
  InputField _inputField{this, "inputField"};
  Button _closeButton{this, "closeButton"};
  Button _okButton{this, "okButton"};
  Widget _shareUserMessagePanel{this, "shareUserMessagePanel"};
  Label _shareUserMessageText{this, "shareUserMessageText"};
  Child<ThumbnailIconButton> _shareUserThumbnail{this, "shareUserThumbnail"};
  Child<ThumbnailIconButton> _userThumbnail{this, "userThumbnail"};
  Widget _grayOutPanel{this, "grayOutPanel"};
  Widget _withdrawCautionTextPanel{this, "withdrawCautionTextPanel"};
};

}  // namespace

Observable<CoupleOfferMessageDialogResponse> CoupleOfferMessageDialogFactory::Create(
    CoupleOfferMessageDialogRequest request) {
  return ShowDialog<CoupleOfferMessageDialogUIScript>(std::move(request));
}

}  // namespace velmora
