/*
 * Fetches a page over HTTP and puts its HTML into a label instead of using a browser. SetWebView
 * adds the player's query and calls Load, whose answer arrives in Show; a tapped link comes back
 * through Follow to Load or leaves for the device's browser. The current address is shared by
 * these steps, because relative links are resolved against it.
 */
#include "ui/widgets/web_view.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/device/device_info.h"
#include "platform/geometry.h"
#include "platform/net/http.h"
#include "prefs/system.h"
#include "server/context/application_context.h"
#include "services/core/links/web_util.h"

namespace velmora {
namespace {

constexpr auto kLogTag = "【WebView】";

// The terms are read before there is a user.
std::string UserName() {
  const auto& detail = ApplicationContext::UserData().userDetail;
  return detail ? detail->name : "";
}

std::string PlayerId() {
  const auto& user = ApplicationContext::UserData().user;
  return user ? user->playerId : "";
}

std::string WithPageQuery(const std::string& url) {
  // An address that already has a query is continued with "&", any other starts one with "?". The
  // texts are escaped, so a name such as "a&b" stays one value.
  return Format("{0}userName={1}&playerId={2}&terminal={3}&os={4}&version={5}&timestamp={6}",
                url + (url.find('?') == std::string::npos ? "?" : "&"), UrlEscape(UserName()), UrlEscape(PlayerId()),
                UrlEscape(Device::Model()), UrlEscape(Device::OperatingSystem()), UrlEscape(Device::AppVersion()),
                (QenEnv::Now() - QenEnv::Epoch()).TotalSeconds());
}

void OpenAppLink(std::string_view link) {
  // The app's scheme is already cut off here. The values are escaped before they go in, so they
  // cannot change the shape of the address.
  const std::string url = Replace(Replace(link, "{playerId}", UrlEscape(PlayerId())), "{advertisingId}",
                                  UrlEscape(LocalPrefsUtil::System::AdvertisingId.Get()));
  Log(Format("{0}External Link: {1}", kLogTag, url));
  // The browser is given the address in its absolute form; text that is none opens nothing, and is an error of the
  // page that sent it.
  const std::optional<std::string> absolute = Http::AbsoluteUrl(url);
  if (!absolute) return LogError(Format("{0}Not an absolute address: {1}", kLogTag, url));
  WebUtil::OpenWebOrStoreLink(*absolute);
}

// The screen and the page's distances from its edges, y down from the top as a phone counts them, in whole pixels
// (halves to the even one).
std::string MarginsText(const Rect& page) {
  const auto whole = [](float value) { return static_cast<int>(std::nearbyint(value)); };
  // The rectangle's y counts up from the bottom: on a canvas 1920 high, a page at y 100 with a
  // height of 1700 has Top 120 and Bottom 100.
  return Format("ScreenWidth: {0}, ScreenHeight: {1}, + Left: {2}, Top: {3}, Right: {4}, Bottom: {5}",
                whole(kCanvasSize.x), whole(kCanvasSize.y), whole(page.x),
                whole(kCanvasSize.y - (page.y + page.height)), whole(kCanvasSize.x - (page.x + page.width)),
                whole(page.y));
}

}  // namespace

void WebView::Awake() {
  _pageText.OnLinkActivated().Subscribe([this](const std::string& link) { Follow(link); }).AddTo(*this);
}

void WebView::SetWebView(const std::string& url) {
  if (!_isPlaced) {
    _isPlaced = true;
    Log(kLogTag + MarginsText(widget().CanvasRect()));
  }
  // Only an address given from outside gets this query; Follow loads its links without adding it.
  const std::string page = WithPageQuery(url);
  Log(kLogTag + page);
  SetVisibility(true);
  Load(page);
}

void WebView::Follow(const std::string& link) {
  // Must come before the resolving, which is meant for links relative to the page.
  if (link.starts_with(kAppScheme)) return OpenAppLink(link.substr(kAppScheme.size()));
  const std::string url = Http::ResolveUrl(_url, link);
  // A link that is not a web link is ignored, and the current page stays.
  if (WebUtil::IsWebLink(url)) Load(url);
}

void WebView::Load(const std::string& url) {
  _url = url;
  // Drops the earlier request, so that its late answer cannot replace the page now asked for.
  _load.Dispose();
  _pageText.SetText("");
  widget().Set("isLoading", true);
  widget().Set("hasFailed", false);
  _load = Http::Send({.url = url, .trust = HttpTrust::System})
              .Subscribe([this](const HttpResponse& response) { Show(response); })
              .AddTo(*this);
}

void WebView::Show(const HttpResponse& response) {
  widget().Set("isLoading", false);
  widget().Set("hasFailed", !response.IsSuccess());
  // After a failure the text stays empty, as Load left it, and the failed address stays the
  // current one.
  if (!response.IsSuccess())
    return LogWarning(Format("{0}Error: {1} {2}", kLogTag, response.statusCode, response.error));

  // Relative links must start from where the page really came from: after a redirect from /a/page
  // to /b/page, the link "next" means /b/next.
  if (!response.redirectUri.empty()) _url = response.redirectUri;
  Log(Format("{0}Loaded URL: {1}", kLogTag, _url));
  _pageText.SetHtml(response.body);
  // The scroll position would otherwise carry over from the page before.
  _pageScroll.ScrollTo({});
}

}  // namespace velmora
