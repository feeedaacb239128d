// Names and values of the enumerations declared with VELMORA_ENUM.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/describe.h"

namespace velmora {

template <class E>
concept DescribedEnum = requires(E value) { DescribeEnum(value); };

class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int64_t value = 0;
  };

  explicit EnumTable(EnumSource source);

  std::string_view name() const { return _name; }
  const std::vector<Entry>& entries() const { return _entries; }

  const Entry* Find(int64_t value) const;
  const Entry* Find(std::string_view name) const;
  // The number as text for a value that has no name.
  std::string NameOf(int64_t value) const;

 private:
  std::string_view _name;
  std::vector<Entry> _entries;
};

template <DescribedEnum E>
const EnumTable& EnumTableOf() {
  static const EnumTable table(DescribeEnum(E{}));
  return table;
}

// The enumerator's name, or the number as text for a value that has none.
template <DescribedEnum E>
std::string EnumName(E value) {
  return EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

template <DescribedEnum E>
bool IsDefined(E value) {
  return EnumTableOf<E>().Find(static_cast<int64_t>(value)) != nullptr;
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const EnumTable::Entry* entry = EnumTableOf<E>().Find(name);
  if (!entry) return std::nullopt;
  return static_cast<E>(entry->value);
}

// In ascending order, a negative value counting as the largest.
template <DescribedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTableOf<E>().entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace velmora
