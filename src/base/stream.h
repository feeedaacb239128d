// The untyped machinery under Observable<T>, kept out of the templates so that they are cheap to compile.
// Values travel as pointers that are valid for the duration of a call.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime.h"

namespace velmora {

using ErrorHandler = std::function<void(std::exception_ptr)>;

namespace detail {

// The producing end of one subscription. When its last copy is dropped, the subscription is abandoned.
class Sink {
 public:
  Sink() = default;
  explicit Sink(std::shared_ptr<Channel> channel);

  void Next(const void* value) const;
  void OnError(std::exception_ptr error) const;
  void OnCompleted() const;
  // Ends the subscription with no terminal event, so that a flow awaiting it is unwound.
  void Abandon() const;
  bool IsActive() const;
  // Ends with the subscription. What it holds must not hold this observer, or it could never be abandoned.
  Lifetime& lifetime() const;

 private:
  std::shared_ptr<Channel> _channel;
};

// A callable that is given a value, a sink or both. Unlike std::function it may be move-only.
class Step {
 public:
  virtual ~Step();
  virtual void Run(const void* value, const Sink& out) = 0;
};

template <class F>
class StepOf final : public Step {
 public:
  explicit StepOf(F&& function) : _function(static_cast<F&&>(function)) {}
  void Run(const void* value, const Sink& out) override { _function(value, out); }

 private:
  F _function;
};

// The functions below that take a Step* take ownership of it.
template <class F>
Step* NewStep(F function) {
  return new StepOf<F>(static_cast<F&&>(function));
}

class Stream {
 public:
  Stream() = default;  // completes empty
  explicit Stream(Step* onSubscribe);

  Subscription Subscribe(Step* onNext, ErrorHandler onError, std::function<void()> onCompleted) const;
  // Passes every event on to `out`, for as long as `out` is active.
  Subscription Forward(const Sink& out) const;

  Stream Lift(Step* onNext) const;
  Stream Flatten() const;  // of a stream whose values are Streams
  Stream Switch() const;   // likewise
  Stream Take(int count) const;
  Stream Skip(int count) const;
  Stream TakeUntil(Stream other) const;
  Stream Catch(Step* recover) const;  // `recover` is given the std::exception_ptr
  Stream Finally(std::function<void()> action) const;
  Stream Concat(Stream next) const;
  Stream FirstOrNull() const;

  static Stream Never();
  static Stream Throw(std::exception_ptr error);
  static Stream Merge(std::vector<Stream> streams);
  // Emits a std::vector<std::shared_ptr<const void>> of first values, given streams of std::shared_ptr<const void>.
  static Stream WhenAll(std::vector<Stream> streams);

 private:
  std::shared_ptr<Step> _onSubscribe;
};

// The shared state behind Subject, Property and Completer. Its streams do not keep it open: handles do.
class Hub {
 public:
  Hub();

  void Next(const void* value) const;
  // Emits the value and keeps it for later subscribers.
  void Store(std::shared_ptr<const void> value) const;
  const void* stored() const;
  void OnError(std::exception_ptr error) const;
  void OnCompleted() const;
  // Abandons the present subscribers.
  void Detach() const;
  bool HasObservers() const;
  bool IsStopped() const;
  Stream AsStream(bool replay) const;

 private:
  struct State;
  struct Owner;
  std::shared_ptr<Owner> _owner;
};

// The part of a coroutine's promise that does not depend on its result type.
class Flow {
 public:
  using Receiver = void (*)(void* slot, const void* value);

  struct FinalAwaiter {
    Flow& flow;
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept { flow.Finish(); }
    void await_resume() noexcept {}
  };

  Flow();
  Flow(const Flow&) = delete;
  ~Flow();

  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {*this}; }
  void unhandled_exception();

  // Has `receive` put the first value of `stream` in `slot`. Returns false if the coroutine is to go on at once.
  bool Await(Stream& stream, Receiver receive, void* slot);
  void RethrowAwaitedError();

  static int Count();
  static void UnwindAll();

 protected:
  Stream Bind(std::coroutine_handle<> handle);
  void KeepAlive(std::shared_ptr<const void> owner);
  void SetResult(const void* result, void (*destroy)(const void*));

 private:
  struct State;
  void Finish() noexcept;

  std::shared_ptr<State> _state;
};

}  // namespace detail
}  // namespace velmora
