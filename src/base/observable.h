// Observable<T>: a cold stream that can be subscribed to, awaited, and returned from a coroutine (a "flow").
//
// - A flow starts when it is subscribed to or awaited, and only once; `Flow().Subscribe();` fires and forgets.
// - `co_await stream` gives the first value or throws the stream's error. If the stream completes empty or is
//   abandoned, or the flow is disposed, the flow is unwound: destructors run, the rest does not, and the same then
//   happens to the flow that awaits it. `co_await Observable<Unit>::Empty();` is how a flow gives up.
// - A member flow of a class that derives from std::enable_shared_from_this keeps its object alive.
// - An error that nobody handles is logged and ends only that subscription.
//
// Callbacks may take the value or no argument. Everything here belongs to the main thread.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "base/stream.h"

namespace velmora {

struct Unit {
  bool operator==(const Unit&) const = default;
};

template <class T>
class Observable;

// The what() of an error.
std::string ErrorMessage(const std::exception_ptr& error);

namespace detail {

template <class T, class F>
decltype(auto) Call(F& function, const void* value) {
  if constexpr (requires(const T& typed) { function(typed); }) {
    return function(*static_cast<const T*>(value));
  } else {
    return function();
  }
}

template <class T, class F>
using ResultOf = std::remove_cvref_t<decltype(Call<T>(std::declval<F&>(), nullptr))>;

template <class T>
inline constexpr bool kIsObservable = false;
template <class T>
inline constexpr bool kIsObservable<Observable<T>> = true;

template <class T>
class Promise;
template <class T>
class Awaiter;

}  // namespace detail

// What a producer emits to. Copyable; dropping every copy without a terminal event abandons the subscription.
template <class T>
class Observer : public detail::Sink {
 public:
  Observer() = default;
  explicit Observer(const Sink& sink) : Sink(sink) {}

  void OnNext(const T& value) const { Next(&value); }
  // Emits a last value and completes.
  void Finish(const T& value = {}) const {
    const Sink self = *this;
    self.Next(&value);
    self.OnCompleted();
  }
};

template <class T>
class [[nodiscard]] Observable {
 public:
  using Value = T;
  using promise_type = detail::Promise<T>;

  Observable() = default;  // completes empty
  explicit Observable(detail::Stream stream) : _stream(static_cast<detail::Stream&&>(stream)) {}

  // Calls `produce(Observer<T>)` for each subscription. Clean-ups go to the observer's lifetime().
  template <class F>
  static Observable Create(F produce) {
    return FromStep(
        [produce = std::move(produce)](const void*, const Sink& out) mutable { produce(Observer<T>(out)); });
  }
  // Calls `make()` for each subscription, which also makes a flow repeatable.
  template <class F>
  static Observable Defer(F make) {
    return FromStep([make = std::move(make)](const void*, const Sink& out) mutable { make().stream().Forward(out); });
  }
  static Observable Return(T value = {}) {
    return FromStep([value = std::move(value)](const void*, const Sink& out) {
      out.Next(&value);
      out.OnCompleted();
    });
  }
  static Observable Empty() { return {}; }
  static Observable Never() { return Observable(Stream::Never()); }
  static Observable Throw(std::exception_ptr error) { return Observable(Stream::Throw(error)); }
  template <class Error>
  static Observable Throw(Error error) {
    return Throw(std::make_exception_ptr(error));
  }

  Subscription Subscribe() const { return _stream.Subscribe(nullptr, {}, {}); }
  // A flow that `onNext` returns is started and left to run: `clicks.Subscribe([this] { return Buy(); })`.
  template <class F>
  Subscription Subscribe(F onNext, ErrorHandler onError = {}, std::function<void()> onCompleted = {}) const {
    detail::Step* step = detail::NewStep([onNext = static_cast<F&&>(onNext)](const void* value, const Sink&) mutable {
      if constexpr (detail::kIsObservable<detail::ResultOf<T, F>>) {
        detail::Call<T>(onNext, value).Subscribe();
      } else {
        detail::Call<T>(onNext, value);
      }
    });
    return _stream.Subscribe(step, std::move(onError), std::move(onCompleted));
  }
  // Passes every event on to `observer`, for as long as it is active.
  Subscription Forward(const Observer<T>& observer) const { return _stream.Forward(observer); }

  detail::Awaiter<T> operator co_await() const& { return detail::Awaiter<T>(Stream(_stream)); }
  detail::Awaiter<T> operator co_await() && { return detail::Awaiter<T>(static_cast<Stream&&>(_stream)); }

  template <class F>
  auto Select(F map) const {
    using Result = detail::ResultOf<T, F>;
    return Lift<Result>([map = std::move(map)](const void* value, const Sink& out) mutable {
      const Result& result = detail::Call<T>(map, value);
      out.Next(&result);
    });
  }
  template <class F>
  Observable Where(F accept) const {
    return Lift<T>([accept = std::move(accept)](const void* value, const Sink& out) mutable {
      if (detail::Call<T>(accept, value)) out.Next(value);
    });
  }
  template <class F>
  Observable Do(F action) const {
    return Lift<T>([action = std::move(action)](const void* value, const Sink& out) mutable {
      detail::Call<T>(action, value);
      out.Next(value);
    });
  }
  // Merges the observables that `map` returns.
  template <class F>
  auto SelectMany(F map) const {
    return detail::ResultOf<T, F>(SelectStreams(std::move(map)).Flatten());
  }
  // Follows only the latest of the observables that `map` returns.
  template <class F>
  auto SelectLatest(F map) const {
    return detail::ResultOf<T, F>(SelectStreams(std::move(map)).Switch());
  }
  Observable<Unit> AsUnit() const {
    return Select([] { return Unit{}; });
  }
  Observable DistinctUntilChanged() const {
    return Defer([source = *this] {
      return source.Where([last = std::optional<T>()](const T& value) mutable {
        if (last && *last == value) return false;
        last = value;
        return true;
      });
    });
  }
  Observable Take(int count) const { return Observable(_stream.Take(count)); }
  Observable First() const { return Take(1); }
  Observable Skip(int count) const { return Observable(_stream.Skip(count)); }
  // Completes when `other` emits.
  template <class U>
  Observable TakeUntil(const Observable<U>& other) const {
    return Observable(_stream.TakeUntil(other.stream()));
  }
  Observable Concat(const Observable& next) const { return Observable(_stream.Concat(next._stream)); }
  Observable StartWith(T value) const { return Return(std::move(value)).Concat(*this); }
  // Goes on with the Observable<T> that `recover(std::exception_ptr)` returns.
  template <class F>
  Observable Catch(F recover) const {
    return Observable(
        _stream.Catch(detail::NewStep([recover = std::move(recover)](const void* error, const Sink& out) mutable {
          const Observable next = detail::Call<std::exception_ptr>(recover, error);
          next._stream.Forward(out);
        })));
  }
  // Runs `action` however the subscription ends: completed, failed, disposed or abandoned.
  Observable Finally(std::function<void()> action) const { return Observable(_stream.Finally(std::move(action))); }
  // The first value, or nothing if the stream ends without one: for a flow that must go on either way.
  auto Maybe() const {
    return Observable(_stream.FirstOrNull()).template Lift<std::optional<T>>([](const void* value, const Sink& out) {
      const std::optional<T> result = value ? std::optional<T>(*static_cast<const T*>(value)) : std::nullopt;
      out.Next(&result);
    });
  }

  const detail::Stream& stream() const { return _stream; }

 private:
  using Sink = detail::Sink;
  using Stream = detail::Stream;

  template <class F>
  static Observable FromStep(F step) {
    return Observable(Stream(detail::NewStep(static_cast<F&&>(step))));
  }
  template <class Result, class F>
  Observable<Result> Lift(F step) const {
    return Observable<Result>(_stream.Lift(detail::NewStep(static_cast<F&&>(step))));
  }
  template <class F>
  Stream SelectStreams(F map) const {
    return _stream.Lift(detail::NewStep([map = std::move(map)](const void* value, const Sink& out) mutable {
      out.Next(&detail::Call<T>(map, value).stream());
    }));
  }

  Stream _stream;
};

// A hot source. Copies share it; when the last copy goes, its subscribers are abandoned.
template <class T>
class Subject : private detail::Hub {
 public:
  void OnNext(const T& value = {}) const { Next(&value); }
  using Hub::Detach;
  using Hub::HasObservers;
  using Hub::OnCompleted;
  using Hub::OnError;

  Observable<T> AsObservable() const { return Observable<T>(AsStream(false)); }
};

// A value that can be watched. Copies share it.
template <class T>
class Property : private detail::Hub {
 public:
  Property() : Property(T{}) {}
  explicit Property(T value) { SetAndNotify(std::move(value)); }

  // The reference holds until the next change.
  const T& Get() const { return *static_cast<const T*>(stored()); }
  // Emits only if the value differs, where T can be compared.
  void Set(T value) const {
    if constexpr (requires { value == value; }) {
      if (value == Get()) return;
    }
    SetAndNotify(std::move(value));
  }
  void SetAndNotify(T value) const { Store(std::make_shared<T>(std::move(value))); }
  using Hub::Detach;

  // The current value, then its changes.
  Observable<T> AsObservable() const { return Observable<T>(AsStream(true)); }
  Observable<T> Changes() const { return Observable<T>(AsStream(false)); }
};

// One result, given once and kept for those who subscribe late. When the last copy goes without a result, those who
// wait are abandoned; so a flow that waits should not itself keep a copy.
template <class T>
class Completer : private detail::Hub {
 public:
  void Complete(T value = {}) const {
    if (IsDone()) return;
    const Hub self = *this;
    self.Store(std::make_shared<T>(std::move(value)));
    self.OnCompleted();
  }
  void Fail(std::exception_ptr error) const { OnError(error); }
  bool IsDone() const { return stored() || IsStopped(); }

  Observable<T> AsObservable() const { return Observable<T>(AsStream(true)); }
};

namespace detail {

template <class T>
class Promise : public Flow {
 public:
  Promise() = default;
  template <class Self, class... Arguments>
    requires requires(Self& self) { self.weak_from_this(); }
  explicit Promise(Self& self, Arguments&...) {
    KeepAlive(self.weak_from_this().lock());
  }

  Observable<T> get_return_object() { return Observable<T>(Bind(std::coroutine_handle<Promise>::from_promise(*this))); }
  void return_value(T value) {
    SetResult(new T(static_cast<T&&>(value)), [](const void* result) { delete static_cast<const T*>(result); });
  }
};

template <class T>
class Awaiter {
 public:
  explicit Awaiter(Stream&& stream) : _stream(static_cast<Stream&&>(stream)) {}
  Awaiter(const Awaiter&) = delete;
  ~Awaiter() { delete _value; }

  bool await_ready() { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> handle) {
    _flow = &handle.promise();
    return _flow->Await(_stream, &Receive, this);
  }
  T await_resume() {
    _flow->RethrowAwaitedError();
    return static_cast<T&&>(*_value);
  }

 private:
  static void Receive(void* self, const void* value) {
    static_cast<Awaiter*>(self)->_value = new T(*static_cast<const T*>(value));
  }

  Stream _stream;
  Flow* _flow = nullptr;
  T* _value = nullptr;
};

}  // namespace detail
}  // namespace velmora
