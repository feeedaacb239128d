// Buttons and toggles with a `Badge` child, which a screen shows or hides by a predicate that it hands in once.
#pragma once

#include <functional>

#include "base/date_time.h"
#include "platform/ui/controls.h"

namespace velmora {

struct ItemMI;
struct UserPicturebookStatusInfo;

class BadgeHolder {
 public:
  explicit BadgeHolder(const Widget& owner) : _badge(owner.Find("badge")) {}

  void SubscribeShowFunc(std::function<bool()> isShow) { _isShow = std::move(isShow); }
  void SubscribeShowFunc(std::function<bool(int64_t)> isShow) { _isShowWithId = std::move(isShow); }
  void SubscribeShowFunc(std::function<bool(const ItemMI&)> isShow) { _isShowWithItem = std::move(isShow); }
  void SubscribeShowFunc(std::function<bool(const UserPicturebookStatusInfo&)> isShow) {
    _isShowWithStatus = std::move(isShow);
  }

  // Each asks the predicate that takes its argument, and changes nothing without one.
  void ActivateBadge() const { Activate(_isShow); }
  void ActivateBadge(int64_t id) const { Activate(_isShowWithId, id); }
  void ActivateBadge(const ItemMI& item) const { Activate(_isShowWithItem, item); }
  void ActivateBadge(const UserPicturebookStatusInfo& status) const { Activate(_isShowWithStatus, status); }
  void HideBadge() const { _badge.SetActive(false); }

  const Label& badge() const { return _badge; }

 private:
  void Activate(const auto& isShow, const auto&... arguments) const {
    if (_badge && isShow) _badge.SetActive(isShow(arguments...));
  }

  Label _badge;
  std::function<bool()> _isShow;
  std::function<bool(int64_t)> _isShowWithId;
  std::function<bool(const ItemMI&)> _isShowWithItem;
  std::function<bool(const UserPicturebookStatusInfo&)> _isShowWithStatus;
};

// A field like any other: `ButtonWithBadge _questButton{this, "questButton"};`
template <class Handle>
class WithBadge : public Handle, public BadgeHolder {
 public:
  explicit WithBadge(const Widget& widget) : Handle(widget), BadgeHolder(widget) {}
  WithBadge(const WidgetScript* script, std::string_view name, Presence presence = Presence::Required)
      : WithBadge(Widget(script, name, presence)) {}
};

using ButtonWithBadge = WithBadge<Button>;
using ToggleWithValueAndBadge = WithBadge<Toggle>;

// Also has a hidden `Balloon` named "balloon".
class ButtonWithBadgeAndBalloon : public ButtonWithBadge {
 public:
  using ButtonWithBadge::ButtonWithBadge;

  // Emits when the balloon has gone again.
  Observable<Unit> ShowMessageObservable(std::string message) const;
};

class ButtonWithBadgeAndTimer : public ButtonWithBadge {
 public:
  using ButtonWithBadge::ButtonWithBadge;

  // Hides the badge at that time of the server's clock.
  void SetTimer(DateTime endTime);
  void DisposeTimer() const { _timer.Dispose(); }

 private:
  Subscription _timer;
};

}  // namespace velmora
