/*
 * Runs the app's window: a canvas of fixed size is scaled into it, with the world at the back and
 * items made from QML templates in front. Templates are compiled on first use, or ahead of time
 * one after another, and callers can wait for a set of them through the event loop. Mouse, wheel
 * and key events are turned into canvas positions and passed to Input or Platform, mostly before
 * or instead of Qt's own handling. An offscreen window ignores Qt's update requests unless it
 * draws on request, so changes to its world are only noted until a frame is asked for. One stage
 * is current at a time, and Stage::Require throws without it.
 */
#include "platform/qt/stage.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickImageProvider>
#include <QScreen>
#include <optional>

#include "base/line_breaks.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/input.h"
#include "platform/qt/conversions.h"
#include "platform/qt/painted_items.h"
#include "platform/qt/picture_source.h"
#include "platform/qt/touch_items.h"

namespace velmora {
namespace {

constexpr QSize kWindowSize(540, 960);
constexpr qreal kShareOfScreen = 0.92;
// Qt gives wheel turns in eighths of a degree, so 120 is the usual notch of 15 degrees. Finer
// wheels send less at a time, which yields fractions of a notch.
constexpr qreal kWheelUnitsPerNotch = 120;
constexpr qreal kScrollPerNotch = 160;
constexpr qreal kPinchPerNotch = 14;

// Serves the sprites of rich text.
class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider() : QQuickImageProvider(Image) {}

  // The address is what follows the provider's name in an image URL. The size that the QML side
  // asks for is ignored: each sprite is rastered at 64 by 64 and scaled by whoever shows it. An
  // address that does not exist gives a null image, which Qt treats as a failed load.
  QImage requestImage(const QString& address, QSize* size, const QSize&) override {
    constexpr QSize kSpritePixels(64, 64);
    *size = kSpritePixels;
    const PictureSource* source = PictureSource::Require(address.toStdString());
    return source ? source->Raster(kSpritePixels) : QImage();
  }
};

void RegisterPrimitives() {
  constexpr const char* kModule = "Velmora.Platform";
  qmlRegisterType<PanelItem>(kModule, 1, 0, "Panel");
  qmlRegisterType<PictureItem>(kModule, 1, 0, "Picture");
  qmlRegisterType<SpriteViewItem>(kModule, 1, 0, "SpriteView");
  qmlRegisterType<TapAreaItem>(kModule, 1, 0, "TapArea");
  qmlRegisterType<ToggleAreaItem>(kModule, 1, 0, "ToggleArea");
  qmlRegisterType<SliderAreaItem>(kModule, 1, 0, "SliderArea");
  qmlRegisterType<DragAreaItem>(kModule, 1, 0, "DragArea");
  // The texts are a static object, so the engine is told that C++ owns them. Otherwise it would
  // take a singleton returned from here as its own and delete it along with itself.
  qmlRegisterSingletonType<TemplateTexts>(kModule, 1, 0, "Texts", [](QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&TemplateTexts::Instance(), QQmlEngine::CppOwnership);
    return &TemplateTexts::Instance();
  });
}

QString TemplateFolder() { return QDir::cleanPath(ToQt(Platform::ContentFolder() + "/templates")); }

// Shared by all stages and kept when one is destroyed. The order matters: the folder added first
// wins when several hold the same template.
std::vector<QString> addedTemplateFolders;

// In the shipped folder, else in the first added one that holds it; one that none holds is named as a shipped one.
QUrl TemplateFile(std::string_view name) {
  const QString file = "/" + ToQt(name) + ".qml";
  if (!QFileInfo::exists(TemplateFolder() + file)) {
    for (const QString& folder : addedTemplateFolders) {
      if (QFileInfo::exists(folder + file)) return QUrl::fromLocalFile(folder + file);
    }
  }
  return QUrl::fromLocalFile(TemplateFolder() + file);
}

// The toolkit's own wheel scrolling crawls on a canvas of this size.
void ScrollByWheel(QQuickItem* target, qreal distance) {
  // Climbs from the item under the pointer to the nearest interactive flickable with something to
  // scroll, so a list that fits its frame passes the wheel on to the one around it. Vertical room
  // is preferred to horizontal.
  for (QQuickItem* item = target; item; item = item->parentItem()) {
    if (!item->inherits("QQuickFlickable") || !item->property("interactive").toBool()) continue;
    const qreal rangeY = item->property("contentHeight").toReal() - item->height();
    const qreal range = rangeY > 0 ? rangeY : item->property("contentWidth").toReal() - item->width();
    if (range <= 0) continue;
    const char* axis = rangeY > 0 ? "contentY" : "contentX";
    // Clamped, as setting the property directly bypasses the flickable's own bounds. With content
    // 1500 high in a frame of 900 the range is 600: from 100, a distance of -160 leads to 260, and
    // one of 160 stops at 0.
    item->setProperty(axis, std::clamp(item->property(axis).toReal() - distance, 0.0, range));
    return;
  }
}

}  // namespace

TemplateTexts& TemplateTexts::Instance() {
  static TemplateTexts texts;
  return texts;
}

// Without a source the key itself is shown. Line break rules are applied at each lookup, so the
// source supplies plain text.
QString TemplateTexts::get(const QString& key) const {
  return source ? ToQt(WithLineBreakRules(source(key.toStdString()))) : key;
}

Stage::Stage(Platform::Display display)
    : _display(display),
      _engine(std::make_unique<QQmlEngine>()),
      _canvas(new QQuickItem(contentItem())),
      _world(new WorldViewItem(_canvas)) {
  // QML types are registered for the whole process, not per engine, so a later stage must not
  // register them again.
  static std::once_flag registration;
  std::call_once(registration, RegisterPrimitives);
  _current = this;

  _engine->addImportPath(TemplateFolder());
  // The engine takes ownership of the provider.
  _engine->addImageProvider("picture", new PictureProvider);
  _engine->setOutputWarningsToStandardError(false);
  connect(_engine.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) LogError("QML: " + warning.toString().toStdString());
  });

  _canvas->setSize({kCanvasSize.x, kCanvasSize.y});
  // FitCanvas positions the canvas by its top left corner. With the default origin, the centre,
  // scaling would move that corner away from the computed margin.
  _canvas->setTransformOrigin(QQuickItem::TopLeft);
  _canvas->setClip(true);
  _world->setSize(_canvas->size());
  // Keeps the world behind everything else on the canvas, whatever is added later.
  _world->setZ(std::numeric_limits<int>::min());

  // Emitted by the thread that renders, which need not be the GUI thread; with no receiver given,
  // the count is raised right there.
  connect(this, &QQuickWindow::afterRendering, [this] { ++_framesDrawn; });
  setTitle("Velmora");
  setColor(QColor(0x3d, 0x2c, 0x22));
  setMinimumSize(kWindowSize / 2);
  // Only the height decides whether the full size fits. A screen with 1920 by 1000 available
  // leaves room for 1766 by 920, which is less than 960 high, so the window becomes 517 by 920.
  const QSize room = screen()->availableSize() * kShareOfScreen;
  const bool fits = display == Platform::Display::Offscreen || room.height() >= kWindowSize.height();
  resize(fits ? kWindowSize : kWindowSize.scaled(room, Qt::KeepAspectRatio));
  FitCanvas();
  show();
  requestActivate();
}

Stage::~Stage() {
  // The order matters: the canvas goes first, with the items on it, while the templates and engine
  // behind them still live. Components must go before the engine, and the raw pointer to the one
  // being compiled is cleared before its owner, _templatesAhead, is emptied. Callbacks still
  // waiting are dropped without a call.
  delete _canvas;
  _templates.clear();
  _compilingAhead = nullptr;
  _compilingWork.reset();
  _awaitingCompiled.clear();
  _templatesAhead.clear();
  _engine.reset();
  _current = nullptr;
}

void Stage::AddTemplateFolder(std::string folder) {
  // Cleaned first, so that "mods/" and "mods" count as one folder.
  const QString added = QDir::cleanPath(ToQt(folder));
  if (std::ranges::find(addedTemplateFolders, added) == addedTemplateFolders.end())
    addedTemplateFolders.push_back(added);
}

Stage& Stage::Require() {
  if (!_current) throw std::logic_error("The platform has not been started.");
  return *_current;
}

// The reference stays good for as long as the stage keeps its templates. A template that fails to
// compile is not stored, so the next call tries again and throws again.
QQmlComponent& Stage::Template(std::string_view name) {
  if (const auto found = _templates.find(name); found != _templates.end()) return *found->second;
  // Waits for what the loader's thread has yet to do of a template begun ahead, or does all of it.
  auto component = std::make_unique<QQmlComponent>(_engine.get(), TemplateFile(name), QQmlComponent::PreferSynchronous);
  // The bookkeeping comes before the check for errors, so that a broken template does not keep
  // callers waiting for it. The component made ahead is released only now that the new one holds
  // what was compiled.
  std::erase(_queuedAhead, name);
  if (const auto ahead = _templatesAhead.find(name); ahead != _templatesAhead.end()) {
    // Must come before the erase, as it disconnects from the component. The loader may already
    // have reported the end while the constructor above waited, in which case the pointers no
    // longer match.
    if (ahead->second.get() == _compilingAhead) FinishCompilingAhead();
    _templatesAhead.erase(ahead);
  }
  CallThoseCompiled();
  if (!component->isReady()) {
    // A template the app does not hold is a missing built-in resource, and is told of as each of them is.
    if (!QFileInfo::exists(component->url().toLocalFile()))
      LogWarning("Fail LoadAsset<T> Path : " + ToLower(Replace(name, "\\", "/")));
    throw std::runtime_error(component->errorString().trimmed().toStdString());
  }
  return *_templates.emplace(name, std::move(component)).first->second;
}

void Stage::CompileAhead(std::string_view name) {
  // A template in use, compiled ahead or still queued is not asked for twice.
  if (_templates.contains(name) || _templatesAhead.contains(name) ||
      std::ranges::find(_queuedAhead, name) != _queuedAhead.end()) {
    return;
  }
  _queuedAhead.emplace_back(name);
  CompileNextAhead();
}

// One at a time, in the order asked for, so that a template that is needed soon never waits behind those of a scene
// that comes later. The loader's thread counts as work in the background while it compiles.
void Stage::CompileNextAhead() {
  while (!_compilingAhead && !_queuedAhead.empty()) {
    std::string name = std::move(_queuedAhead.front());
    _queuedAhead.pop_front();
    // Held until the template's first use, so that what the thread made is not let go of before then.
    auto component = std::make_unique<QQmlComponent>(_engine.get(), TemplateFile(name), QQmlComponent::Asynchronous);
    // One that is ready or has failed at once is simply stored, and the loop goes on to the next
    // name. One still loading sets _compilingAhead, which ends the loop until its status changes.
    // A failure stays unreported until Template is called for it.
    if (component->isLoading()) {
      _compilingAhead = component.get();
      _compilingWork.emplace();
      connect(_compilingAhead, &QQmlComponent::statusChanged, this, [this](QQmlComponent::Status status) {
        if (status != QQmlComponent::Loading) FinishCompilingAhead();
      });
    }
    _templatesAhead.emplace(std::move(name), std::move(component));
  }
  CallThoseCompiled();
}

void Stage::FinishCompilingAhead() {
  // Needs a component being compiled. Disconnecting keeps a later change of status from finishing
  // it a second time.
  std::exchange(_compilingAhead, nullptr)->disconnect(this);
  _compilingWork.reset();
  // Outside the loader's own notice, which may come while a template is being made.
  QMetaObject::invokeMethod(this, &Stage::CompileNextAhead, Qt::QueuedConnection);
}

// A name that was never asked for, or whose compiling failed, gives false, so waiting for it does
// not block.
bool Stage::IsCompilingAhead(std::string_view name) const {
  if (std::ranges::find(_queuedAhead, name) != _queuedAhead.end()) return true;
  const auto ahead = _templatesAhead.find(name);
  return ahead != _templatesAhead.end() && ahead->second.get() == _compilingAhead;
}

bool Stage::IsCompiledAhead(const std::vector<std::string>& names) const {
  return std::ranges::none_of(names, [this](const std::string& name) { return IsCompilingAhead(name); });
}

// The callback always comes through the event loop, even if the names are ready already or the
// list is empty.
void Stage::WhenCompiledAhead(std::vector<std::string> names, std::function<void()> then) {
  _awaitingCompiled.emplace_back(std::move(names), std::move(then));
  CallThoseCompiled();
}

void Stage::CallThoseCompiled() {
  for (size_t index = 0; index < _awaitingCompiled.size();) {
    if (!IsCompiledAhead(_awaitingCompiled[index].first)) {
      ++index;
      continue;
    }
    // Never in the middle of whatever asked for a template.
    QMetaObject::invokeMethod(this, std::move(_awaitingCompiled[index].second), Qt::QueuedConnection);
    // The index stays, since the next entry has moved into this place.
    _awaitingCompiled.erase(_awaitingCompiled.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void Stage::RedrawWorld() {
  if (_display == Platform::Display::Offscreen && !_drawsOnRequest) {
    // However many changes come before the next frame, they cost a single refresh.
    _isWorldStale = true;
    return;
  }
  _world->Refresh();
}

void Stage::RedrawStaleWorld() {
  if (std::exchange(_isWorldStale, false)) _world->Refresh();
}

void Stage::DrawOnRequest(bool isOn) {
  _drawsOnRequest = isOn;
  if (isOn) RedrawStaleWorld();
}

QImage Stage::Grab() {
  RedrawStaleWorld();
  return grabWindow();
}

// Runs the layout work that Qt would otherwise leave until the next frame, so that positions can
// be read at once.
void Stage::ResolveLayout() { QQuickWindowPrivate::get(this)->polishItems(); }

bool Stage::HasChangesToDraw(bool isWorldCounted) const {
  QQuickItem* dirty = QQuickWindowPrivate::get(this)->dirtyItemList;
  // A stale world has not been refreshed yet, so it may be missing from Qt's list of dirty items
  // and is checked by its own flag.
  if (isWorldCounted) return _isWorldStale || dirty != nullptr;
  for (; dirty; dirty = QQuickItemPrivate::get(dirty)->nextDirtyItem) {
    if (dirty != _world) return true;
  }
  return false;
}

void Stage::Draw() {
  RedrawStaleWorld();
  QEvent request(QEvent::UpdateRequest);
  // Goes straight to the base class, since Stage::event would swallow this request for an
  // offscreen window.
  QQuickWindow::event(&request);
}

QPointF Stage::ToWindow(Vec2 canvasPoint) const { return _canvas->mapToScene(FromCanvas(canvasPoint)); }
Vec2 Stage::ToCanvasPoint(QPointF windowPoint) const { return ToCanvas(_canvas->mapFromScene(windowPoint)); }

Rect Stage::CanvasRectOf(const QQuickItem* item) const {
  // Mapped into the canvas's own units, so the result does not depend on the window's size. The
  // rect starts from the item's bottom left corner.
  const QRectF area = item->mapRectToItem(_canvas, QRectF({0, 0}, item->size()));
  const Vec2 corner = ToCanvas(area.bottomLeft());
  const Vec2 size = ToVec2(area.width(), area.height());
  return {corner.x, corner.y, size.x, size.y};
}

void Stage::FitCanvas() {
  // The smaller ratio keeps the whole canvas visible. Space left over on the other axis is split
  // evenly, with the position rounded down to whole units.
  const qreal scale = std::min(width() / _canvas->width(), height() / _canvas->height());
  const QSizeF margin = (QSizeF(size()) - _canvas->size() * scale) / 2;
  _canvas->setScale(scale);
  _canvas->setPosition({std::floor(margin.width()), std::floor(margin.height())});
}

bool Stage::event(QEvent* event) {
  // Nobody sees an offscreen window, so it is drawn only when asked to.
  const bool isOffscreen = _display == Platform::Display::Offscreen;
  if (event->type() == QEvent::UpdateRequest && isOffscreen && !_drawsOnRequest) return true;
  if (event->type() == QEvent::FocusOut) Platform::Raise(Platform::DeviceEvent::FocusLost);
  if (event->type() == QEvent::FocusIn) Platform::Raise(Platform::DeviceEvent::FocusGained);
  return QQuickWindow::event(event);
}

void Stage::resizeEvent(QResizeEvent* event) {
  QQuickWindow::resizeEvent(event);
  FitCanvas();
}

void Stage::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QQuickItem* target = TapTargetAt(_canvas, event->position());
  // A tap anywhere else ends the editing of a field.
  if (QQuickItem* field = activeFocusItem(); field && field != target && field != contentItem()) field->setFocus(false);
  Input::ReportTouch({.position = ToCanvasPoint(event->position()), .isOverUi = target != nullptr});
  QQuickWindow::mousePressEvent(event);
}

void Stage::mouseMoveEvent(QMouseEvent* event) {
  // A move has no button of its own, so the held ones are tested; press and release name the
  // button that changed.
  if (!event->buttons().testFlag(Qt::LeftButton)) return;
  Input::ReportTouch({.position = ToCanvasPoint(event->position()), .phase = TouchPhase::Moved});
  QQuickWindow::mouseMoveEvent(event);
}

void Stage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Input::ReportTouch({.position = ToCanvasPoint(event->position()), .phase = TouchPhase::Ended});
  QQuickWindow::mouseReleaseEvent(event);
}

void Stage::wheelEvent(QWheelEvent* event) {
  // Both axes are added, so a sideways wheel counts too. A delta of -240 is -2 notches: over a tap
  // target that scrolls 320 onwards, elsewhere it reports a pinch of -28. Over a target with
  // nothing to scroll, the wheel does nothing.
  const qreal notches = (event->angleDelta().x() + event->angleDelta().y()) / kWheelUnitsPerNotch;
  QQuickItem* target = TapTargetAt(_canvas, event->position());
  if (target) return ScrollByWheel(target, notches * kScrollPerNotch);
  Input::ReportPinch(ToCanvasPoint(event->position()), static_cast<float>(notches * kPinchPerNotch));
}

namespace {

// The desktop's key symbol for the right shift key; the left one and any other report count as left.
constexpr quint32 kRightShiftSymbol = 0xffe2;

std::optional<HeldKey> HeldKeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Up: return HeldKey::Up;
    case Qt::Key_Down: return HeldKey::Down;
    case Qt::Key_Left: return HeldKey::Left;
    case Qt::Key_Right: return HeldKey::Right;
    case Qt::Key_Shift: return event.nativeVirtualKey() == kRightShiftSymbol ? HeldKey::RightShift : HeldKey::LeftShift;
    default: return std::nullopt;
  }
}

}  // namespace

void Stage::keyPressEvent(QKeyEvent* event) {
  using Platform::DeviceEvent;
  // While a text field has the focus, keys belong to it. Repeats go to Qt as well, so holding a
  // key down reports it once.
  const bool isEditing = activeFocusItem() && activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
  if (isEditing || event->isAutoRepeat()) return QQuickWindow::keyPressEvent(event);
  if (const std::optional<HeldKey> held = HeldKeyOf(*event)) return Input::ReportHeld(*held, true);
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Input::ReportKey(Key::Return);
    case Qt::Key_Escape: return Input::ReportKey(Key::Escape);
    case Qt::Key_C:
      // With Control, Alt or Meta the key is dropped, so a copy shortcut does not count as a plain
      // C; Shift makes no difference.
      if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) Input::ReportKey(Key::C);
      return;
    case Qt::Key_F5: return Platform::Raise((_isPaused = !_isPaused) ? DeviceEvent::Pause : DeviceEvent::Resume);
    case Qt::Key_F6: return Platform::Raise(DeviceEvent::Shake);
    case Qt::Key_F7: return Platform::Raise(DeviceEvent::LowMemory);
    case Qt::Key_F8: return Platform::RaiseDeepLink(QGuiApplication::clipboard()->text().toStdString());
  }
}

// Releases count even while a field has the keyboard, so that no key stays held.
void Stage::keyReleaseEvent(QKeyEvent* event) {
  // Some desktops send a release with each repeat, which would make a held key seem to flicker if
  // it were counted.
  if (const std::optional<HeldKey> held = HeldKeyOf(*event); held && !event->isAutoRepeat()) {
    Input::ReportHeld(*held, false);
  }
  QQuickWindow::keyReleaseEvent(event);
}

void Stage::focusOutEvent(QFocusEvent* event) {
  // The release of a key goes to whichever window has the focus by then, so a key held now would
  // otherwise stay held.
  Input::ReleaseHeldKeys();
  QQuickWindow::focusOutEvent(event);
}

}  // namespace velmora
