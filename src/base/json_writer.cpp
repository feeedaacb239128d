/*
 * Turns a value into JSON text by following its type information. Value picks a method by kind,
 * and containers call it again for their elements, so nesting is recursion. All output goes to the
 * end of one string, while a depth and a first-item flag, kept in step by Open, Item and Close,
 * decide on commas and indentation. Values of free shape go through Dynamic, which shares the same
 * output methods.
 */
#include <charconv>

#include "base/json.h"
#include "base/json_dump.h"
#include "base/strings.h"

namespace velmora {
namespace {

class Writer {
 public:
  explicit Writer(JsonStyle style, bool writesDefaults = false)
      : _isIndented(style == JsonStyle::Indented), _writesDefaults(writesDefaults) {}

  // Moves the text out, so it is the last call on a writer.
  std::string Take() { return std::move(_text); }

  void Value(const TypeInfo& type, const void* value) {
    switch (type.kind) {
      case TypeKind::Bool: return Bool(*static_cast<const bool*>(value));
      case TypeKind::Integer:
      case TypeKind::Enum: return Integer(type, value);
      case TypeKind::Float: return Real(*static_cast<const float*>(value));
      case TypeKind::Double: return Real(*static_cast<const double*>(value));
      case TypeKind::String: return String(*static_cast<const std::string*>(value));
      case TypeKind::DateTime: return String(static_cast<const DateTime*>(value)->ToString());
      case TypeKind::TimeSpan: return String(static_cast<const TimeSpan*>(value)->ToString());
      case TypeKind::Json: return Dynamic(*static_cast<const JsonValue*>(value));
      case TypeKind::Optional: return Optional(type.container, value);
      case TypeKind::List: return List(type.container, value);
      case TypeKind::Map: return Map(type.container, value);
      case TypeKind::Record: return Record(type, value);
    }
  }

 private:
  void Null() { _text += "null"; }
  void Bool(bool value) { _text += value ? "true" : "false"; }

  // The view points into _text and holds only until the next append. The digits are the shortest
  // that read back as the same T, so a float of 0.1 is written as 0.1.
  template <class T>
  std::string_view Number(T value) {
    char digits[32];
    const size_t start = _text.size();
    _text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    return std::string_view(_text).substr(start);
  }

  void Integer(const TypeInfo& type, const void* value) {
    const int64_t number = ReadInteger(type, value);
    // ReadInteger hands out an int64_t, so the largest uint64_t arrives as -1 and needs the cast
    // to come out as 18446744073709551615.
    type.isSigned ? Number(number) : Number(static_cast<uint64_t>(number));
  }

  template <class T>
  void Real(T value) {
    // JSON has no number for these three.
    if (!std::isfinite(value)) return String(ToString(value));
    // Keeps a whole real apart from an integer: 3 becomes 3.0, which the reader stores in a
    // JsonValue as a real again. 1e+20 stays as it is.
    if (Number(value).find_first_of(".e") == std::string_view::npos) _text += ".0";
  }

  void String(std::string_view value) {
    // Invalid text takes a trip through code points. The second call has to find valid UTF-8, or
    // the recursion would not end.
    if (!IsValidUtf8(value)) return String(FromCodePoints(ToCodePoints(value)));
    _text += '"';
    // Plain runs go in whole, which matters for long texts.
    size_t plainFrom = 0;
    for (size_t i = 0; i < value.size(); ++i) {
      const char c = value[i];
      // Where char is signed, the bytes of non-ASCII characters are negative and would pass for
      // control characters without the cast.
      if (static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\') continue;
      _text.append(value.substr(plainFrom, i - plainFrom));
      Escape(c);
      plainFrom = i + 1;
    }
    _text.append(value.substr(plainFrom));
    _text += '"';
  }

  void Escape(char c) {
    constexpr std::string_view kCharacters = "\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    // The two tables run in parallel: a line feed is at index 4, where the letter is n. A control
    // character that is not listed, such as 0x01, gets the long form with its hex digits.
    const size_t index = kCharacters.find(c);
    _text += index == kCharacters.npos ? "\\u00" + ToHex({&c, 1}) : std::string{'\\', kLetters[index]};
  }

  void Optional(const ContainerInfo& optional, const void* value) {
    optional.count(value) == 0 ? Null() : Value(optional.element(), optional.at(value, 0));
  }

  void List(const ContainerInfo& list, const void* value) {
    Open('[');
    for (size_t i = 0, count = list.count(value); i < count; ++i) {
      Item();
      Value(list.element(), list.at(value, i));
    }
    Close(']');
  }

  void Map(const ContainerInfo& map, const void* value) {
    const TypeInfo& keyType = map.key();
    Open('{');
    map.forEach(value, [&](const void* key, const void* element) {
      if (keyType.kind == TypeKind::String) {
        Key(*static_cast<const std::string*>(key));
      } else {
        // A JSON key must be a text, so the number 7 is encoded by a writer of its own and then
        // quoted by Key.
        Key(keyType.enumerators ? keyType.enumerators->NameOf(ReadInteger(keyType, key)) : EncodeJson(keyType, key));
      }
      Value(map.element(), element);
    });
    Close('}');
  }

  void Record(const TypeInfo& type, const void* record) {
    Open('{');
    for (const FieldInfo& field : type.fields) {
      // The reader leaves members that are not named untouched, so an omitted one comes back right
      // only if the record already holds its default.
      if (field.omitsDefault && !_writesDefaults && IsDefault(field.type(), field.In(record))) continue;
      Key(field.key);
      Value(field.type(), field.In(record));
    }
    Close('}');
  }

  void Dynamic(const JsonValue& value) {
    switch (value.kind()) {
      case JsonValue::Kind::Null: return Null();
      case JsonValue::Kind::Bool: return Bool(value.AsBool());
      case JsonValue::Kind::Integer: return static_cast<void>(Number(value.AsInteger()));
      case JsonValue::Kind::Real: return Real(value.AsDouble());
      case JsonValue::Kind::String: return String(value.AsString());
      // Goes through List, whose elements come back to Dynamic one by one.
      case JsonValue::Kind::Array: return Value(TypeOf<std::vector<JsonValue>>(), &value.items());
      case JsonValue::Kind::Object: break;
    }
    Open('{');
    for (const JsonValue::Member& member : value.members()) {
      Key(member.key);
      Dynamic(member.value);
    }
    Close('}');
  }

  void Open(char bracket) {
    _text += bracket;
    ++_depth;
    _isFirstItem = true;
  }

  void Item() {
    if (!std::exchange(_isFirstItem, false)) _text += ',';
    NewLine();
  }

  // Calls Item itself, so the value after a key is written without another Item.
  void Key(std::string_view key) {
    Item();
    String(key);
    _text += _isIndented ? ": " : ":";
  }

  void Close(char bracket) {
    // The depth drops first, so the bracket lines up with the line that opened it. An empty
    // container closes on the same line.
    --_depth;
    if (!std::exchange(_isFirstItem, false)) NewLine();
    _text += bracket;
  }

  void NewLine() {
    if (_isIndented) _text.append(1, '\n').append(2 * _depth, ' ');
  }

  std::string _text;
  bool _isIndented;
  bool _writesDefaults;
  // One flag serves all levels: Open sets it, and after a nested container closes, the outer one
  // has at least that item, so false is right there.
  bool _isFirstItem = true;
  size_t _depth = 0;
};

}  // namespace

std::string EncodeJson(const TypeInfo& type, const void* value, JsonStyle style) {
  Writer writer(style);
  writer.Value(type, value);
  return writer.Take();
}

std::string EncodeJsonDump(const TypeInfo& type, const void* value) {
  Writer writer(JsonStyle::Indented, true);
  writer.Value(type, value);
  return writer.Take();
}

}  // namespace velmora
