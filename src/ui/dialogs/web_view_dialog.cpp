/*
 * Shows a page with the behaviour inherited from WebViewDialogUIScriptBase, adding only the
 * template. A dialog is either shown directly or pushed on the stack under a key made from its
 * url.
 */
#include "ui/dialogs/web_view_dialog.h"

#include "services/core/resource_manager.h"
#include "ui/dialogs/web_view_dialog_base.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

class WebViewDialogUIScript : public WebViewDialogUIScriptBase<WebViewDialogRequest> {
 public:
  static constexpr auto kTemplate = "web_view_dialog";
};

// Push and IsStacked share this key, so a url is found only if it matches character for character.
std::string KeyOf(const std::string& url) { return "WebViewDialogUIScript_" + url; }

}  // namespace

namespace WebViewDialogFactory {

Observable<Unit> Create(WebViewDialogRequest request) { return ShowDialog<WebViewDialogUIScript>(std::move(request)); }

Observable<Unit> CreatePage(std::string_view titleKey, const std::string& path) {
  return Create({.title = Text(titleKey), .url = ResourceManager::GetWebViewUrl(path)});
}

Observable<Unit> Push(WebViewDialogRequest request) {
  // The request is copied, not moved: its url is still read for the key, and the arguments may be
  // evaluated in either order.
  return StackableDialogManager::Push(Create(request), NoticePriority::WebView, KeyOf(request.url));
}

bool IsStacked(const std::string& url) { return StackableDialogManager::IsStacked(KeyOf(url)); }

}  // namespace WebViewDialogFactory
}  // namespace velmora
