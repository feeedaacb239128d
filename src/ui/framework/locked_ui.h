// Parts of a view that open up as the player progresses. A template marks one with a `tag` and a `Lock` child; the
// lockableUI table says by that tag what unlocks it.
#pragma once

#include <memory>
#include <vector>

#include "master/enums/progress.h"
#include "ui/framework/view_base.h"

namespace velmora {

// Lies on the part itself: `button.Get<LockableUIByValue>()->IsLocked()`.
class LockableUIByValue : public WidgetScript {
 public:
  explicit LockableUIByValue(Widget lock);

  // Reads the part's master row.
  void UpdateLockInfo();
  // The part is locked while the progress lies in the row's range.
  void UpdateLockState(int64_t value);
  // For good.
  void ForcedUnlock();

  LockTriggerType GetLockTriggerType() const { return _lockTriggerType; }
  int64_t GetFromValue() const { return _fromValue; }
  int64_t GetToValue() const { return _toValue; }
  bool IsLocked() const { return _isLocked; }
  void SetIsLocked(bool isLocked) { _isLocked = isLocked; }

 private:
  bool IsItsEventClosed() const;

  Widget _lockImage;
  LockType _lockType;
  LockTriggerType _lockTriggerType{};
  int64_t _fromValue = 0;
  int64_t _toValue = 0;
  bool _isLocked = false;
  bool _isForcedUnlock = false;
};

// What a player is told of a control that the task opens: its name, or that play will open it.
std::string WhatOpensIt(int64_t taskId);

// The lockable parts below one widget.
class LockableParts {
 public:
  // Finds them and locks each by the player's progress.
  void InitializeLockableUI(const Widget& root);

  void UpdateLockStateUIByTutorialId();
  void UpdateLockStateUIByTaskId();
  // After a task was cleared; a task of a pair's garden unlocks nothing.
  void UpdateLockStateUIByTaskId(int64_t taskId);
  void UpdateLockStateUIByBattle();
  void UnlockAllUI();

 private:
  void Update(LockTriggerType trigger, int64_t value);

  std::vector<std::shared_ptr<LockableUIByValue>> _lockableUIList;
};

// A script with lockable parts; one that overrides Init calls this one first.
template <class Base>
class WithLockedUI : public Base, public LockableParts {
 public:
  void Init() { InitializeLockableUI(this->widget()); }
};

using GenericUIWithLockedUIBase = WithLockedUI<UIScript>;
template <class Request, class Response = Unit>
using WindowWithLockedUIBase = WithLockedUI<GenericWindowBase<Request, Response>>;
template <class Request, class Response = Unit>
using DialogWithLockedUIBase = WithLockedUI<GenericDialogBase<Request, Response>>;

}  // namespace velmora
