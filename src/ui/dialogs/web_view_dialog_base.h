// The page dialog, for itself and those that extend it. Their templates have a `WebPage` named "webView".
#pragma once

#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/widgets/web_view.h"

namespace velmora {

template <class Request, class Response = Unit>
class WebViewDialogUIScriptBase : public GenericDialogBase<Request, Response> {
 public:
  void Init() override {
    _titleText.SetText(this->param().title);
    _webView->SetWebView(this->param().url);
    this->CloseOnTap(_closeButton);
  }

 protected:
  Label _titleText{this, "titleText"};
  Child<WebView> _webView{this, "webView"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace velmora
