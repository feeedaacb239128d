/*
 * Types a message into the balloon on a timer and passes taps to a replaceable action. SetMessage
 * starts an interval whose ticks show one more character each, until FinishTyping stops it and
 * puts up the full text. Taps and the Return key meet in RunClickAction, so both follow whichever
 * action was set last.
 */
#include "features/tutorial/tutorial_balloon.h"

#include "base/string_util.h"
#include "base/strings.h"
#include "master/constants/system.h"
#include "platform/input.h"
#include "server/context/locale/language_util.h"

namespace velmora {
namespace {

// The length of the UTF-8 sequence that starts with this byte.
size_t SequenceLength(unsigned char lead) {
  // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so two bytes; 0xE3
  // shifted by 4 is 0xe, so three.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  return 4;
}

// The colour tag that starts at `at`, or 0.
size_t ColorTagLength(std::string_view message, size_t at) {
  if (message[at] != '<') return 0;
  const size_t close = message.find('>', at);
  if (close == message.npos) return 0;
  const std::string_view tag = message.substr(at, close - at + 1);
  // A tag that the stripping leaves in place yields 0, so its characters are typed like ordinary
  // text.
  return StringUtil::GetTextWithoutColorTag(tag).empty() ? tag.size() : 0;
}

// Korean and Chinese are shown whole at once; only the typing's timing and the forward mark stay.
bool TypesCharacters() {
  const InAppLanguage language = LanguageUtil::GetInAppLanguage();
  return language == InAppLanguage::Japanese || language == InAppLanguage::CanadianEnglish;
}

}  // namespace

std::string VisiblePartOfMessage(std::string_view message, int count) {
  std::string part;
  int shown = 0;
  for (size_t at = 0; at < message.size();) {
    if (const size_t tag = ColorTagLength(message, at)) {
      part.append(message.substr(at, tag));
      at += tag;
      continue;
    }
    // Past the count, characters are skipped but the scan goes on, so that closing tags are still
    // copied. With count 1, "<color=red>Hi</color>" becomes "<color=red>H</color>".
    if (shown == count) {
      at += SequenceLength(static_cast<unsigned char>(message[at]));
      continue;
    }
    // Clamped so that a sequence cut off at the end of the message is not read beyond it.
    const size_t length = std::min(SequenceLength(static_cast<unsigned char>(message[at])), message.size() - at);
    part.append(message.substr(at, length));
    at += length;
    ++shown;
  }
  return part;
}

int VisibleLengthOfMessage(std::string_view message) {
  return static_cast<int>(ToCodePoints(StringUtil::GetTextWithoutColorTag(message)).size());
}

void TutorialBalloon::Awake() {
  Input::OnKeyDown(Key::Return).Subscribe([this] { RunClickAction(); }).AddTo(bindings());
}

void TutorialBalloon::SetMessage(std::string message) {
  // The previous message's timer must stop first, or its ticks would go on typing into the new
  // text with their own count.
  _showMessageObservable.Dispose();
  _message = std::move(message);
  ShowCharacters(0);
  _forwardImage.SetActive(false);
  const int length = VisibleLengthOfMessage(_message);
  if (_message.empty()) return;
  // A message of nothing but colour tags has no character to wait for, so it is finished at once.
  if (length == 0) {
    FinishTyping();
    return;
  }
  isShowingMessage = true;
  auto tick = std::make_shared<int>(0);
  _showMessageObservable = Interval(ConstTutorial::MessageIntervalSeconds())
                               .Subscribe([this, tick, length] {
                                 // For "Hi", the first tick shows "H"; the second shows "Hi",
                                 // reaches the length 2 and finishes.
                                 ShowCharacters(++*tick);
                                 if (*tick >= length) FinishTyping();
                               })
                               .AddTo(bindings());
}

void TutorialBalloon::ShowAllMessage(std::string message) {
  _message = std::move(message);
  FinishTyping();
}

void TutorialBalloon::SetOnClickAction(std::function<void()> callbackAction) {
  _onClickCallback = std::move(callbackAction);
  // Without this, each new action would add another tap subscription and one tap would run the
  // action several times.
  _onClickObservable.Dispose();
  _onClickObservable = _button.OnClick().Subscribe([this] { RunClickAction(); }).AddTo(bindings());
}

void TutorialBalloon::RunClickAction() const {
  // A copy, as the action may replace itself.
  const std::function<void()> action = _onClickCallback;
  if (action) action();
}

void TutorialBalloon::ShowCharacters(int count) {
  _text.SetRichText(TypesCharacters() ? VisiblePartOfMessage(_message, count) : _message);
}

void TutorialBalloon::FinishTyping() {
  _showMessageObservable.Dispose();
  _text.SetRichText(_message);
  isShowingMessage = false;
  _forwardImage.SetActive(true);
}

Observable<Unit> TutorialBalloon::TypeMessageObservable(std::string message) {
  return Observable<Unit>::Create([this, message = std::move(message)](Observer<Unit> observer) {
    SetMessage(message);
    SetOnClickAction([this, message, observer]() mutable {
      if (isShowingMessage) {
        ShowAllMessage(message);
        return;
      }
      // Cleared before the observer is told, so that an action set in response to the finish is
      // not wiped out afterwards.
      SetOnClickAction({});
      observer.Finish({});
    });
  });
}

}  // namespace velmora
