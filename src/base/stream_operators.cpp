// An operator passes abandonment on without any code: the subscription it loses held its copy of the sink.

#include <algorithm>

#include "base/stream.h"

namespace velmora::detail {
namespace {

// Runs `produce` anew for each subscription, so the counters, hubs and buffers made in its body
// belong to one subscriber, while its captures are shared by all of them.
template <class F>
Stream Produce(F produce) {
  return Stream(NewStep([produce = std::move(produce)](const void*, const Sink& out) { produce(out); }));
}

// Subscribes for as long as `out` is active, and passes errors on to it.
template <class F>
Subscription Feed(const Stream& source, const Sink& out, F onNext, std::function<void()> onCompleted) {
  // The handler must be mutable because those of Take and Skip count down in their own captures.
  Step* step = NewStep([onNext = std::move(onNext)](const void* value, const Sink&) mutable { onNext(value); });
  return source.Subscribe(
                   step, [out](std::exception_ptr error) { out.OnError(error); }, std::move(onCompleted))
      .AddTo(out);
}

auto Emit(const Sink& out) {
  return [out](const void* value) { out.Next(value); };
}

auto Complete(const Sink& out) {
  return [out] { out.OnCompleted(); };
}

}  // namespace

Subscription Stream::Forward(const Sink& out) const {
  // An `out` that has already ended costs no subscription, so Concat does not start `next` for a
  // subscriber that has left.
  if (!out.IsActive()) return {};
  return Feed(*this, out, Emit(out), Complete(out));
}

Stream Stream::Lift(Step* onNext) const {
  // One step serves every subscription to the result, so any state inside it is shared between
  // them.
  return Produce([source = *this, step = std::shared_ptr<Step>(onNext)](const Sink& out) {
    Feed(source, out, [step, out](const void* value) { step->Run(value, out); }, Complete(out));
  });
}

Stream Stream::Flatten() const {
  return Produce([source = *this](const Sink& out) {
    // Counts the outer stream as well as the inner ones. With two inners it goes 1, 2, 3 and
    // completes `out` on the way back to 0. Without the outer's own 1, an inner that completes at
    // once would end the whole too early.
    const auto running = std::make_shared<int>(1);
    const auto completeOne = [running, out] {
      if (--*running == 0) out.OnCompleted();
    };
    const auto start = [=](const void* inner) {
      // An inner stream may have failed `out` while the outer is still emitting; later inners are
      // then not started.
      if (!out.IsActive()) return;
      ++*running;
      Feed(*static_cast<const Stream*>(inner), out, Emit(out), completeOne);
    };
    Feed(source, out, start, completeOne);
  });
}

Stream Stream::Switch() const {
  return Produce([source = *this](const Sink& out) {
    const Hub replaced;
    const auto untilReplaced = [replaced](const void* inner, const Sink& inners) {
      // Completes the previous inner stream before the new one listens to the hub. As the hub does
      // not replay, the new one is not ended by this same signal.
      replaced.Next(nullptr);
      const Stream limited = static_cast<const Stream*>(inner)->TakeUntil(replaced.AsStream(false));
      inners.Next(&limited);
    };
    source.Lift(NewStep(untilReplaced)).Flatten().Forward(out);
  });
}

Stream Stream::Take(int count) const {
  if (count <= 0) return {};
  return Produce([source = *this, count](const Sink& out) {
    const auto take = [out, left = count](const void* value) mutable {
      if (left == 0) return;
      // The count drops before the value goes out, so a value that arrives during Next sees the
      // new count. With 2 taken, a nested second value completes `out`, and the outer call, whose
      // `isLast` is false, does not do so again.
      const bool isLast = --left == 0;
      out.Next(value);
      if (isLast) out.OnCompleted();
    };
    Feed(source, out, take, Complete(out));
  });
}

Stream Stream::Skip(int count) const {
  return Produce([source = *this, count](const Sink& out) {
    const auto skip = [out, left = count](const void* value) mutable {
      if (left <= 0) return out.Next(value);
      --left;
    };
    Feed(source, out, skip, Complete(out));
  });
}

Stream Stream::TakeUntil(Stream other) const {
  return Produce([source = *this, other](const Sink& out) {
    // Subscribed first, so that if `other` emits at once, `out` has ended and Forward leaves the
    // source alone.
    Feed(other, out, [out](const void*) { out.OnCompleted(); }, {});
    // The subscription to `other` also holds `out`, so losing the source would not abandon it
    // without this call.
    source.Forward(out).WhenEnded([out] { out.Abandon(); });
  });
}

Stream Stream::Catch(Step* recover) const {
  return Produce([source = *this, recover = std::shared_ptr<Step>(recover)](const Sink& out) {
    const auto onError = [recover, out](std::exception_ptr error) {
      try {
        recover->Run(&error, out);
      } catch (...) {
        out.OnError(std::current_exception());
      }
    };
    // Not through Feed, which would pass the error straight to `out`. Nothing here ends `out`
    // after `recover` has run, so `recover` must do that or hand it to a stream that does.
    source.Subscribe(NewStep([out](const void* value, const Sink&) { out.Next(value); }), onError, Complete(out))
        .AddTo(out);
  });
}

Stream Stream::Finally(std::function<void()> action) const {
  return Produce([source = *this, action = std::move(action)](const Sink& out) {
    source.Forward(out);
    // Bound to the lifetime, not to the terminal events, so that abandonment runs the action too.
    out.lifetime().Add(action);
  });
}

Stream Stream::Concat(Stream next) const {
  return Produce(
      [source = *this, next](const Sink& out) { Feed(source, out, Emit(out), [next, out] { next.Forward(out); }); });
}

Stream Stream::FirstOrNull() const {
  return Produce([first = Take(1)](const Sink& out) {
    const auto finish = [out](const void* value) {
      out.Next(value);
      out.OnCompleted();
    };
    // WhenEnded covers both completion and abandonment without a value. It also fires after a
    // value or an error, so this relies on `out` ignoring events once it has ended.
    Feed(first, out, finish, {}).WhenEnded([finish] { finish(nullptr); });
  });
}

Stream Stream::Never() {
  // Never destroyed, because a hub's streams do not keep it open and its end would abandon the
  // subscribers.
  static const Hub& silent = *new Hub;
  return silent.AsStream(false);
}

Stream Stream::Throw(std::exception_ptr error) {
  return Produce([error](const Sink& out) { out.OnError(error); });
}

Stream Stream::Merge(std::vector<Stream> streams) {
  const auto emitEach = [streams = std::move(streams)](const Sink& out) {
    for (const Stream& stream : streams) out.Next(&stream);
    out.OnCompleted();
  };
  return Produce(emitEach).Flatten();
}

Stream Stream::WhenAll(std::vector<Stream> streams) {
  using Box = std::shared_ptr<const void>;
  return Produce([streams = std::move(streams)](const Sink& out) {
    const auto boxes = std::make_shared<std::vector<Box>>(streams.size());
    std::vector<Stream> fillers;
    for (size_t index = 0; index < streams.size(); ++index) {
      // Stores by index, so the order of arrival does not matter, and emits nothing: the merged
      // fillers only complete or fail.
      const auto fill = [=](const void* box, const Sink&) { (*boxes)[index] = *static_cast<const Box*>(box); };
      fillers.push_back(streams[index].Take(1).Lift(NewStep(fill)));
    }
    Feed(Merge(std::move(fillers)), out, Emit(out), [boxes, out] {
      // A box still null means that its stream gave no value; the result then completes empty.
      // With no streams at all, an empty vector is emitted.
      if (std::ranges::count(*boxes, Box()) == 0) out.Next(boxes.get());
      out.OnCompleted();
    });
  });
}

}  // namespace velmora::detail
