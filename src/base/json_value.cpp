/*
 * Builds, reads and edits a JSON value whose kind decides which of its fields counts. The
 * constructors and factories fix the kind, and Set and Add replace a value whose kind does not
 * suit them. Reading a value of another kind gives zero, null or something empty.
 */
#include "base/json_value.h"

namespace velmora {

// Defaulted here because Member is incomplete inside the class, and copying or destroying its
// vector needs the whole type.
JsonValue::JsonValue() = default;
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;
// Compares the kind too, so the integer 1 differs from the real 1.0, and the order of members
// counts.
bool JsonValue::operator==(const JsonValue& other) const = default;

JsonValue::JsonValue(Kind kind, int64_t integer) : _kind(kind), _integer(integer) {}
JsonValue::JsonValue(double value) : _kind(Kind::Real), _real(value) {}
JsonValue::JsonValue(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : JsonValue(std::string(value)) {}
JsonValue::JsonValue(const char* value) : JsonValue(std::string(value)) {}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
  JsonValue array(Kind::Array, 0);
  array._items = std::move(items);
  return array;
}

JsonValue JsonValue::Object(std::vector<Member> members) {
  JsonValue object = Object();
  object._members = std::move(members);
  return object;
}

JsonValue JsonValue::Object() { return {Kind::Object, 0}; }

int64_t JsonValue::AsInteger() const {
  // Truncates, so 2.9 gives 2. A cast beyond the range is undefined, so 1e19 gives 0, as does NaN,
  // for which the comparison is false.
  if (_kind == Kind::Real) return std::abs(_real) < 0x1p63 ? static_cast<int64_t>(_real) : 0;
  return _kind == Kind::Integer ? _integer : 0;
}

double JsonValue::AsDouble() const { return _kind == Kind::Integer ? static_cast<double>(_integer) : _real; }

const JsonValue* JsonValue::Find(std::string_view key) const {
  const auto found = std::ranges::find(_members, key, &Member::key);
  return found == _members.end() ? nullptr : &found->value;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  // One null shared by all misses, so lookups can be chained through an absent key.
  static const JsonValue kNull;
  const JsonValue* value = Find(key);
  return value ? *value : kNull;
}

// The reference holds only until the members change again.
JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
  if (_kind != Kind::Object) *this = Object();
  const auto found = std::ranges::find(_members, key, &Member::key);
  if (found != _members.end()) return found->value = std::move(value);
  return _members.emplace_back(std::string(key), std::move(value)).value;
}

JsonValue& JsonValue::Add(JsonValue item) {
  if (_kind != Kind::Array) *this = Array();
  return _items.emplace_back(std::move(item));
}

void JsonValue::Remove(std::string_view key) {
  std::erase_if(_members, [key](const Member& member) { return member.key == key; });
}

}  // namespace velmora
