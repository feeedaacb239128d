// Shows a web page as rich text, on a `WebPage` block. Links to other pages are followed in place; those that the page
// raises through the app's scheme open in the device's browser.
#pragma once

#include <string>

#include "ui/framework/ui_script.h"

namespace velmora {

struct HttpResponse;

class WebView : public UIScript {
 public:
  // Comes before the outside address, as in "velmora:https://example.com/".
  static constexpr std::string_view kAppScheme = "velmora:";

  // The page is told who the player is and which device they use.
  void SetWebView(const std::string& url);
  void SetVisibility(bool isVisible) { widget().SetActive(isVisible); }

 private:
  void Awake() override;
  void Follow(const std::string& link);
  void Load(const std::string& url);
  void Show(const HttpResponse& response);

  ScrollView _pageScroll{this, "pageScroll"};
  Label _pageText{this, "pageText"};
  std::string _url;
  // Where the page lies on the screen is told once, before its first address.
  bool _isPlaced = false;
  Subscription _load;
};

}  // namespace velmora
