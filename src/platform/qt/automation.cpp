/*
 * Drives the running app as a user's hands would and reports what its stage holds. Input functions
 * hand mouse, wheel and key events to the stage, with canvas points first mapped to the window.
 * Look and Glance settle the layout, then walk the world's nodes and after them the canvas items,
 * gathering the wanted sightings in one Looking. ProcessEvents and AwaitEvents let queued work run
 * between such steps.
 */
#include "platform/automation.h"

#include <QtQuick/private/qquickitem_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "base/line_breaks.h"
#include "base/scheduler.h"
#include "platform/qt/conversions.h"
#include "platform/qt/stage.h"
#include "platform/qt/touch_items.h"
#include "platform/qt/widget_node.h"
#include "platform/skeleton/playing_animation.h"
#include "platform/world/world.h"
#include "platform/world/world_node.h"

namespace velmora::Automation {
namespace {

constexpr Rect kCanvasRect{0, 0, kCanvasSize.x, kCanvasSize.y};

ulong Timestamp() { return static_cast<ulong>(Time::RealNow() * 1000) + 1; }

void SendMouse(QEvent::Type type, Vec2 point) {
  Stage& stage = Stage::Require();
  const QPointF inWindow = stage.ToWindow(point);
  // Synchronous delivery means the event has been handled when this returns. The first button
  // argument is what is held afterwards, none on release, and the second is what changed, none on
  // a move. A move thus counts as a drag with the left button down.
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
      &stage, Timestamp(), inWindow, stage.mapToGlobal(inWindow),
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
}

void SendKey(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&Stage::Require(), &event);
  }
}

std::string ShownText(const QQuickItem* item) {
  if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit"))
    return "";
  const QString text = item->property("text").toString();
  // A QQuickTextInput has no textFormat, so the missing property reads as 0, which is
  // Qt::PlainText, and its text is taken as it stands.
  const bool isRich = item->property("textFormat").toInt() == Qt::RichText;
  return WithoutLineBreakRules((isRich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text).toStdString());
}

bool IsTextClipped(const QQuickItem* item) {
  constexpr qreal kSlack = 2;
  if (!item->inherits("QQuickText")) return false;
  // Elided text reports itself as truncated. Other text counts as clipped only past the slack: in
  // an item 100 wide, a content width of 102 passes and 103 does not.
  return item->property("truncated").toBool() || item->property("contentWidth").toReal() > item->width() + kSlack;
}

// Where an item lies: in which view, and in which part of the canvas its parents let it show.
struct Surroundings {
  QQuickItem* view = nullptr;
  QRectF window;
};

// Judges by the item's centre alone, which must lie in the part its clipping parents leave
// visible.
bool IsReachable(const QQuickItem* item, const Surroundings& around) {
  const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
  if (!around.window.contains(centre)) return false;
  const QQuickItem* target = TapTargetAt(Stage::Require().canvas(), centre);
  // Nothing takes a tap there, or the item itself or something inside it does.
  if (!target || target == item || item->isAncestorOf(target)) return true;
  // A pressable item whose tap goes elsewhere is covered, even if the taker is one of its own
  // parents.
  if (item->inherits("velmora::PressableItem")) return false;
  // A plain item, such as a label, still counts when the button around it or another item within
  // its view takes the tap.
  return target->isAncestorOf(item) || (around.view && around.view->isAncestorOf(target));
}

// What a look is for, and what it has seen so far.
struct Looking {
  // Held by reference, so the filter has to outlive the walk.
  const Wanted& wanted;
  bool isReachTold = false;
  std::vector<Sighting> sightings;

  bool Wants(const Sighting& sighting) const { return !wanted || wanted(sighting); }
};

// The surroundings come by value: what an item changes in them reaches its descendants but not its
// siblings.
void LookAtItem(QQuickItem* item, Surroundings around, Looking& looking) {
  // Hiding or fading out an item hides its whole subtree, so the walk stops here.
  if (!item->isVisible() || item->opacity() <= 0) return;
  if (!WidgetNode::TemplateOf(item).empty()) around.view = item;
  const QRectF inWindow = item->mapRectToScene(QRectF({0, 0}, item->size()));

  Sighting sighting{
      .name = item->objectName().toStdString(),
      .tag = item->property("tag").toString().toStdString(),
      .text = ShownText(item),
      .picture = item->inherits("velmora::PictureItem") ? item->property("address").toString().toStdString() : ""};
  const bool isNoteworthy =
      !sighting.name.empty() || !sighting.tag.empty() || !sighting.text.empty() || !sighting.picture.empty();
  // An empty rectangle intersects nothing, so items without a size are let through separately.
  if (isNoteworthy && (around.window.intersects(inWindow) || inWindow.isEmpty())) {
    sighting.view = WidgetNode::TemplateOf(around.view);
    // The filter runs before the costlier fields are filled in, so it can judge by name, tag,
    // text, picture and view, but not by rectangle or reach.
    if (looking.Wants(sighting)) {
      sighting.rect = Stage::Require().CanvasRectOf(item);
      sighting.takesTaps =
          item->inherits("velmora::PressableItem") || item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
      sighting.isReachable = looking.isReachTold && IsReachable(item, around);
      sighting.isClipped = IsTextClipped(item);
      looking.sightings.push_back(std::move(sighting));
    }
  }

  // Clipping narrows the window for the children only, after the item itself was tested. With a
  // window from 0 to 100 and an item from 80 to 200, children show from 80 to 100.
  if (item->clip()) around.window &= inWindow;
  // In paint order, a later sibling is drawn over an earlier one.
  for (QQuickItem* child : QQuickItemPrivate::get(item)->paintOrderChildItems()) LookAtItem(child, around, looking);
}

// Whether the node, seen through ancestors none of which is faded out, paints anything itself or below it.
bool PaintsSomething(const WorldNode& node) {
  if (!node.isActive || node.tint.a <= 0) return false;
  if (!node.sprites.empty() || !node.polygons.empty()) return true;
  return std::ranges::any_of(node.children, [](const auto& child) { return PaintsSomething(*child); });
}

// Unlike a canvas item, a faded-out node is still reported, with isDrawn false, and so are its
// descendants. Only an inactive node ends the walk.
void LookAtWorldNode(const WorldNode& node, bool isFadedOut, const Camera& camera, const Stage& stage,
                     Looking& looking) {
  if (!node.isActive) return;
  isFadedOut = isFadedOut || node.tint.a <= 0;
  Sighting sighting{.name = node.name,
                    .tag = node.tag,
                    .text = PlayingAnimation(node),
                    .picture = node.sprites.empty() ? "" : node.sprites.front().address};
  if (looking.Wants(sighting)) {
    const Box box = node.WorldCollider().value_or(Box{.center = node.WorldPosition()});
    const Vec2 centre = camera.WorldToCanvas(box.center);
    // A box lying flat has depth but little height, so the larger of the two gives the height on
    // the canvas: a size of 2, 0.1, 3 at scale 10 becomes 20 by 30.
    const Vec2 size = Vec2{box.size.x, std::max(box.size.y, box.size.z)} * camera.ScaleAt(box.center);
    sighting.rect = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    sighting.takesTaps = node.collider.has_value();
    // The canvas lies over the world, so an item that takes taps at this point keeps them from the
    // node.
    sighting.isReachable =
        looking.isReachTold && kCanvasRect.Contains(centre) && !TapTargetAt(stage.canvas(), stage.ToWindow(centre));
    // PaintsSomething looks only at the node and below; fading among the ancestors comes down
    // through isFadedOut.
    sighting.isDrawn = !isFadedOut && PaintsSomething(node);
    looking.sightings.push_back(std::move(sighting));
  }
  for (const std::shared_ptr<WorldNode>& child : node.children) {
    LookAtWorldNode(*child, isFadedOut, camera, stage, looking);
  }
}

void LookAtWorld(Looking& looking) {
  const Stage& stage = Stage::Require();
  const Camera camera = World::MainCamera();
  for (const std::shared_ptr<WorldNode>& node : WorldNode::Root().children) {
    LookAtWorldNode(*node, false, camera, stage, looking);
  }
}

std::vector<Sighting> LookAtAll(const Wanted& wanted, bool isReachTold) {
  Stage& stage = Stage::Require();
  // Positions and sizes are read from here on, so pending layout has to be settled first.
  stage.ResolveLayout();
  Looking looking{.wanted = wanted, .isReachTold = isReachTold};
  LookAtWorld(looking);
  LookAtItem(stage.canvas(), {.window = QRectF({0, 0}, stage.size())}, looking);
  // A member is not moved out on return by itself; without the move the list would be copied.
  return std::move(looking.sightings);
}

}  // namespace

std::vector<Sighting> Look(const Wanted& wanted) { return LookAtAll(wanted, true); }

// Skips the search for tap targets, so isReachable is false here whether or not a tap would
// arrive.
std::vector<Sighting> Glance(const Wanted& wanted) { return LookAtAll(wanted, false); }

std::string Translate(std::string_view key) {
  return WithoutLineBreakRules(TemplateTexts::Instance().get(ToQt(key)).toStdString());
}

void Press(Vec2 point) { SendMouse(QEvent::MouseButtonPress, point); }
void MoveTo(Vec2 point) { SendMouse(QEvent::MouseMove, point); }
void Release(Vec2 point) { SendMouse(QEvent::MouseButtonRelease, point); }

void TurnWheel(Vec2 point, double notches) {
  Stage& stage = Stage::Require();
  const QPointF inWindow = stage.ToWindow(point);
  // Qt counts 120 units to a notch, so 0.5 gives 60, and a negative count turns the other way.
  const int units = static_cast<int>(std::lround(notches * static_cast<double>(QWheelEvent::DefaultDeltasPerStep)));
  QWheelEvent event(inWindow, stage.mapToGlobal(inWindow), {}, {0, units}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&stage, &event);
}

// Selects everything and erases it before typing, so the text replaces what the focused field
// held; an empty text just clears it.
void Type(std::string_view text) {
  SendKey(Qt::Key_A, Qt::ControlModifier);
  SendKey(Qt::Key_Backspace);
  Insert(text);
}

void Insert(std::string_view text) {
  // Going by code points keeps an emoji in one key event instead of splitting its surrogate pair.
  for (const char32_t character : ToQt(text).toStdU32String()) {
    character == '\n' ? SendKey(Qt::Key_Return) : SendKey(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
  }
}

void PressKey(Key key) {
  switch (key) {
    case Key::Return: return SendKey(Qt::Key_Return);
    case Key::Escape: return SendKey(Qt::Key_Escape);
    case Key::C: return SendKey(Qt::Key_C, {}, "c");
  }
}

void PressEditingKey(EditingKey key) {
  switch (key) {
    case EditingKey::Backspace: return SendKey(Qt::Key_Backspace);
    case EditingKey::Delete: return SendKey(Qt::Key_Delete);
    case EditingKey::Left: return SendKey(Qt::Key_Left);
    case EditingKey::Right: return SendKey(Qt::Key_Right);
    case EditingKey::Home: return SendKey(Qt::Key_Home);
    case EditingKey::End: return SendKey(Qt::Key_End);
  }
}

void ProcessEvents() {
  QCoreApplication::processEvents();
  // Without a running event loop, processEvents leaves deleteLater objects waiting, so their
  // deletion is sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AwaitEvents(std::chrono::milliseconds limit) {
  // Nothing is connected to the timer: its firing is itself an event, which ends the wait below if
  // no other came sooner.
  QTimer timeUp;
  timeUp.setSingleShot(true);
  timeUp.setTimerType(Qt::PreciseTimer);
  timeUp.start(limit);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Draw() { Stage::Require().Draw(); }
void DrawOnRequest(bool isOn) { Stage::Require().DrawOnRequest(isOn); }
int FramesDrawn() { return Stage::Require().framesDrawn(); }

Bitmap Shown() {
  const Stage& stage = Stage::Require();
  // Reads the window's pixels back from the screen and does not ask the stage to draw.
  return FromQt(stage.screen()->grabWindow(stage.winId()).toImage());
}

}  // namespace velmora::Automation
