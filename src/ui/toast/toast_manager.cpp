/*
 * Queues toasts in a single view, made on demand, and shows them from the front. Adding,
 * withdrawing, a change of readiness and a change of the holds all lead to Call, which starts the
 * ShowWaiting flow unless a toast is on screen. The flow shows the front toast, waits, pops it and
 * goes on until the queue is empty or its front may not show yet. While `_isShowing` is set, the
 * front entry is the one on screen and has to keep its place.
 */
#include "ui/toast/toast_manager.h"

#include <deque>

#include "base/log.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_script.h"
#include "ui/toast/toast_items.h"

namespace velmora {
namespace {

constexpr double kVisibleTime = 3;

void CallIfThereIsAView();

// Lives outside the view, so a hold taken before there is a view, or kept past Dispose, still
// counts.
HoldCounter holds([](bool) { CallIfThereIsAView(); });

class ToastUIScript : public UIScript {
 public:
  static constexpr auto kTemplate = "toast_panel";

  void Add(ToastInfo toast) {
    Log("Add Toast: " + toast.message);
    // With A on screen and B and C waiting, an urgent D makes the queue A, D, B, C. A further
    // urgent one would go ahead of D.
    if (toast.answersTap || toast.speaksOfOpenWindow) {
      _toastInfoList.insert(_toastInfoList.begin() + (_isShowing ? 1 : 0), std::move(toast));
    } else {
      _toastInfoList.push_back(std::move(toast));
    }
    Call();
  }

  bool ExistsSameMessage(std::string_view message) const {
    return std::ranges::find(_toastInfoList, message, &ToastInfo::message) != _toastInfoList.end();
  }

  void Withdraw(std::string_view message) {
    // Ending the flow releases its two holds, which takes the item off screen and clears
    // `_isShowing`. The flow then never reaches its pop_front, so the erase below removes the
    // entry, and Call can start the next.
    if (_isShowing && _toastInfoList.front().message == message) _showing.Dispose();
    std::erase_if(_toastInfoList, [&](const ToastInfo& toast) { return toast.message == message; });
    Call();
  }

  void SetReadyToShowToast(bool isReady) {
    _isReady = isReady;
    Call();
  }

  void Call() {
    if (!_isShowing) _showing = ShowWaiting().Subscribe().AddTo(*this);
  }

 private:
  Observable<Unit> ShowWaiting() {
    // The answer to a tap is not held back, as the player waits for it.
    while (widget() && !_toastInfoList.empty() &&
           (_toastInfoList.front().answersTap || (_isReady && !holds.IsHeld()))) {
      _isShowing = true;
      // The holds release in reverse order at the end of each round, after the pop: first the item
      // goes, then the flag clears. A cancelled flow cleans up through them too.
      const Hold turn([this] { _isShowing = false; });
      const Hold onScreen([item = CreateToastItem(_toastInfoList.front(), widget())] { item.Destroy(); });
      co_await Delay(kVisibleTime);
      _toastInfoList.pop_front();
    }
    co_return {};
  }

  // The first one is on screen while `_isShowing`.
  std::deque<ToastInfo> _toastInfoList;
  bool _isReady = false;
  bool _isShowing = false;
  Subscription _showing;
};

Widget view;

std::shared_ptr<ToastUIScript> Toaster() {
  ToastManager::Init();
  return view.Get<ToastUIScript>();
}

void CallIfThereIsAView() {
  // Toaster would make a view, which a mere change of the holds should not do.
  if (view) Toaster()->Call();
}

}  // namespace

namespace ToastManager {

void Init() {
  if (!view) view = UIManager::CreateContent<ToastUIScript>(UIManager::ToastParent())->widget();
}

void Dispose() { view.Destroy(); }

void Add(std::string message) { Add(ToastInfo{.message = std::move(message)}); }
void Add(ToastInfo toastInfo) { Toaster()->Add(std::move(toastInfo)); }

bool ExistsSameMessage(std::string_view message) { return view && Toaster()->ExistsSameMessage(message); }

void Withdraw(std::string_view message) {
  if (view) Toaster()->Withdraw(message);
}

void SetReadyToShowToast(bool isReady) {
  // Without a view the flag is dropped, and a new view starts as not ready, so Init or an Add has
  // to come first.
  if (view) Toaster()->SetReadyToShowToast(isReady);
}

Hold HoldToasts() { return holds.Acquire(); }

}  // namespace ToastManager
}  // namespace velmora
