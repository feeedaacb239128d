// State that the process keeps from one use to the next: the signed-in player, the hook tables, what was remembered of
// the server. Each owner declares its own as a Resettable, which registers itself, so that ProcessState::ForgetAll puts
// all of it back as a fresh process has it; the tests call that before each one.
//
//   inline Resettable<bool> isSkipTutorial{false};  // at namespace scope, or as a function's static
//   if (isSkipTutorial) ...; isSkipTutorial = true; // reads and writes as the value itself
//
// What the signed-in player has seen lives for that sign-in only, as a SignInState: it starts again as well when the
// player returns to the title or the installation is forgotten (ProcessState::ForgetSignIn), so that whoever signs in
// next, on another account perhaps, finds none of it.
//
// A cache of what never changes while the process runs (the shipped tables, their indexes) stays a plain variable.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace velmora {

// How long a state lasts: as long as the process, or as one sign-in within it.
enum class StateSpan { Process, SignIn };

class ProcessState {
 public:
  // Puts back every registered state, the latest registered first, as the destruction of statics runs.
  static void ForgetAll();
  // Puts back, in the same order, only the states that last for one sign-in.
  static void ForgetSignIn();

  ProcessState(const ProcessState&) = delete;
  ProcessState& operator=(const ProcessState&) = delete;

 protected:
  explicit ProcessState(StateSpan span = StateSpan::Process);
  ~ProcessState();

 private:
  static void ForgetEach(bool isSignInOnly);
  virtual void Forget() = 0;

  StateSpan _span;
};

// A value that starts as T(arguments...), and starts so again at each ForgetAll, and at each ForgetSignIn too where it
// lasts for one sign-in.
template <class T, StateSpan kSpan = StateSpan::Process>
class Resettable final : ProcessState {
 public:
  template <class... Arguments>
  explicit Resettable(Arguments... arguments)
      : ProcessState(kSpan),
        _make([... arguments = std::move(arguments)](std::optional<T>& value) { value.emplace(arguments...); }) {
    _make(_value);
  }

  T& operator*() { return *_value; }
  const T& operator*() const { return *_value; }
  T* operator->() { return &*_value; }
  const T* operator->() const { return &*_value; }
  // To T itself, and to what T is promoted to (a bool or a char to an int), as a value of T converts. No further: a
  // float setting that became an int made `cond ? 0 : setting` a whole number, the literal's type, where a float
  // value takes the type of both. A read as another type spells out `*setting`.
  template <class Same>
    requires std::same_as<Same, T>
  operator Same&() {
    return *_value;
  }
  template <class Same>
    requires std::same_as<Same, T>
  operator const Same&() const {
    return *_value;
  }
  template <class Promoted>
    requires(!std::same_as<Promoted, T> && std::same_as<Promoted, decltype(+std::declval<const T&>())>)
  operator Promoted() const {
    return *_value;
  }

  template <class Value>
    requires std::is_assignable_v<T&, Value&&>
  Resettable& operator=(Value&& value) {
    *_value = std::forward<Value>(value);
    return *this;
  }

 private:
  void Forget() override {
    _value.reset();
    _make(_value);
  }

  std::function<void(std::optional<T>&)> _make;
  std::optional<T> _value;
};

// A value of the signed-in player's, such as what the server told of other players, which depends on who asked.
template <class T>
using SignInState = Resettable<T, StateSpan::SignIn>;

// For an owner that must do more than start its values again, such as ending the flow that they feed.
class ForgetWithProcess final : ProcessState {
 public:
  explicit ForgetWithProcess(std::function<void()> forget) : _forget(std::move(forget)) {}

 private:
  void Forget() override { _forget(); }

  std::function<void()> _forget;
};

}  // namespace velmora
