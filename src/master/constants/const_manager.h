// Tuning constants: rows of the constants table, each with a built-in default. Readable from any thread.
//
// A value, also a default, is kept from its first read until `ConstManager::ClearCache()`.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmora {

// A constant has neither a row nor a default, or its text is not of its type.
struct ConstError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace ConstManager {

std::string ConstValue(std::string_view key, std::optional<std::string_view> defaultValue = {});
int ConstValueAsInt(std::string_view key, std::optional<int> defaultValue = {});
int64_t ConstValueAsLong(std::string_view key, std::optional<int64_t> defaultValue = {});
float ConstValueAsFloat(std::string_view key, std::optional<float> defaultValue = {});

void ClearCache();

}  // namespace ConstManager

// A named constant, read by calling it: `ConstShop::OpenTaskId()`. `Read` is the type its text is read as, where
// that is narrower than the value handed out.
template <class Value, class Read = Value>
struct Constant {
  std::string_view key;
  Value defaultValue;

  Value operator()() const {
    if constexpr (std::is_same_v<Read, float>) {
      return ConstManager::ConstValueAsFloat(key, defaultValue);
    } else if constexpr (std::is_same_v<Read, int>) {
      return static_cast<Value>(ConstManager::ConstValueAsInt(key, static_cast<int>(defaultValue)));
    } else {
      // The table holds switches and enumerations as whole numbers too.
      return static_cast<Value>(ConstManager::ConstValueAsLong(key, static_cast<int64_t>(defaultValue)));
    }
  }
};

struct StringConstant {
  std::string_view key;
  std::string_view defaultValue;

  std::string operator()() const { return ConstManager::ConstValue(key, defaultValue); }
};

}  // namespace velmora
