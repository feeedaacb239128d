// The speech balloon of the tutorial and of quest hints: it types its message one character at a time, shows a
// forward mark once the whole message is there, and hands taps (and the Return key) to its owner.
#pragma once

#include <functional>
#include <string>

#include "base/observable.h"
#include "ui/framework/ui_script.h"

namespace velmora {

// The message with its first `count` visible characters; colour tags are kept and never counted.
std::string VisiblePartOfMessage(std::string_view message, int count);
int VisibleLengthOfMessage(std::string_view message);

class TutorialBalloon : public UIScript {
 public:
  static constexpr auto kTemplate = "tutorial_balloon";

  void Awake() override;

  // Starts typing; an empty message shows nothing.
  void SetMessage(std::string message);
  void ShowAllMessage(std::string message);
  // The owner decides what a tap means, usually: finish the message while it types, go on after.
  void SetOnClickAction(std::function<void()> callbackAction);
  // Types the message; a tap shows the rest at once, the next one emits.
  Observable<Unit> TypeMessageObservable(std::string message);

  bool isShowingMessage = false;

 private:
  void RunClickAction() const;
  void ShowCharacters(int count);
  void FinishTyping();

  Button _button{this, "button"};
  Label _text{this, "text"};
  Widget _forwardImage{this, "forwardImage"};
  std::function<void()> _onClickCallback;
  Subscription _onClickObservable;
  Subscription _showMessageObservable;
  std::string _message;
};

}  // namespace velmora
