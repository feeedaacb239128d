// The reward list, for its own dialog and those that extend it. Their templates are a `CommonReceiveDialogFrame`.
#pragma once

#include "ui/cells/scroll_items.h"
#include "ui/dialogs/common_dialog_base.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora {
namespace detail {

void FillInReceiveTexts(CommonReceiveDialogRequest& request);
void ShowReceivedItems(const RecyclingList<CommonReceiveScrollItem>& list, const CommonReceiveDialogRequest& request);

}  // namespace detail

template <class Request, class Response = CommonReceiveDialogResponse>
class CommonReceiveDialogUIScriptBase : public CommonDialogUIScriptBase<Request, Response> {
 public:
  void Init() override {
    detail::FillInReceiveTexts(this->param());
    CommonDialogUIScriptBase<Request, Response>::Init();
    detail::ShowReceivedItems(_rewardList, this->param());
  }

 protected:
  RecyclingList<CommonReceiveScrollItem> _rewardList{this, "rewardList"};
};

}  // namespace velmora
