// State that the process keeps from one use to the next: the signed-in player, the hook tables, what was remembered of
// the server. Each owner declares its own as a Resettable, which registers itself, so that ProcessState::ForgetAll puts
// all of it back as a fresh process has it; the tests call that before each one.
//
//   inline Resettable<bool> isSkipTutorial{false};  // at namespace scope, or as a function's static
//   if (isSkipTutorial) ...; isSkipTutorial = true; // reads and writes as the value itself
//
// A cache of what never changes while the process runs (the shipped tables, their indexes) stays a plain variable.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace velmora {

class ProcessState {
 public:
  // Puts back every registered state, the latest registered first, as the destruction of statics runs.
  static void ForgetAll();

  ProcessState(const ProcessState&) = delete;
  ProcessState& operator=(const ProcessState&) = delete;

 protected:
  ProcessState();
  ~ProcessState();

 private:
  virtual void Forget() = 0;
};

// A value that starts as T(arguments...), and starts so again at each ForgetAll.
template <class T>
class Resettable final : ProcessState {
 public:
  template <class... Arguments>
  explicit Resettable(Arguments... arguments)
      : _make([... arguments = std::move(arguments)](std::optional<T>& value) { value.emplace(arguments...); }) {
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

// For an owner that must do more than start its values again, such as ending the flow that they feed.
class ForgetWithProcess final : ProcessState {
 public:
  explicit ForgetWithProcess(std::function<void()> forget) : _forget(std::move(forget)) {}

 private:
  void Forget() override { _forget(); }

  std::function<void()> _forget;
};

}  // namespace velmora
