// Widgets: the scene objects of the interface, instantiated from QML templates, and the scripts that drive them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/scene_object.h"

namespace velmora {

class Bitmap;
class WidgetScript;

// The value of a template's property.
using WidgetValue = std::variant<std::monostate, bool, int, double, std::string, Color, std::vector<std::string>>;

enum class Presence { Required, Optional };

class Widget : public SceneObject {
 public:
  Widget() = default;
  // Absent unless the object is a widget.
  explicit Widget(const SceneObject& object);
  // A script's field: the nearest item with that `objectName` in its template. Throws when a required one is missing.
  Widget(const WidgetScript* script, std::string_view name, Presence presence = Presence::Required);

  // `templateName` is the stem of a QML file anywhere below src/, such as "seed_dialog". Throws when there is none.
  static Widget Instantiate(std::string_view templateName, const Widget& parent);
  // Instantiates the `Component` that this widget holds in a property, such as a row declared inside its list.
  Widget InstantiateProperty(std::string_view property, const Widget& parent) const;

  // Among all descendants, active or not, nearest first.
  Widget Find(std::string_view name) const;
  std::vector<Widget> FindAll(std::string_view name) const;
  Widget Parent() const;
  std::vector<Widget> Children() const;
  void SetParent(const Widget& parent) const;
  void BringToFront() const;
  void SendToBack() const;

  Vec2 Size() const;
  void SetSize(Vec2 size) const;
  void SetWidth(float width) const;
  void SetHeight(float height) const;
  // Settles rows, columns and layouts below this widget, so that sizes can be read in the frame that changed them.
  void ResolveLayout() const;

  // The centre, relative to the parent's centre, y up. Setting it suits a widget that has no anchors.
  Vec2 Position() const;
  void SetPosition(Vec2 position) const;
  // The top left corner, right of and below the parent's: how lists place their cells.
  void SetTopLeft(float right, float down) const;
  // A shift away from where the layout puts the widget, y up. Suits any widget: use it for slides and shakes.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset) const;
  // Where it is on the canvas, with every shift and scale above it applied.
  Rect CanvasRect() const;
  Vec2 CanvasPosition() const { return CanvasRect().Center(); }
  void SetCanvasPosition(Vec2 position) const;

  // Any property or signal that the template declares. An unknown name is logged as an error.
  void Set(std::string_view property, const WidgetValue& value) const;
  bool Has(std::string_view property) const;
  bool GetBool(std::string_view property) const;
  int GetInt(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  std::string GetString(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  Observable<Unit> OnSignal(std::string_view signal) const;
  // For a signal with one text argument.
  Observable<std::string> OnTextSignal(std::string_view signal) const;
  // Calls a function of the template that takes no arguments.
  void Invoke(std::string_view function) const;

  // This widget alone on a transparent ground, one pixel to a canvas unit.
  Bitmap Capture() const;

 protected:
  explicit Widget(std::weak_ptr<Node> node) : SceneObject(std::move(node)) {}
  friend class WidgetNode;
};

// The behaviour of a template. Its fields bind by name while it is constructed:
//
//   Button _closeButton{this, "closeButton"};
class WidgetScript : public Component {
 public:
  const Widget& widget() const { return _widget; }

 private:
  Widget _widget{sceneObject()};
};

// A field that is a script of its own on a named part of the template: `Child<IconItem> _icon{this, "icon"};`
template <class T>
class Child {
 public:
  Child(const WidgetScript* script, std::string_view name, Presence presence = Presence::Required) {
    if (const Widget part(script, name, presence); part) _script = part.Add<T>();
  }

  explicit operator bool() const { return _script != nullptr; }
  T* operator->() const { return _script.get(); }
  T& operator*() const { return *_script; }

 private:
  std::shared_ptr<T> _script;
};

// A field for a part that is made only once it is shown or used, as a row that mostly hides a part would otherwise make
// it for nothing. The template gives the part as the `Component` property `part` of a slot: an item with that name
// that stands where the part is to be, takes its size and layout, and whose visibility is the part's.
//
//   Item { objectName: "partnerFace"; visible: false; implicitWidth: 96; implicitHeight: 96
//          property Component part: Thumbnail { anchors.fill: parent; size: 96 } }
//   LazyPart _partnerFace{this, "partnerFace"};
class LazyPart {
 public:
  LazyPart(const WidgetScript* script, std::string_view name, Presence presence = Presence::Required)
      : _slot(script, name, presence) {}

  // Shows the part, made first if need be, or hides it.
  void SetActive(bool isActive) const {
    if (isActive) Make();
    _slot.SetActive(isActive);
  }
  bool IsActive() const { return _slot.IsActive(); }
  // What a part that has been made does when it is given nothing to show.
  enum class WhenEmpty { Shown, Hidden };
  // Readies the part for a value: with one, the part is made if need be and shown, and given back to show it. With
  // none, a part that was never made stays unmade and none is given; a made one is given back to be emptied, and
  // stays shown or is hidden as `whenEmpty` says.
  Widget ShowFor(bool hasValue, WhenEmpty whenEmpty = WhenEmpty::Shown) const {
    if (!hasValue && !_part) return {};
    SetActive(hasValue || whenEmpty == WhenEmpty::Shown);
    return Make();
  }
  // Where the part stands, made or not.
  const Widget& slot() const { return _slot; }
  // Makes the part if need be; it stays hidden for as long as the slot is. Without a slot there is none.
  const Widget& Make() const {
    if (!_part) _part = _slot.InstantiateProperty("part", _slot);
    return _part;
  }

 private:
  Widget _slot;
  mutable Widget _part;
};

// The same for a part with a script of its own, which is bound when the part is first used:
// `LazyChild<ThumbnailIconButton> _partnerFace{this, "partnerFace"};`
template <class T>
class LazyChild : public LazyPart {
 public:
  using LazyPart::LazyPart;

  T& operator*() const {
    if (!_script) _script = Make().template Add<T>();
    return *_script;
  }
  T* operator->() const { return &**this; }

 private:
  mutable std::shared_ptr<T> _script;
};

// A field of all the parts that share a name, in template order: `std::vector<Toggle> _tabs = All<Toggle>(this,
// "tab");`
template <class Handle>
std::vector<Handle> All(const WidgetScript* script, std::string_view name) {
  const std::vector<Widget> parts = script->widget().FindAll(name);
  return std::vector<Handle>(parts.begin(), parts.end());
}

}  // namespace velmora
