// Typed handles to widgets. Each works on any item that has the properties it names, so a kit button with a `text`
// is a Button and, if need be, a Label.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/pictures.h"
#include "platform/ui/widget.h"

namespace velmora {

// A `Text`, or any item with `text`.
class Label : public Widget {
 public:
  using Widget::Widget;

  // Shown literally.
  void SetText(std::string_view text) const;
  // Knows <color=#rrggbb>, <size=n> and <sprite=address>. Pass what a player wrote through EscapeRichText.
  void SetRichText(std::string_view markup) const;
  // A page in the subset of HTML that the toolkit lays out; it runs no scripts.
  void SetHtml(std::string_view html) const;
  Observable<std::string> OnLinkActivated() const;
  // As it was set, markup included.
  std::string GetText() const;

  void SetColor(Color color) const;
  void SetFontSize(int size) const;
  int FontSize() const;
  // The size that `text` would take in this label's font, wrapped at `maxWidth` unless that is 0.
  Vec2 Measure(std::string_view text, float maxWidth = 0) const;
  // How many lines that would be.
  int CountLines(std::string_view text, float maxWidth) const;
};

std::string EscapeRichText(std::string_view text);

// A `Picture`, or any item with `address`.
class Image : public Widget {
 public:
  using Widget::Widget;

  // An empty address shows nothing; one that does not exist is logged as an error.
  void SetPicture(std::string_view address) const;
  std::string Address() const;
  void SetTint(Color tint) const;
};

// A `SpriteView`.
class SpriteImage : public Widget {
 public:
  using Widget::Widget;

  // The part `view` of the sprites' space fills the widget, keeping its shape; what lies outside is cut off.
  void SetSprites(std::span<const Sprite> sprites, Rect view) const;
};

// A `TapArea`. These are its raw events; screens bind through the click intents of services/util/extensions.
class Button : public Widget {
 public:
  using Widget::Widget;

  Observable<Unit> OnClick() const;
  // Clicks it as a tap that lifts on it would, for a key that stands for that tap.
  void Click() const;
  Observable<Unit> OnPointerDown() const;
  // Also when the finger slid off or a scroll view took it over.
  Observable<Unit> OnPointerUp() const;

  void SetInteractable(bool isInteractable) const;
  bool IsInteractable() const;
  void SetText(std::string_view text) const;
  int Value() const;
};

// A `ToggleArea`. Toggles with the same `group` item switch each other off.
class Toggle : public Button {
 public:
  using Button::Button;

  void SetOn(bool isOn) const;
  bool IsOn() const;
  // The current value, then every change, also those made by code.
  Observable<bool> OnValue() const;
  Observable<bool> OnChange() const;
};

// A `DragArea`: the steps of a finger that presses on it, x right and y up, in the units of what it moves.
class DragArea : public Button {
 public:
  using Button::Button;

  Observable<Vec2> OnDrag() const;
  Observable<Unit> OnDragEnd() const;
};

// A `SliderArea`.
class Slider : public Widget {
 public:
  using Widget::Widget;

  void SetRange(float minimum, float maximum) const;
  void SetValue(float value) const;
  float Value() const;
  void SetInteractable(bool isInteractable) const;
  Observable<float> OnValue() const;
  Observable<float> OnChange() const;
};

// A `TextInput` or `TextEdit`, or an item that passes on `text`, `editingFinished`, `readOnly` and its focus.
class InputField : public Label {
 public:
  using Label::Label;

  void Focus() const;
  void SetInteractable(bool isInteractable) const;
  Observable<std::string> OnValue() const;
  Observable<std::string> OnChange() const;
  Observable<std::string> OnEndEdit() const;
};

// A `Flickable`. Scroll distances count from the start: x from the left, y from the top.
class ScrollView : public Widget {
 public:
  using Widget::Widget;

  // The parent of what scrolls.
  Widget Content() const;
  Vec2 ContentSize() const;
  void SetContentSize(Vec2 size) const;

  Vec2 Scrolled() const;
  void ScrollTo(Vec2 distance) const;
  // How far it can scroll; never negative.
  Vec2 ScrollRange() const;
  Observable<Vec2> OnScroll() const;

  void SetInteractable(bool isInteractable) const;
  bool IsDragging() const;
  Observable<Unit> OnDragEnd() const;
  void StopMovement() const;
};

}  // namespace velmora
