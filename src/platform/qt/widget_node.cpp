/*
 * Gives Qt Quick items their place in the scene tree. HandleOf makes one node for an item on first
 * request and keeps it in nodesByItem until Qt destroys the item. An end can start on either side:
 * Destroy hides the item and a later sweep deletes it through Release, while an item that Qt
 * deletes first takes its node out of the map and dooms it. Signals reach the streams through
 * relays that the node owns.
 */
#include "platform/qt/widget_node.h"

#include <QtQuick/private/qquickitem_p.h>

#include "base/log.h"
#include "platform/qt/conversions.h"
#include "platform/qt/stage.h"

namespace velmora {
namespace {

// Owns the nodes, as the handles given out are weak. The key is a plain QObject because the
// destroyed signal comes when the item part of the object is already gone.
std::unordered_map<const QObject*, std::shared_ptr<WidgetNode>> nodesByItem;

// Goes on below an item that has no node, since a deeper one may have been asked for.
void CollectBelow(QQuickItem* item, std::vector<std::shared_ptr<Node>>& nodes) {
  for (QQuickItem* child : item->childItems()) {
    if (const auto found = nodesByItem.find(child); found != nodesByItem.end()) nodes.push_back(found->second);
    CollectBelow(child, nodes);
  }
}

// Depth first, with an item tested before its children. A hidden item rules out its whole subtree.
QQuickItem* FindActive(QQuickItem* item, const Node::Match& match) {
  if (!item->isVisible()) return nullptr;
  if (match(item->objectName().toStdString(), item->property("tag").toString().toStdString())) return item;
  // Front to back, so that the view on top is the one found.
  const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* found = FindActive(*child, match)) return found;
  }
  return nullptr;
}

// Methods of a derived type have the higher indexes, so counting down finds its signal before one
// of the same name in a base. Without a match the result is an invalid method.
QMetaMethod FindSignal(const QObject* object, std::string_view name) {
  const QMetaObject* type = object->metaObject();
  for (int index = type->methodCount() - 1; index >= 0; --index) {
    const QMetaMethod method = type->method(index);
    if (method.methodType() == QMetaMethod::Signal && method.name() == QByteArrayView(name)) return method;
  }
  return {};
}

}  // namespace

void OffsetTransform::SetOffset(Vec2 offset) {
  if (std::exchange(_offset, offset) != offset) update();
}

// Offsets count y upwards and Qt Quick counts it downwards: an offset of (3, 5) translates by (3,
// -5).
void OffsetTransform::applyTo(QMatrix4x4* matrix) const { matrix->translate(_offset.x, -_offset.y); }

Widget WidgetNode::HandleOf(QQuickItem* item) {
  if (!item) return {};
  // A new item gets an empty entry here, which the branch below fills through the reference.
  std::shared_ptr<WidgetNode>& node = nodesByItem[item];
  if (!node) {
    node = std::make_shared<WidgetNode>(item);
    // An item may also go with the repeater or loader that made it.
    QObject::connect(item, &QObject::destroyed, [](QObject* gone) {
      // The extracted entry keeps the node alive during the call. The node's pointer to its item
      // is already null by now, so Destroy gathers this node alone, and it returns at once if the
      // node was doomed before.
      if (const auto entry = nodesByItem.extract(gone)) entry.mapped()->Destroy();
    });
  }
  return Widget(node->weak_from_this());
}

WidgetNode* WidgetNode::Of(const Widget& widget) {
  auto* node = static_cast<WidgetNode*>(widget.node());
  return node && node->_item ? node : nullptr;
}

QQuickItem* WidgetNode::ItemOf(const Widget& widget) { return Of(widget) ? Of(widget)->_item.get() : nullptr; }

std::string WidgetNode::TemplateOf(QQuickItem* item) {
  const auto found = nodesByItem.find(item);
  return found == nodesByItem.end() ? "" : found->second->templateName;
}

Observable<std::string> WidgetNode::OnSignal(std::string_view name) {
  // One relay serves all requests for the same name. It must be built in place and stay put: a
  // QObject can't be moved, and the connection holds its address.
  const auto [entry, isNew] = _relays.try_emplace(std::string(name));
  SignalRelay& relay = entry->second;
  if (isNew) {
    const QMetaMethod signal = FindSignal(_item, name);
    // Only a leading QString is passed on. A signal with another first parameter, or with none,
    // goes to Relay without its arguments.
    const bool hasText = signal.parameterCount() > 0 && signal.parameterType(0) == QMetaType::QString;
    const QMetaObject& relayType = SignalRelay::staticMetaObject;
    const QMetaMethod slot = relayType.method(relayType.indexOfSlot(hasText ? "RelayText(QString)" : "Relay()"));
    if (signal.isValid()) {
      QObject::connect(_item, signal, &relay, slot);
    } else {
      // Logged once per name, as the relay stays in the map. Its stream is still returned but has
      // no source.
      LogError("The widget " + Name() + " has no signal " + entry->first);
    }
    lifetime.Add([subject = relay.subject] { subject.Detach(); });
  }
  return relay.subject.AsObservable();
}

OffsetTransform& WidgetNode::Shift() {
  if (!_shift) {
    // The item is its parent, so the transform is deleted along with it.
    _shift = new OffsetTransform(_item);
    _shift->appendToItem(_item);
  }
  return *_shift;
}

std::string WidgetNode::Name() const { return _item ? _item->objectName().toStdString() : ""; }
std::string WidgetNode::Tag() const { return _item ? _item->property("tag").toString().toStdString() : ""; }
float WidgetNode::Alpha() const { return _item ? static_cast<float>(_item->opacity()) : 0; }
float WidgetNode::Scale() const { return _item ? static_cast<float>(_item->scale()) : 1; }
float WidgetNode::Rotation() const { return _item ? static_cast<float>(-_item->rotation()) : 0; }
// The item's own flag, whatever its ancestors have. isVisible, used below, is also false under a
// hidden ancestor.
bool WidgetNode::IsActive() const { return QQuickItemPrivate::get(_item)->explicitVisible; }
bool WidgetNode::IsActiveInHierarchy() const { return _item->isVisible(); }

void WidgetNode::SetName(std::string_view name) { _item->setObjectName(ToQt(name)); }
void WidgetNode::SetTag(std::string_view tag) { _item->setProperty("tag", ToQt(tag)); }
void WidgetNode::SetActive(bool isActive) { _item->setVisible(isActive); }
void WidgetNode::SetAlpha(float alpha) { _item->setOpacity(alpha); }
void WidgetNode::SetScale(float scale) { _item->setScale(scale); }
void WidgetNode::SetRotation(float degrees) { _item->setRotation(-degrees); }

std::vector<std::shared_ptr<Node>> WidgetNode::Children() {
  std::vector<std::shared_ptr<Node>> children;
  // Makes nodes for children that had none, so that each child can be destroyed or searched
  // through one.
  for (QQuickItem* child : _item->childItems()) children.push_back(HandleOf(child).node()->shared_from_this());
  return children;
}

void WidgetNode::Collect(std::vector<std::shared_ptr<Node>>& nodes) {
  nodes.push_back(shared_from_this());
  if (_item) CollectBelow(_item, nodes);
}

void WidgetNode::Unlink() {
  if (!_item) return;
  // Set only on the node that Destroy was called on. Nodes gathered from below it leave their
  // items alone in Release.
  _ownsItem = true;
  // Its bindings still refer to its parent, so it keeps that until it is deleted.
  _item->setVisible(false);
}

void WidgetNode::Release() {
  // The relays go first, which disconnects them, so nothing the item emits while it is deleted
  // reaches a stream.
  _relays.clear();
  if (!templateName.empty()) _isViewGone = true;
  // A child destroyed before its parent is gathered twice. The second time _item is null and the
  // delete does nothing.
  if (_ownsItem) delete _item;
}

SceneObject FindWidget(const Node::Match& match) {
  return Stage::Current() ? WidgetNode::HandleOf(FindActive(Stage::Current()->canvas(), match)) : Widget();
}

}  // namespace velmora
