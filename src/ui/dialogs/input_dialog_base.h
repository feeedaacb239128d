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
    SetRewardPanel(request.rewardItem);

    this->CloseOnTap(_closeButton);
    this->OnTap(_okButton, [this] { return Submit(_inputField.GetText()); });
  }

 private:
  // The frame is of one height with the reward's row and of a lower one without it, for every view over this base.
  static constexpr float LARGE_DIALOG_HEIGHT = 720;
  static constexpr float SMALL_DIALOG_HEIGHT = 600;

  void SetRewardPanel(const std::optional<ItemMI>& rewardItem) {
    this->widget().Set("frameHeight", rewardItem ? LARGE_DIALOG_HEIGHT : SMALL_DIALOG_HEIGHT);
    _rewardItemPanel.SetActive(rewardItem.has_value());
    if (rewardItem) _rewardIconItem->SetItem(*rewardItem);
  }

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
