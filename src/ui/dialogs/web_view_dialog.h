// One of the app's own web pages: terms, help, news, the rules of an event.
#pragma once

#include <string>

#include "ui/framework/view_params.h"

namespace velmora {

struct WebViewDialogRequest : GenericDialogParamBase {
  std::string title;
  std::string url;
};

namespace WebViewDialogFactory {

Observable<Unit> Create(WebViewDialogRequest request);
// A page by its path in the configuration.
Observable<Unit> CreatePage(std::string_view titleKey, const std::string& path);
Observable<Unit> Push(WebViewDialogRequest request);
bool IsStacked(const std::string& url);

}  // namespace WebViewDialogFactory
}  // namespace velmora
