/*
 * Works out which item a tap would reach, and turns mouse events into presses, clicks, switched
 * toggles, slider values and drag steps. The handlers of PressableItem keep the pressed state and
 * call Track on a press and on moves while it lasts. The slider makes its value from that, while
 * the drag area extends the handlers themselves. Toggles share a table of groups, through which
 * one that goes on switches the others off.
 */
#include "platform/qt/touch_items.h"

#include <QtQuick/private/qquickitem_p.h>

#include "platform/input.h"

namespace velmora {
namespace {

// The keys are only compared, not followed. A toggle without a group is not listed, so a lookup
// with null finds nobody.
QMultiHash<QQuickItem*, ToggleAreaItem*> togglesByGroup;

bool TakesTaps(const QQuickItem* item) {
  // A text listens for clicks on its links, and lets all others through.
  if (item->inherits("QQuickText")) return false;
  if (item->inherits("QQuickFlickable")) return item->property("interactive").toBool();
  return item->acceptedMouseButtons().testFlag(Qt::LeftButton);
}

}  // namespace

bool CanBeSeen(const QQuickItem* item) {
  for (const QQuickItem* outer = item; outer; outer = outer->parentItem()) {
    if (outer->opacity() <= 0) return false;
  }
  // isVisible already accounts for hidden ancestors, while opacity is the item's own, hence the
  // walk above.
  return item->isVisible();
}

namespace {

// The item's own place in the window comes from its parent's, so that a search of the tree works out each place once
// rather than from the window down again for every item.
QQuickItem* TapTargetAt(QQuickItem* root, const QTransform& parentToWindow, QPointF windowPoint) {
  if (!root->isVisible() || !root->isEnabled() || root->opacity() <= 0) return nullptr;
  QTransform toWindow = parentToWindow;
  QQuickItemPrivate::get(root)->itemToParentTransform(toWindow);
  const bool isInside = root->contains(toWindow.inverted().map(windowPoint));
  // Without clipping the search goes on, since children may reach beyond their parent's bounds.
  if (root->clip() && !isInside) return nullptr;

  const QList<QQuickItem*> children = QQuickItemPrivate::get(root)->paintOrderChildItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // Children with negative z are painted behind their parent, and those still to come in this
    // order have no higher z.
    if ((*child)->z() < 0 && isInside && TakesTaps(root)) break;
    if (QQuickItem* target = TapTargetAt(*child, toWindow, windowPoint)) return target;
  }
  return isInside && TakesTaps(root) ? root : nullptr;
}

}  // namespace

QQuickItem* TapTargetAt(QQuickItem* root, QPointF windowPoint) {
  const QQuickItem* parent = root->parentItem();
  return TapTargetAt(root, parent ? QQuickItemPrivate::get(parent)->itemToWindowTransform() : QTransform(),
                     windowPoint);
}

PressableItem::PressableItem(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

void PressableItem::mousePressEvent(QMouseEvent* event) {
  // A press left unaccepted passes on to what lies behind. A visible item that is not interactable
  // still accepts it, and so blocks it without a signal.
  event->setAccepted(CanBeSeen(this));
  if (!event->isAccepted() || !_isInteractable) return;
  SetPressed(true);
  Track(event->position());
}

void PressableItem::mouseMoveEvent(QMouseEvent* event) {
  if (_isPressed) Track(event->position());
}

void PressableItem::mouseReleaseEvent(QMouseEvent* event) {
  // Settled first, because SetPressed clears the flag that this reads.
  const bool isClick = _isPressed && _isInteractable && contains(event->position());
  SetPressed(false);
  if (isClick) emit clicked();
}

void PressableItem::SetPressed(bool isPressed) {
  // A release and a lost grab may both end the same press; pointerUp is told once.
  if (std::exchange(_isPressed, isPressed) == isPressed) return;
  emit pressedChanged();
  isPressed ? emit pointerDown() : emit pointerUp();
}

ToggleAreaItem::ToggleAreaItem(QQuickItem* parent) : TapAreaItem(parent) {
  connect(this, &PressableItem::clicked, this, [this] {
    // A tap while other fingers are down is part of a gesture, as for buttons.
    if (Input::Touches().size() > 1) return;
    if (!_isOn || !_group || _allowsSwitchOff) SetOn(!_isOn);
  });
}

ToggleAreaItem::~ToggleAreaItem() { togglesByGroup.remove(_group, this); }

void ToggleAreaItem::SetOn(bool isOn) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  if (isOn) {
    // With A on, switching B on makes A tell its change first, then B. Going off visits nobody, so
    // this does not recurse further.
    for (ToggleAreaItem* other : togglesByGroup.values(_group)) {
      if (other != this) other->SetOn(false);
    }
  }
  emit isOnChanged();
}

void ToggleAreaItem::SetGroup(QQuickItem* group) {
  // The entry is found by its old group, so it has to go before _group changes.
  togglesByGroup.remove(_group, this);
  _group = group;
  if (group) togglesByGroup.insert(group, this);
  emit groupChanged();
}

SliderAreaItem::SliderAreaItem(QQuickItem* parent) : PressableItem(parent) {
  // Keeps a flickable around the slider from taking over the drag.
  setKeepMouseGrab(true);
  connect(this, &SliderAreaItem::rangeChanged, this, [this] { SetValue(_value); });
}

void SliderAreaItem::SetValue(qreal value) {
  // A template may state the value before the range.
  if (isComponentComplete()) {
    // std::clamp needs ordered bounds, so a maximum below the minimum counts as equal to it: with
    // 5 and 3 the value becomes 5.
    value = std::clamp(_hasWholeNumbers ? std::round(value) : value, _minimum, std::max(_minimum, _maximum));
  }
  const bool hasChanged = std::exchange(_value, value) != value;
  // Told even when the value stays, because a changed range moves the ratio too.
  emit ratioChanged();
  if (hasChanged) emit valueChanged();
}

void SliderAreaItem::componentComplete() {
  PressableItem::componentComplete();
  SetValue(_value);
}

void SliderAreaItem::Track(QPointF point) {
  // With a width of 220 and an inset of 10, x = 60 gives 50 / 200 = 0.25, which is 2 in a range
  // from 0 to 8. Points past the ends are clamped by SetValue.
  const qreal ratio = (point.x() - _inset) / std::max(width() - 2 * _inset, 1.0);
  SetValue(_minimum + ratio * (_maximum - _minimum));
}

DragAreaItem::DragAreaItem(QQuickItem* parent) : PressableItem(parent) { setKeepMouseGrab(true); }

QPointF DragAreaItem::InSpace(QPointF scenePoint) const {
  // Measured in the parent of what moves, because the moving item's own coordinates would shift
  // along with it.
  const QQuickItem* moving = _target ? _target : parentItem();
  const QQuickItem* space = moving ? moving->parentItem() : nullptr;
  return space ? space->mapFromScene(scenePoint) : scenePoint;
}

void DragAreaItem::mousePressEvent(QMouseEvent* event) {
  PressableItem::mousePressEvent(event);
  _isDragging = event->isAccepted() && IsPressed();
  _last = InSpace(event->scenePosition());
}

void DragAreaItem::mouseMoveEvent(QMouseEvent* event) {
  PressableItem::mouseMoveEvent(event);
  if (!_isDragging) return;
  const QPointF point = InSpace(event->scenePosition());
  // From (100, 50) to (104, 47) the step is (4, -3). It is stored before moved, which tells
  // bindings to read it.
  _step = point - _last;
  _last = point;
  emit moved();
}

void DragAreaItem::mouseReleaseEvent(QMouseEvent* event) {
  PressableItem::mouseReleaseEvent(event);
  if (std::exchange(_isDragging, false)) emit released();
}

}  // namespace velmora
