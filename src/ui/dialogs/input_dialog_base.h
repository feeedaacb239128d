// The checked text input, for its own dialog and those that extend it. Their templates are an `InputDialogFrame`.
#pragma once

#include "ui/cells/icon_item.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/framework/factory.h"
#include "ui/widgets/text_input.h"

namespace velmora {

template <class Request>
class InputDialogUIScriptBase : public GenericDialogBase<Request, InputDialogResponse> {
 public:
  void Init() override {
    const InputDialogRequest& request = this->param();
    if (!request.titleText.empty()) _titleText.SetText(request.titleText);
    if (!request.placeHolder.empty()) _inputField.Set("placeholder", request.placeHolder);
    if (request.inputLineLimit > 0) _inputField.Set("lineLimit", request.inputLineLimit);
    _inputField.SetText(request.initialValueString);
    _rewardItemPanel.SetActive(request.rewardItem.has_value());
    if (request.rewardItem) _rewardIconItem->SetItem(*request.rewardItem);

    this->CloseOnTap(_closeButton);
    this->OnTap(_okButton, [this] { return Submit(_inputField.GetText()); });
  }

 private:
  Observable<Unit> Submit(std::string text) {
    if (co_await TextUtil::ValidateInpuTextObservable(text, this->param().kind)) {
      this->CloseAndAnswer({.answer = text});
    } else {
      _inputField.Focus();
    }
    co_return {};
  }

  Label _titleText{this, "titleText"};
  InputField _inputField{this, "inputField"};
  Widget _rewardItemPanel{this, "rewardItemPanel"};
  Child<IconItem> _rewardIconItem{this, "rewardIconItem"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace velmora
