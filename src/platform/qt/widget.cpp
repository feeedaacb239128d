/*
 * Carries out what widget handles ask for on the Qt Quick items behind them: creating them from
 * components, finding them by object name, placing them, and reading, writing and calling them by
 * name. Changes go through LiveItem and are dropped when it gives null, while sizes, positions and
 * properties are read through WidgetNode::ItemOf. Both ways of instantiating end in Create, which
 * gives the item its parent and then settles its layout. Positions are converted between Qt's top
 * left corner with y down and the parent's centre with y up. A missing component or required part
 * throws, whereas a missing property or function is only logged.
 */
#include "platform/ui/widget.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QQmlContext>
#include <QQmlProperty>

#include "base/log.h"
#include "platform/qt/conversions.h"
#include "platform/qt/stage.h"
#include "platform/qt/widget_node.h"

namespace velmora {
namespace {

// The item of a widget that may still be changed.
QQuickItem* LiveItem(const Widget& widget) { return widget ? WidgetNode::ItemOf(widget) : nullptr; }

struct ToVariant {
  QVariant operator()(std::monostate) const { return {}; }
  QVariant operator()(const std::string& text) const { return ToQt(text); }
  QVariant operator()(Color color) const { return ToQt(color); }
  QVariant operator()(const std::vector<std::string>& texts) const {
    QStringList list;
    for (const std::string& text : texts) list << ToQt(text);
    return list;
  }
  // Takes the alternatives that have no overload of their own; on an equal match the plain
  // overloads above win over this template.
  QVariant operator()(auto number) const { return number; }
};

QQmlProperty PropertyOf(QQuickItem* item, std::string_view name) {
  QQmlProperty property(item, ToQt(name));
  // Without an item the property is invalid too, but nothing is logged. Reading an invalid
  // property gives an empty variant, and writing to one does nothing.
  if (item && !property.isValid()) {
    LogError("The widget " + item->objectName().toStdString() + " has no property " + std::string(name));
  }
  return property;
}

QVariant Read(const Widget& widget, std::string_view name) {
  return PropertyOf(WidgetNode::ItemOf(widget), name).read();
}

// Has its parent before its bindings first run, so that `anchors.fill: parent` needs no second pass.
Widget Create(QQmlComponent& component, QQmlContext* context, const Widget& parent) {
  QQuickItem* parentItem = LiveItem(parent);
  // Checked before anything is made, so a parent that is gone yields an empty widget and leaves no
  // orphan behind.
  if (!parentItem) return {};
  // Makes the object but holds its bindings back until completeCreate, which leaves room to set
  // the parent in between.
  QObject* object = component.beginCreate(context);
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item) {
    // The first parent owns the item and deletes it along with itself; the second places it in the
    // visual tree. Both are needed.
    item->setParent(parentItem);
    item->setParentItem(parentItem);
  }
  // Creation that was begun has to be completed, even if the object turns out not to be an item.
  if (object) component.completeCreate();
  if (!item) {
    // Either nothing was made, and deleting null does nothing, or the root is no QQuickItem and
    // nobody else owns it yet.
    delete object;
    throw std::runtime_error("Cannot instantiate " +
                             (component.url().fileName() + ": " + component.errorString()).toStdString());
  }
  const Widget widget = WidgetNode::HandleOf(item);
  widget.ResolveLayout();
  return widget;
}

void Polish(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) Polish(child);
  // Only items that asked for a polish get one, after their children, so that a parent measures
  // sizes already settled.
  if (QQuickItemPrivate::get(item)->polishScheduled) item->ensurePolished();
}

// Breadth first, until `visit` returns true.
template <class Visit>
void VisitNamed(QQuickItem* root, std::string_view name, const Visit& visit) {
  const QString wanted = ToQt(name);
  // Starts with the children, so the root itself is never a match. The list grows during the loop,
  // which is why it is walked by index.
  QList<QQuickItem*> queue = root ? root->childItems() : QList<QQuickItem*>();
  for (qsizetype next = 0; next < queue.size(); ++next) {
    QQuickItem* item = queue[next];
    if (item->objectName() == wanted) {
      // A match without a handle is passed over, but its children are still searched.
      if (const Widget widget = WidgetNode::HandleOf(item); widget && visit(widget)) return;
    }
    queue << item->childItems();
  }
}

Vec2 CentreOfParent(const QQuickItem* item) {
  return item->parentItem() ? ToVec2(item->parentItem()->width(), item->parentItem()->height()) / 2 : Vec2{};
}

}  // namespace

// A scene object of another kind becomes an empty widget instead of a handle that points to the
// wrong sort of node.
Widget::Widget(const SceneObject& object)
    : SceneObject(object.node() && object.node()->kind == Node::Kind::Widget ? object : SceneObject()) {}

Widget::Widget(const WidgetScript* script, std::string_view name, Presence presence)
    : Widget(script->widget().Find(name)) {
  // Throws only while the script's own widget exists; otherwise, or for an optional part, the
  // widget simply stays empty.
  if (!*this && script->widget() && presence == Presence::Required) {
    throw std::runtime_error("The template " + script->widget().Name() + " has no part named " + std::string(name));
  }
}

Widget Widget::Instantiate(std::string_view templateName, const Widget& parent) {
  QQmlComponent& component = Stage::Require().Template(templateName);
  // Templates stand on their own, so they get the engine's root context, unlike the components in
  // InstantiateProperty.
  const Widget widget = Create(component, component.engine()->rootContext(), parent);
  if (widget) WidgetNode::Of(widget)->templateName = templateName;
  // A widget that already has a name keeps it.
  if (widget.Name().empty()) widget.SetName(templateName);
  return widget;
}

Widget Widget::InstantiateProperty(std::string_view property, const Widget& parent) const {
  if (!*this) return {};
  auto* component = Read(*this, property).value<QQmlComponent*>();
  if (!component) throw std::runtime_error("The widget " + Name() + " has no component in " + std::string(property));
  // The context the component was declared in lets its bindings reach the ids and properties
  // around it.
  return Create(*component, component->creationContext(), parent);
}

Widget Widget::Find(std::string_view name) const {
  Widget found;
  // Only widgets that exist are visited, so the first match ends the search. Breadth first, that
  // is one of those nearest to this widget.
  VisitNamed(LiveItem(*this), name, [&](const Widget& widget) { return bool(found = widget); });
  return found;
}

std::vector<Widget> Widget::FindAll(std::string_view name) const {
  std::vector<Widget> found;
  VisitNamed(LiveItem(*this), name, [&](const Widget& widget) {
    found.push_back(widget);
    return false;
  });
  return found;
}

Widget Widget::Parent() const {
  return LiveItem(*this) ? WidgetNode::HandleOf(LiveItem(*this)->parentItem()) : Widget();
}

std::vector<Widget> Widget::Children() const {
  std::vector<Widget> children;
  if (!LiveItem(*this)) return children;
  for (QQuickItem* item : LiveItem(*this)->childItems()) {
    if (const Widget child = WidgetNode::HandleOf(item); child) children.push_back(child);
  }
  return children;
}

void Widget::SetParent(const Widget& parent) const {
  if (!LiveItem(*this) || !LiveItem(parent)) return;
  // As in Create, ownership moves along with the place in the tree, or the old parent would still
  // delete the widget.
  LiveItem(*this)->setParent(LiveItem(parent));
  LiveItem(*this)->setParentItem(LiveItem(parent));
}

void Widget::BringToFront() const {
  QQuickItem* item = LiveItem(*this);
  // Among siblings of equal z the last child is painted on top. A missing item compares equal to
  // the null here, so nothing is called on it.
  const QQuickItem* last = item ? item->parentItem()->childItems().last() : nullptr;
  if (item != last) item->stackAfter(last);
}

void Widget::SendToBack() const {
  QQuickItem* item = LiveItem(*this);
  // The first child is painted first, behind siblings of equal z.
  const QQuickItem* first = item ? item->parentItem()->childItems().first() : nullptr;
  if (item != first) item->stackBefore(first);
}

Vec2 Widget::Size() const {
  const QQuickItem* item = WidgetNode::ItemOf(*this);
  return item ? ToVec2(item->width(), item->height()) : Vec2{};
}

void Widget::SetSize(Vec2 size) const {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Widget::SetWidth(float width) const { Set("width", width); }
void Widget::SetHeight(float height) const { Set("height", height); }

void Widget::ResolveLayout() const {
  if (QQuickItem* item = LiveItem(*this)) {
    // Sizes are settled from the leaves up, and a parent's new size may unsettle its children once more.
    Polish(item);
    Polish(item);
  }
}

Vec2 Widget::Position() const {
  const QQuickItem* item = WidgetNode::ItemOf(*this);
  if (!item) return {};
  // An item of 40 by 20 at (10, 20) in a parent of 200 by 100 has its centre at (30, 30), which is
  // (-70, -20) from the parent's centre. With y turned upwards that gives (-70, 20).
  const Vec2 fromCentre = ToVec2(item->x(), item->y()) + Size() / 2 - CentreOfParent(item);
  return {fromCentre.x, -fromCentre.y};
}

void Widget::SetPosition(Vec2 position) const {
  if (!LiveItem(*this)) return;
  // The reverse of Position: (-70, 20) in that parent leads back to the corner (10, 20). It
  // depends on both sizes, so a later resize changes what Position returns.
  const Vec2 corner = CentreOfParent(LiveItem(*this)) + Vec2{position.x, -position.y} - Size() / 2;
  SetTopLeft(corner.x, corner.y);
}

void Widget::SetTopLeft(float right, float down) const {
  if (QQuickItem* item = LiveItem(*this)) item->setPosition({right, down});
}

Vec2 Widget::Offset() const { return WidgetNode::Of(*this) ? WidgetNode::Of(*this)->Offset() : Vec2{}; }

void Widget::SetOffset(Vec2 offset) const {
  if (LiveItem(*this)) WidgetNode::Of(*this)->Shift().SetOffset(offset);
}

Rect Widget::CanvasRect() const {
  const QQuickItem* item = WidgetNode::ItemOf(*this);
  return item ? Stage::Require().CanvasRectOf(item) : Rect{};
}

void Widget::SetCanvasPosition(Vec2 position) const {
  QQuickItem* item = LiveItem(*this);
  if (!item) return;
  const auto inParent = [&](Vec2 point) { return item->parentItem()->mapFromScene(Stage::Require().ToWindow(point)); };
  // Moves by the difference of two points mapped into the parent, so its origin cancels out and
  // its scale is respected. In a parent drawn at twice its size, 20 units in the window become a
  // move of 10.
  item->setPosition(item->position() + inParent(position) - inParent(CanvasPosition()));
}

void Widget::Set(std::string_view property, const WidgetValue& value) const {
  if (QQuickItem* item = LiveItem(*this)) PropertyOf(item, property).write(std::visit(ToVariant(), value));
}

bool Widget::Has(std::string_view property) const {
  // Goes around PropertyOf, because asking for a property that is not there is no error here and
  // should not be logged.
  return QQmlProperty(WidgetNode::ItemOf(*this), ToQt(property)).isValid();
}

// These getters fall back to false, zero or an empty string when the widget or the property is
// missing.
bool Widget::GetBool(std::string_view property) const { return Read(*this, property).toBool(); }
int Widget::GetInt(std::string_view property) const { return Read(*this, property).toInt(); }
float Widget::GetFloat(std::string_view property) const { return Read(*this, property).toFloat(); }
std::string Widget::GetString(std::string_view property) const {
  return Read(*this, property).toString().toStdString();
}
Color Widget::GetColor(std::string_view property) const { return FromQt(Read(*this, property).value<QColor>()); }

// The stream keeps its own handle and a copy of the name, since the view may be gone by the time
// somebody subscribes.
Observable<std::string> Widget::OnTextSignal(std::string_view signal) const {
  // Looked up on subscription: a stream that is subscribed to after its widget is gone must not be left waiting.
  return Observable<std::string>::Create([widget = *this, name = std::string(signal)](Observer<std::string> observer) {
    if (LiveItem(widget)) WidgetNode::Of(widget)->OnSignal(name).Forward(observer);
  });
}

Observable<Unit> Widget::OnSignal(std::string_view signal) const { return OnTextSignal(signal).AsUnit(); }

void Widget::Invoke(std::string_view function) const {
  QQuickItem* item = LiveItem(*this);
  // Calls without arguments. The name is copied because Qt wants a terminated string, which a view
  // does not promise.
  if (item && !QMetaObject::invokeMethod(item, std::string(function).c_str())) {
    LogError("The widget " + Name() + " has no function " + std::string(function));
  }
}

}  // namespace velmora
