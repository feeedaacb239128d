// What a Widget points at: a Qt Quick item. A node is made when its item is first asked for.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <map>

#include "platform/scene/node.h"
#include "platform/ui/widget.h"

namespace velmora {

// Turns one of an item's signals into a stream.
class SignalRelay : public QObject {
  Q_OBJECT

 public:
  Subject<std::string> subject;

 public slots:
  void Relay() { subject.OnNext(); }
  void RelayText(const QString& text) { subject.OnNext(text.toStdString()); }
};

// Shifts an item without touching its place in the layout.
class OffsetTransform : public QQuickTransform {
 public:
  using QQuickTransform::QQuickTransform;

  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  void applyTo(QMatrix4x4* matrix) const override;

 private:
  Vec2 _offset;
};

class WidgetNode : public Node {
 public:
  explicit WidgetNode(QQuickItem* item) : Node(Kind::Widget), _item(item) {}

  static Widget HandleOf(QQuickItem* item);
  // Null for a widget that is absent or has been swept away.
  static WidgetNode* Of(const Widget& widget);
  static QQuickItem* ItemOf(const Widget& widget);
  // The template that an item is the root of, if any.
  static std::string TemplateOf(QQuickItem* item);
  // Whether a view made from a template has been deleted since the last call.
  static bool TakeViewGone() { return std::exchange(_isViewGone, false); }

  Observable<std::string> OnSignal(std::string_view name);
  OffsetTransform& Shift();
  Vec2 Offset() const { return _shift ? _shift->offset() : Vec2{}; }

  std::string Name() const override;
  void SetName(std::string_view name) override;
  std::string Tag() const override;
  void SetTag(std::string_view tag) override;
  bool IsActive() const override;
  bool IsActiveInHierarchy() const override;
  void SetActive(bool isActive) override;
  float Alpha() const override;
  void SetAlpha(float alpha) override;
  float Scale() const override;
  void SetScale(float scale) override;
  float Rotation() const override;
  void SetRotation(float degrees) override;
  std::vector<std::shared_ptr<Node>> Children() override;

  std::string templateName;
  // What a label was given, while it shows rich text.
  std::optional<std::string> markup;

 protected:
  void Collect(std::vector<std::shared_ptr<Node>>& nodes) override;
  void Unlink() override;
  void Release() override;

 private:
  QPointer<QQuickItem> _item;
  QPointer<OffsetTransform> _shift;
  std::map<std::string, SignalRelay, std::less<>> _relays;
  bool _ownsItem = false;
  static inline bool _isViewGone = false;
};

}  // namespace velmora
