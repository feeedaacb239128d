/*
 * Builds the table of an enumeration's names and values by parsing the text of its declaration,
 * then answers lookups from it. The constructor goes through the enumerators in the order declared
 * and inserts them by value; Evaluate works out explicit values and may look up names already in
 * the table, so an enumerator can refer only to earlier ones.
 */
#include "base/enum.h"

#include <charconv>

#include "base/strings.h"

namespace velmora {
namespace {

std::string_view TrimSpaces(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// The value of an integer literal, of an earlier enumerator, or of such terms joined by "<<" and "|".
int64_t Evaluate(std::string_view expression, const EnumTable& table) {
  expression = TrimSpaces(expression);
  // Splits at "|" before "<<" because "|" binds more loosely in C++: "1 << 2 | 1" is 4 | 1 = 5.
  if (const size_t at = expression.find('|'); at != expression.npos) {
    return Evaluate(expression.substr(0, at), table) | Evaluate(expression.substr(at + 1), table);
  }
  if (const size_t at = expression.find("<<"); at != expression.npos) {
    return Evaluate(expression.substr(0, at), table) << Evaluate(expression.substr(at + 2), table);
  }
  if (const EnumTable::Entry* earlier = table.Find(expression)) return earlier->value;

  const bool isHex = expression.starts_with("0x");
  // from_chars accepts neither a "0x" prefix nor digit separators, so both are taken off first.
  const std::string digits = Replace(expression.substr(isHex ? 2 : 0), "'", "");
  int64_t value = 0;
  const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, isHex ? 16 : 10);
  // What follows the digits may only be a suffix such as "u" or "LL".
  if (error != std::errc() || std::string_view(rest).find_first_not_of("uUlL") != std::string_view::npos) {
    throw std::logic_error(Format("{0}: \"{1}\" is not a plain integer", table.name(), expression));
  }
  return value;
}

}  // namespace

EnumTable::EnumTable(EnumSource source) : _name(source.name) {
  // One below zero, so that a first enumerator without a value gets 0.
  int64_t value = -1;
  for (const auto part : std::views::split(source.enumerators, ',')) {
    const std::string_view enumerator = TrimSpaces({part.begin(), part.end()});
    if (enumerator.empty()) continue;
    const size_t equals = enumerator.find('=');
    value = equals == enumerator.npos ? value + 1 : Evaluate(enumerator.substr(equals + 1), *this);
    // Compared as unsigned, -1 sorts last. Among equal values the later one goes behind, so a
    // lookup by value finds the name declared first.
    const auto place = std::ranges::upper_bound(_entries, static_cast<uint64_t>(value), {},
                                                [](const Entry& entry) { return static_cast<uint64_t>(entry.value); });
    _entries.insert(place, {TrimSpaces(enumerator.substr(0, equals)), value});
  }
}

const EnumTable::Entry* EnumTable::Find(int64_t value) const {
  const auto found = std::ranges::find(_entries, value, &Entry::value);
  return found == _entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
  const auto found = std::ranges::find(_entries, name, &Entry::name);
  return found == _entries.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int64_t value) const {
  const Entry* entry = Find(value);
  return entry ? std::string(entry->name) : std::to_string(value);
}

}  // namespace velmora
