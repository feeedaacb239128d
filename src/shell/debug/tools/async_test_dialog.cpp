/*
 * Fills a panel with 999 numbered icons in one of two ways: by requesting them all at once, or by
 * making one per frame. Both ways label their icons through the same method and counter. Stopping
 * raises a flag that the requests ask about, and also ends the latest per-frame routine.
 */
#include "shell/debug/tools/async_test_dialog.h"

#include "base/log.h"
#include "base/scheduler.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

constexpr int kIconCount = 999;

class AsyncTestDialogUIScript : public GenericDialogBase<AsyncTestDialogRequest, AsyncTestDialogResponse> {
 public:
  static constexpr auto kTemplate = "async_test_dialog";

  void Init() override {
    OnTap(_startObservableButton, [this] { CreateItemIconObservable(); });
    // Runs overlap: an earlier routine goes on beside the new one, and only the last can be stopped.
    OnTap(_startRoutineButton, [this] { _routine = CreateItemIconRoutine().Subscribe().AddTo(bindings()); });
    // Either way of filling may be running, so both are stopped.
    OnTap(_stopButton, [this] {
      _isCanceled = true;
      _routine.Dispose();
    });
    // Removes only the icons present now. A run in progress keeps adding more, and the numbering
    // doesn't start over.
    OnTap(_clearButton, [this] {
      for (const Widget& icon : _panel.Children()) icon.Destroy();
    });
    OnTap(_closeButton, [this] { CloseAndAnswer(); });
  }

 private:
  void CreateItemIconObservable() {
    // Has to be lowered before the loop, or after an earlier stop the new requests would find
    // themselves cancelled.
    _isCanceled = false;
    for (int i = 0; i < kIconCount; ++i) {
      UIManager::CreateContentAsync<TestIconItem>(_panel, [this] {
        return !_isCanceled;
      }).Subscribe([this](const std::shared_ptr<TestIconItem>& icon) {
          Bind(*icon);
        }).AddTo(bindings());
    }
  }

  Observable<Unit> CreateItemIconRoutine() {
    for (int count = 1; count <= kIconCount; ++count) {
      // The first icon is made at once and each further one after a frame, so a full run spreads
      // over 999 frames.
      Bind(*UIManager::CreateContent<TestIconItem>(_panel));
      co_await NextFrame();
    }
    co_return {};
  }

  // Numbered in the order in which they came.
  void Bind(TestIconItem& icon) {
    // Counts up before use, so the first icon is number 1.
    icon.SetMainText(std::to_string(++_made));
    icon.SetOnClickAction([] { Log("Click!"); });
  }

  Button _startObservableButton{this, "startObservableButton"};
  Button _startRoutineButton{this, "startRoutineButton"};
  Button _stopButton{this, "stopButton"};
  Button _clearButton{this, "clearButton"};
  Button _closeButton{this, "closeButton"};
  Widget _panel{this, "panelContent"};
  bool _isCanceled = false;
  int _made = 0;
  Subscription _routine;
};

}  // namespace

Observable<AsyncTestDialogResponse> AsyncTestDialogFactory::Create(AsyncTestDialogRequest request) {
  return ShowDialog<AsyncTestDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
