// Starting and stopping the toolkit, and the frames in between.

#include <malloc.h>

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QGuiApplication>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "base/scheduler.h"
#include "base/unhandled_error.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/motion.h"
#include "platform/net/http.h"
#include "platform/qt/stage.h"
#include "platform/qt/widget_node.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/world/world_node.h"

namespace velmora::Platform {
namespace {

// What a trim does next, in order: what was painted and parsed, the scripts' garbage, the memory that went back to the
// heap.
enum class TrimPart { None, Pictures, Scripts, Memory };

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
  // The TLS library loads while the window is made.
  struct TlsAhead {
    TlsAhead() { Http::PrepareAhead(); }
  } tlsAhead;
  AnimationClock animationClock;
  Stage stage;
  QTimer frameTimer;
};

// Tells the frame loop of the input that reaches the window, so that the frame that answers it comes at once.
class InputWatch : public QObject {
 public:
  explicit InputWatch(std::function<void()> onInput) : _onInput(std::move(onInput)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::InputMethod: _onInput(); break;
      default: break;
    }
    return false;
  }

 private:
  std::function<void()> _onInput;
};

std::unique_ptr<Toolkit> toolkit;
int framesPerSecond = 60;
bool hasMotion = false;
// The last frame changed the world only as its life at rest does, which a frame between its steps draws as well but
// does not count as motion.
bool isWorldChangedAtRest = false;

int64_t RestingStep() { return static_cast<int64_t>(std::floor(Time::Now() * kRestingStepsPerSecond)); }

// Of real time, until the frame in which the next step falls; a millisecond late rather than early.
int MillisecondsToNextStep() {
  const double scale = Time::Scale();
  if (scale <= 0) return 1000 / kRestingStepsPerSecond;
  const double next = static_cast<double>(RestingStep() + 1) / kRestingStepsPerSecond;
  return std::max(1, static_cast<int>(std::ceil((next - Time::Now()) / scale * 1000)) + 1);
}

void LogToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const std::string text = message.toStdString();
  if (type == QtDebugMsg || type == QtInfoMsg) return Log(text);
  type == QtWarningMsg ? LogWarning(text) : ReportLibraryError(text);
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
  // Each background job runs on a thread of its own, and the allocator gives each thread that runs beside others an
  // arena of its own, which keeps its pages: after a quarter of an hour of play, 15 arenas held 44 MB. Four arenas are
  // shared by all. With two, the threads that work at once as the app starts (the loader compiling the title, the
  // fonts, the certificates, the connections) queued for their locks, and the title came some 8 ms later; in a long
  // play, four hold about 12 MB more than two did.
  mallopt(M_ARENA_MAX, 4);
  if (display == Display::Offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Our primitives paint with the software renderer, on the main thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  QQuickWindow::setSceneGraphBackend("software");
  qInstallMessageHandler(LogToolkitMessage);
  toolkit = std::make_unique<Toolkit>(display);
  // A wait for events between frames, as automation's, ends as soon as a thread has posted its result.
  SetPostedNotice([dispatcher = QCoreApplication::eventDispatcher()] { dispatcher->wakeUp(); });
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
  Http::LetGo();
  QCoreApplication::sendPostedEvents();
  SetPostedNotice({});
  toolkit.reset();
}

bool IsHeadless() { return !toolkit || toolkit->stage.display() == Display::Offscreen; }

int Run() {
  QElapsedTimer clock;
  clock.start();
  toolkit->frameTimer.setTimerType(Qt::PreciseTimer);
  const auto fullInterval = [] { return 1000 / framesPerSecond; };
  // Input wakes a loop at rest at once, rather than at the next step.
  InputWatch inputWatch([&] {
    hasMotion = true;
    if (toolkit->frameTimer.interval() > fullInterval()) toolkit->frameTimer.start(0);
  });
  toolkit->stage.installEventFilter(&inputWatch);
  const auto connection = QObject::connect(
      &toolkit->frameTimer, &QTimer::timeout, [&, last = qint64(), step = RestingStep(), restingFrames = 0]() mutable {
        const qint64 now = clock.nsecsElapsed();
        RunFrame(static_cast<double>(now - std::exchange(last, now)) / 1e9);
        // What moves from frame to frame runs at the full rate: what says so, and any change to the screen in a frame
        // in which no step of the life at rest fell. A scene that keeps still, or whose life moves only in those
        // steps, as a garden at rest does, has a frame only when the next step falls due, and its timers wait for that
        // frame, a twelfth of a second at most. While a request or other work is on its way, frames come at the
        // full rate, so that its answer is taken up at once: a start makes many requests, one after another.
        const bool isStep = std::exchange(step, RestingStep()) != step;
        const bool isMoving = std::exchange(hasMotion, false) || toolkit->animationClock.isRunning() ||
                              (!isStep && toolkit->stage.HasChangesToDraw(!isWorldChangedAtRest));
        restingFrames = isMoving ? 0 : restingFrames + 1;
        // At the full rate the timer keeps its beat; at rest each frame sets the time of the next.
        const bool isAwaiting = Scheduler::HasBackgroundWork();
        const int interval = restingFrames < 2 || isAwaiting ? fullInterval() : MillisecondsToNextStep();
        if (interval != fullInterval() || toolkit->frameTimer.interval() != interval) {
          toolkit->frameTimer.start(interval);
        }
      });
  // The first frame comes at once: the start has set up what it shows first.
  toolkit->frameTimer.start(0);
  const int exitCode = QGuiApplication::exec();
  QObject::disconnect(connection);
  toolkit->stage.removeEventFilter(&inputWatch);
  Raise(DeviceEvent::Quitting);
  return exitCode;
}

void Quit(int exitCode) { QCoreApplication::exit(exitCode); }

void SetTargetFrameRate(int rate) {
  if (rate <= 0) return;
  framesPerSecond = rate;
  if (toolkit) toolkit->frameTimer.setInterval(1000 / rate);
}

void NoteMotion() { hasMotion = true; }

void RunFrame(double seconds) {
  // What input handlers destroyed between two frames must not see this one.
  Node::Sweep();
  Input::BeginFrame();
  Scheduler::Advance(seconds);
  Tween::AdvanceAll(Time::Delta(), Time::RealDelta());
  WorldNode::UpdateTriggers();
  Node::Sweep();

  if (!toolkit) return;
  // What a closed view alone used goes back to the system, its scripts' garbage too, and so does what went into a
  // bitmap once it is due. A trim runs at most once in so many frames: scrolling lists make and delete views all the
  // time. Its three parts take a frame each, from the one after it fell due: the frame in which a view goes often
  // builds the next, as a toast does, and together the parts cost as much as a whole frame.
  constexpr int64_t kFramesBetweenTrims = 10;
  static int64_t trimmedAt = 0;
  static bool isTrimDue = false;
  static TrimPart nextTrimPart = TrimPart::None;
  isTrimDue |= WidgetNode::TakeViewGone();
  isTrimDue |= Pictures::TakeTrimDue();
  switch (std::exchange(nextTrimPart, TrimPart::None)) {
    case TrimPart::Pictures:
      Pictures::TrimUnused();
      nextTrimPart = TrimPart::Scripts;
      break;
    case TrimPart::Scripts:
      toolkit->stage.CollectGarbage();
      nextTrimPart = TrimPart::Memory;
      break;
    case TrimPart::Memory: malloc_trim(0); break;
    case TrimPart::None:
      if (isTrimDue && Time::FrameCount() - trimmedAt >= kFramesBetweenTrims) {
        isTrimDue = false;
        trimmedAt = Time::FrameCount();
        nextTrimPart = TrimPart::Pictures;
      }
      break;
  }
  if (toolkit->animationClock.isRunning()) toolkit->animationClock.advance();
  const bool isWorldMoved = WorldNode::TakeMoved();
  isWorldChangedAtRest = WorldNode::TakeChanged() && !isWorldMoved;
  if (isWorldChangedAtRest || isWorldMoved) toolkit->stage.RedrawWorld();
  toolkit->stage.ResolveLayout();
}

}  // namespace velmora::Platform
