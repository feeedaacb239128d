// How a record lists its members and an enumeration its names, for the JSON codec and the data browser.
//
// Both macros only leave text and an uninstantiated template behind, so a header full of records costs next to
// nothing to include. The tables are built on first use by base/reflection.h.
#pragma once

#include <cstdint>
#include <string_view>

// Inside a record, after its members:
//
//   struct ItemMI {
//     ItemType itemType{};
//     int64_t itemId = 0;
//     VELMORA_FIELDS(itemType, itemId)
//   };
#define VELMORA_FIELDS(...)                                \
  template <class Visitor>                                 \
  void DescribeFields(Visitor& fieldVisitor) {             \
    fieldVisitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// The same for a record that extends another. On the wire the members of both lie side by side.
#define VELMORA_FIELDS_AFTER(Base, ...)                    \
  template <class Visitor>                                 \
  void DescribeFields(Visitor& fieldVisitor) {             \
    Base::DescribeFields(fieldVisitor);                    \
    fieldVisitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// The same, where some of the names are spelled by a macro of their own: it expands before the names are taken.
#define VELMORA_FIELDS_EXPANDED(...) VELMORA_FIELDS(__VA_ARGS__)

// Wire rules, each written beside VELMORA_FIELDS. A derived record inherits a rule unless it states its own.

// Leaves these members out of the text while they are absent, empty, zero or false. Without arguments: every member.
#define VELMORA_OMIT_DEFAULT(...) static constexpr std::string_view kOmitDefault = #__VA_ARGS__;
// Decoding fails unless these members are there.
#define VELMORA_REQUIRED(...) static constexpr std::string_view kRequired = #__VA_ARGS__;
// Gives members a key other than their name: VELMORA_WIRE_KEYS(isDefault = "default", appId = "app-id").
#define VELMORA_WIRE_KEYS(...) static constexpr std::string_view kWireKeys = #__VA_ARGS__;
// Names the members that VELMORA_FIELDS leaves out on purpose. Any other that it misses is logged as an error.
#define VELMORA_UNSENT(...) static constexpr std::string_view kUnsent = #__VA_ARGS__;

// Declares a scoped enumeration whose names are known at run time. Values are plain integer literals.
//
//   VELMORA_ENUM(GenderType, int32_t, None = 0, Male = 1, Female = 2);
#define VELMORA_ENUM(Name, Underlying, ...)                                                             \
  enum class Name : Underlying { __VA_ARGS__ };                                                         \
  [[maybe_unused]] constexpr ::velmora::EnumSource DescribeEnum(Name) { return {#Name, #__VA_ARGS__}; } \
  static_assert(true)

namespace velmora {

struct EnumSource {
  std::string_view name;
  std::string_view enumerators;
};

}  // namespace velmora
