// The buttons and the answer of the common dialog, for it and for the dialogs that extend it. Their templates are a
// `CommonDialogFrame`; their requests and responses derive from the common dialog's.
#pragma once

#include "platform/input.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

template <class Request, class Response = CommonDialogResponse>
class CommonDialogUIScriptBase : public GenericDialogBase<Request, Response> {
 public:
  void Init() override {
    ShowTexts(this->param());
    ShowButtons(this->param());
    this->OnTapOnce(_okButton, [this] { this->CloseAndAnswer(ResponseFactoryYes()); });
    this->OnTapOnce(_closeButton, [this] { this->CloseAndAnswer(ResponseFactoryNo()); });
  }

  // Return is heard only while this dialog is the top one.
  void Open() override {
    _returnKey = Input::OnKeyDown(Key::Return)
                     .Where([this] { return _okButton.IsInteractable(); })
                     .Subscribe([this] { this->CloseAndAnswer(ResponseFactoryYes()); })
                     .AddTo(this->bindings());
  }
  void Back() override { _returnKey.Dispose(); }
  void Close() override { _returnKey.Dispose(); }

 protected:
  virtual Response ResponseFactoryYes() { return WithResult(CommonDialogResultType::Yes); }
  virtual Response ResponseFactoryNo() { return WithResult(CommonDialogResultType::No); }

  Label _titleText{this, "titleText"};
  Label _contentText{this, "contentText"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};

 private:
  static Response WithResult(CommonDialogResultType result) {
    Response response;
    response.result = result;
    return response;
  }

  void ShowTexts(const CommonDialogRequest& request) {
    if (!request.title.empty()) _titleText.SetText(request.title);
    if (request.content.empty()) return;
    request.isRichText ? _contentText.SetRichText(request.content) : _contentText.SetText(request.content);
  }

  void ShowButtons(const CommonDialogRequest& request) {
    const bool isQuestion = request.type == CommonDialogInfo::DialogType::Confirm;
    _okButton.SetActive(request.type != CommonDialogInfo::DialogType::Toast);
    _okButton.SetText(request.yesButtonText.empty() ? Text(isQuestion ? "[YES]" : "[OK]") : request.yesButtonText);
    _closeButton.SetActive(isQuestion);
    _closeButton.SetText(request.noButtonText.empty() ? Text("[NO]") : request.noButtonText);
  }

  Subscription _returnKey;
};

}  // namespace velmora
