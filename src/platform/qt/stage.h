// The window with the canvas in it, and the engine that makes its widgets. It exists between Platform::Start and Stop.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/scheduler.h"
#include "platform/app.h"
#include "platform/geometry.h"

namespace velmora {

class WorldViewItem;

// The singleton `Texts` of the templates.
class TemplateTexts : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString font MEMBER font NOTIFY fontChanged)
  Q_PROPERTY(int minimumSize MEMBER minimumSize NOTIFY minimumSizeChanged)

 public:
  static TemplateTexts& Instance();
  Q_INVOKABLE QString get(const QString& key) const;

  QString font = "Noto Sans";
  int minimumSize = 24;
  std::function<std::string(std::string_view)> source;

 signals:
  void fontChanged();
  void minimumSizeChanged();
};

class Stage : public QQuickWindow {
 public:
  explicit Stage(Platform::Display display);
  ~Stage() override;

  // Null outside Start and Stop.
  static Stage* Current() { return _current; }
  // Throws outside Start and Stop.
  static Stage& Require();
  // Where templates are looked for after the shipped ones, by any stage; a folder added before is added once.
  static void AddTemplateFolder(std::string folder);

  Platform::Display display() const { return _display; }
  QQuickItem* canvas() const { return _canvas; }
  // Throws when there is no such template, or it does not compile.
  QQmlComponent& Template(std::string_view name);
  // Has the template read and compiled on the loader's thread, while this one goes on.
  void CompileAhead(std::string_view name);
  // Whether none of the templates waits to be compiled ahead or is being compiled.
  bool IsCompiledAhead(const std::vector<std::string>& names) const;
  // Calls `then` once they are, from the event loop.
  void WhenCompiledAhead(std::vector<std::string> names, std::function<void()> then);

  // Makes the world's list of what to draw again after it has changed. Nobody sees an offscreen window that is drawn
  // only when asked to, so there the list waits until the window is drawn or a picture is made of it.
  void RedrawWorld();
  void CollectGarbage() { _engine->collectGarbage(); }
  void ResolveLayout();
  // Whether anything on it has changed since it was last drawn; with `isWorldCounted` false, anything but the world.
  bool HasChangesToDraw(bool isWorldCounted = true) const;
  void Draw();
  // An offscreen window is drawn only when asked to, unless it is to act as one on screen.
  void DrawOnRequest(bool isOn);
  // A picture of the window as it stands.
  QImage Grab();
  int framesDrawn() const { return _framesDrawn; }

  QPointF ToWindow(Vec2 canvasPoint) const;
  Vec2 ToCanvasPoint(QPointF windowPoint) const;
  Rect CanvasRectOf(const QQuickItem* item) const;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void RedrawStaleWorld();
  void FitCanvas();
  void CompileNextAhead();
  void FinishCompilingAhead();
  bool IsCompilingAhead(std::string_view name) const;
  void CallThoseCompiled();

  static inline Stage* _current = nullptr;
  const Platform::Display _display;
  std::unique_ptr<QQmlEngine> _engine;
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _templates;
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _templatesAhead;
  std::deque<std::string> _queuedAhead;
  QQmlComponent* _compilingAhead = nullptr;
  std::optional<BackgroundWork> _compilingWork;
  std::vector<std::pair<std::vector<std::string>, std::function<void()>>> _awaitingCompiled;
  QQuickItem* _canvas;
  WorldViewItem* _world;
  bool _isPaused = false;
  bool _drawsOnRequest = false;
  // Changed since its list was last made, in a window that waits to be drawn.
  bool _isWorldStale = false;
  int _framesDrawn = 0;
};

}  // namespace velmora
