// A JSON value of any shape, for members and documents that have no record.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Reading never fails: what is missing is null, and a value of another kind reads as zero or empty.
class JsonValue {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
  struct Member;

  JsonValue();
  JsonValue(const JsonValue&);
  JsonValue(JsonValue&&) noexcept;
  JsonValue& operator=(const JsonValue&);
  JsonValue& operator=(JsonValue&&) noexcept;
  ~JsonValue();

  template <std::integral T>
  JsonValue(T value) : JsonValue(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<int64_t>(value)) {}
  JsonValue(double value);
  JsonValue(std::string value);
  JsonValue(std::string_view value);
  JsonValue(const char* value);

  static JsonValue Array(std::vector<JsonValue> items = {});
  // JsonValue::Object({{"name", "Mio"}, {"level", 3}}). Members keep their order.
  static JsonValue Object(std::vector<Member> members);
  static JsonValue Object();

  Kind kind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }

  bool AsBool() const { return _kind == Kind::Bool && _integer != 0; }
  int64_t AsInteger() const;
  double AsDouble() const;
  const std::string& AsString() const { return _text; }
  const std::vector<JsonValue>& items() const { return _items; }
  const std::vector<Member>& members() const { return _members; }

  const JsonValue* Find(std::string_view key) const;
  const JsonValue& operator[](std::string_view key) const;

  // These turn a value of another kind into an object or an array, and return what they stored.
  JsonValue& Set(std::string_view key, JsonValue value);
  JsonValue& Add(JsonValue item);
  void Remove(std::string_view key);

  bool operator==(const JsonValue& other) const;

 private:
  JsonValue(Kind kind, int64_t integer);

  Kind _kind = Kind::Null;
  int64_t _integer = 0;
  double _real = 0;
  std::string _text;
  std::vector<JsonValue> _items;
  std::vector<Member> _members;
};

struct JsonValue::Member {
  std::string key;
  JsonValue value;

  bool operator==(const Member&) const = default;
};

}  // namespace velmora
