// Gives a variable of the process a value until the end of the scope, and then the one it had: for a value that refers
// to what the scope holds, such as a clock that reads the test's own variable, which must not outlive it. A value that
// refers to nothing of the test's needs no scope: the reset before the next test puts it back.
#pragma once

#include <utility>

namespace velmora {

template <class T>
class ScopedValue {
 public:
  template <class Value>
  ScopedValue(T& variable, Value&& value)
      : _variable(variable), _earlier(std::exchange(variable, std::forward<Value>(value))) {}
  ~ScopedValue() { _variable = std::move(_earlier); }

  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& _variable;
  T _earlier;
};

template <class T, class Value>
ScopedValue(T&, Value&&) -> ScopedValue<T>;

}  // namespace velmora
