// Starting and stopping the toolkit, and the frames in between.

#include <malloc.h>

#include <QAnimationDriver>
#include <QGuiApplication>

#include "base/log.h"
#include "base/scheduler.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/qt/stage.h"
#include "platform/qt/widget_node.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/world/world_node.h"

namespace velmora::Platform {
namespace {

// Runs the animations of templates, and the glide of scroll views, on our clock.
class AnimationClock : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return static_cast<qint64>((Time::RealNow() - _startedAt) * 1000); }

 protected:
  void start() override {
    _startedAt = Time::RealNow();
    QAnimationDriver::start();
  }

 private:
  double _startedAt = 0;
};

struct Toolkit {
  explicit Toolkit(Display display) : stage(display) { animationClock.install(); }

  static inline char name[] = "velmora";
  int argumentCount = 1;
  char* arguments[2] = {name, nullptr};
  QGuiApplication application{argumentCount, arguments};
  AnimationClock animationClock;
  Stage stage;
  QTimer frameTimer;
};

std::unique_ptr<Toolkit> toolkit;
int framesPerSecond = 60;

void LogToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const std::string text = message.toStdString();
  if (type == QtDebugMsg || type == QtInfoMsg) return Log(text);
  type == QtWarningMsg ? LogWarning(text) : LogError(text);
}

void DestroyEverything() {
  Scenes::UnloadAll();
  WorldNode::Root().Handle().DestroyChildren();
  WidgetNode::HandleOf(toolkit->stage.canvas()).DestroyChildren();
  Node::Sweep();
  Tween::DropAll();
  Scheduler::Shutdown();
}

}  // namespace

void Start(Display display) {
  if (display == Display::Offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Our primitives paint with the software renderer, on the main thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  QQuickWindow::setSceneGraphBackend("software");
  qInstallMessageHandler(LogToolkitMessage);
  toolkit = std::make_unique<Toolkit>(display);
  QCoreApplication::processEvents();
}

void Stop() {
  if (!toolkit) return Scheduler::Shutdown();
  DestroyEverything();
  // Flows that were unwound just now may have made objects on their way out.
  DestroyEverything();
  Pictures::ClearCache();
  // The toolkit finishes what it has queued for itself, such as stopping the timer of the animations that stopped
  // just now; left pending, it would trip the next start in the same process.
  toolkit->frameTimer.stop();
  QCoreApplication::sendPostedEvents();
  toolkit.reset();
}

bool IsHeadless() { return !toolkit || toolkit->stage.display() == Display::Offscreen; }

int Run() {
  QElapsedTimer clock;
  clock.start();
  toolkit->frameTimer.setTimerType(Qt::PreciseTimer);
  const auto connection =
      QObject::connect(&toolkit->frameTimer, &QTimer::timeout, [&, last = qint64(), movingFrames = 0]() mutable {
        const qint64 now = clock.nsecsElapsed();
        RunFrame(static_cast<double>(now - std::exchange(last, now)) / 1e9);
        // What moves from frame to frame runs at the full rate. A scene that keeps still, or whose life moves in steps,
        // as a garden at rest does, runs at half of it, which still shows each of its steps as it comes; motion that
        // starts shows in two frames in a row, and brings the full rate back.
        movingFrames = toolkit->stage.HasChangesToDraw() ? movingFrames + 1 : 0;
        const int interval = (movingFrames >= 2 ? 1000 : 2000) / framesPerSecond;
        if (toolkit->frameTimer.interval() != interval) toolkit->frameTimer.setInterval(interval);
      });
  toolkit->frameTimer.start(1000 / framesPerSecond);
  const int exitCode = QGuiApplication::exec();
  QObject::disconnect(connection);
  Raise(DeviceEvent::Quitting);
  return exitCode;
}

void Quit(int exitCode) { QCoreApplication::exit(exitCode); }

void SetTargetFrameRate(int rate) {
  if (rate <= 0) return;
  framesPerSecond = rate;
  if (toolkit) toolkit->frameTimer.setInterval(1000 / rate);
}

void RunFrame(double seconds) {
  // What input handlers destroyed between two frames must not see this one.
  Node::Sweep();
  Input::BeginFrame();
  Scheduler::Advance(seconds);
  Tween::AdvanceAll(Time::Delta(), Time::RealDelta());
  WorldNode::UpdateTriggers();
  Node::Sweep();

  if (!toolkit) return;
  // What a closed view alone used goes back to the system, a few frames after the last one has gone. Scrolling lists
  // make and delete views all the time, hence the gap.
  constexpr int64_t kFramesBetweenTrims = 10;
  static int64_t trimmedAt = 0;
  static bool isViewGone = false;
  isViewGone |= WidgetNode::TakeViewGone();
  if (isViewGone && Time::FrameCount() - trimmedAt >= kFramesBetweenTrims) {
    isViewGone = false;
    trimmedAt = Time::FrameCount();
    Pictures::TrimUnused();
    malloc_trim(0);
  }
  if (toolkit->animationClock.isRunning()) toolkit->animationClock.advance();
  if (WorldNode::TakeChanged()) toolkit->stage.RedrawWorld();
  toolkit->stage.ResolveLayout();
}

}  // namespace velmora::Platform
