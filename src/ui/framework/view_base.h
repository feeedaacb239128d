// The bases of windows, dialogs and screenshot panels: scripts that lie on one of the screen manager's stacks, read a
// request and give an answer.
#pragma once

#include <string>

#include "base/scheduler.h"
#include "ui/framework/ui_script.h"
#include "ui/framework/view_params.h"

namespace velmora {

class ViewBase : public UIScript {
 public:
  // Reads the request, fills the widgets and binds the buttons. Open follows at once.
  virtual void Init() = 0;
  // The view has become the top one, for the first time or again.
  virtual void Open() {}
  // Another view was opened over it.
  virtual void Back() {}
  // It leaves its stack.
  virtual void Close() {}

  // Such as "SeedDialogUIScript".
  std::string ClassName() const;
  // Unwinds whoever waits for the answer.
  void Abandon() { std::exchange(_caller, {}).Abandon(); }
  // Leaves the caller to hear of an error instead.
  void ForgetCaller() { _caller = {}; }

 protected:
  // Closes this view on subscription and emits in the next frame, while the animation still runs.
  Observable<Unit> CloseObservable();

  detail::Sink _caller;

 private:
  virtual void LeaveStack() = 0;
};

class WindowBaseCore : public ViewBase {
 public:
  // The tweens start at the call.
  Observable<Unit> PlayOpenAnimationObservable(WindowAnimationType type);
  Observable<Unit> PlayCloseAnimationObservable(WindowAnimationType type);

 protected:
  // A window that closes itself leaves the way it came, unless it is told another.
  using ViewBase::CloseObservable;
  Observable<Unit> CloseObservable(WindowAnimationType type);

  Widget _windowFrame{this, "windowFrame", Presence::Optional};

 private:
  void LeaveStack() override;

  WindowAnimationType _animationType{};
};

class DialogBaseCore : public ViewBase {
 public:
  // The tweens start at the call.
  Observable<Unit> PlayOpenAnimationObservable(DialogAnimationType type);
  Observable<Unit> PlayCloseAnimationObservable(DialogAnimationType type);

 protected:
  Widget _dialogFrame{this, "dialogFrame", Presence::Optional};
  Widget _grayOutImage{this, "grayOutImage", Presence::Optional};

 private:
  void LeaveStack() override;
};

// Moves like a dialog, but on a stack of its own above the rest of the interface.
class ScreenShotPanelBase : public DialogBaseCore {
 private:
  void LeaveStack() override;
  Observable<Unit> Taps(const Button& button, ButtonClickIntent intent, ClickOptions options) const override;
};

template <class Core, class RequestType, class ResponseType>
class GenericView : public Core {
 public:
  using Request = RequestType;
  using Response = ResponseType;

  void SetRequest(Request request, const Observer<Response>& caller) {
    _param = std::move(request);
    this->_caller = caller;
  }

  // Valid from Init on.
  Request& param() { return _param; }
  const Request& param() const { return _param; }

 protected:
  // Gives the caller a value and stays open for more.
  void Report(const Response& response) { Observer<Response>(this->_caller).OnNext(response); }
  // Gives the caller its last value and unbinds the view. Only the first answer counts.
  void Answer(const Response& response = {}) { TakeCaller().Finish(response); }

  // The usual way out: closes now and answers in the next frame.
  void CloseAndAnswer(Response response = {}) {
    this->CloseObservable().Subscribe([caller = TakeCaller(), response] { caller.Finish(response); });
  }
  void CloseOnTap(const Button& button, Response response = {}) {
    this->OnTapOnce(button, [this, response] { CloseAndAnswer(response); });
  }
  // A footer window's way out: answers at once, then unbinds the view and stays, for the garden screen's footer closes
  // it the way its tabs slide.
  void AnswerAndStay(const Response& response = {}) {
    Observer<Response>(std::exchange(this->_caller, {})).Finish(response);
    this->bindings().Clear();
  }

 private:
  Observer<Response> TakeCaller() {
    this->bindings().Clear();
    return Observer<Response>(std::exchange(this->_caller, {}));
  }

  Request _param{};
};

template <class Request, class Response = Unit>
using GenericWindowBase = GenericView<WindowBaseCore, Request, Response>;
template <class Request, class Response = Unit>
using GenericDialogBase = GenericView<DialogBaseCore, Request, Response>;
template <class Request, class Response = Unit>
using GenericScreenShotPanelBase = GenericView<ScreenShotPanelBase, Request, Response>;

}  // namespace velmora
