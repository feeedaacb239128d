// The primitives that take taps: TapArea, ToggleArea, SliderArea and DragArea.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace velmora {

// False for an item that is hidden or fully transparent, or lies inside one.
bool CanBeSeen(const QQuickItem* item);

// The frontmost item at or below `root` that would take a tap at that point of the window.
QQuickItem* TapTargetAt(QQuickItem* root, QPointF windowPoint);

class PressableItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool interactable MEMBER _isInteractable NOTIFY interactableChanged)
  Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

 public:
  explicit PressableItem(QQuickItem* parent = nullptr);
  bool IsPressed() const { return _isPressed; }

 signals:
  void interactableChanged();
  void pressedChanged();
  void pointerDown();
  void pointerUp();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent*) override {}
  void mouseUngrabEvent() override { SetPressed(false); }

  // The finger is down at that point.
  virtual void Track(QPointF) {}

 private:
  void SetPressed(bool isPressed);

  bool _isInteractable = true;
  bool _isPressed = false;
};

class TapAreaItem : public PressableItem {
  Q_OBJECT
  Q_PROPERTY(int value MEMBER _value NOTIFY valueChanged)

 public:
  using PressableItem::PressableItem;

 signals:
  void valueChanged();

 private:
  int _value = 0;
};

class ToggleAreaItem : public TapAreaItem {
  Q_OBJECT
  Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY isOnChanged)
  Q_PROPERTY(QQuickItem* group READ Group WRITE SetGroup NOTIFY groupChanged)
  Q_PROPERTY(bool allowSwitchOff MEMBER _allowsSwitchOff NOTIFY groupChanged)

 public:
  explicit ToggleAreaItem(QQuickItem* parent = nullptr);
  ~ToggleAreaItem() override;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  QQuickItem* Group() const { return _group; }
  void SetGroup(QQuickItem* group);

 signals:
  void isOnChanged();
  void groupChanged();

 private:
  QQuickItem* _group = nullptr;
  bool _isOn = false;
  bool _allowsSwitchOff = false;
};

class SliderAreaItem : public PressableItem {
  Q_OBJECT
  Q_PROPERTY(qreal value READ Value WRITE SetValue NOTIFY valueChanged)
  Q_PROPERTY(qreal ratio READ Ratio NOTIFY ratioChanged)
  Q_PROPERTY(qreal minimum MEMBER _minimum NOTIFY rangeChanged)
  Q_PROPERTY(qreal maximum MEMBER _maximum NOTIFY rangeChanged)
  Q_PROPERTY(bool wholeNumbers MEMBER _hasWholeNumbers NOTIFY rangeChanged)
  Q_PROPERTY(qreal inset MEMBER _inset NOTIFY insetChanged)

 public:
  explicit SliderAreaItem(QQuickItem* parent = nullptr);

  qreal Value() const { return _value; }
  void SetValue(qreal value);
  qreal Ratio() const { return _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0; }

 signals:
  void valueChanged();
  void ratioChanged();
  void rangeChanged();
  void insetChanged();

 protected:
  void componentComplete() override;
  void Track(QPointF point) override;

 private:
  qreal _value = 0;
  qreal _minimum = 0;
  qreal _maximum = 1;
  qreal _inset = 0;
  bool _hasWholeNumbers = false;
};

// Follows a finger that presses on it. Each step of the pointer is told as `stepX` and `stepY`, in the units of the
// parent of the item that `target` names (its own parent by default), so that a dragged item can follow it exactly.
class DragAreaItem : public PressableItem {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* target MEMBER _target NOTIFY targetChanged)
  Q_PROPERTY(qreal stepX READ StepX NOTIFY moved)
  Q_PROPERTY(qreal stepY READ StepY NOTIFY moved)

 public:
  explicit DragAreaItem(QQuickItem* parent = nullptr);
  qreal StepX() const { return _step.x(); }
  qreal StepY() const { return _step.y(); }

 signals:
  void targetChanged();
  void moved();
  void released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointF InSpace(QPointF scenePoint) const;

  QQuickItem* _target = nullptr;
  QPointF _last;
  QPointF _step;
  bool _isDragging = false;
};

}  // namespace velmora
