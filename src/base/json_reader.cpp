// Decodes straight from the parser's events into the record, without a document in between.

#include <boost/json/basic_parser_impl.hpp>
#include <charconv>

#include "base/json.h"
#include "base/strings.h"

namespace velmora {
namespace {

// Nesting deeper than this is an error of the parser, which DecodeJson passes on as a JsonError.
constexpr size_t kMaxDepth = 64;

// Where a value goes. One without a type is skipped.
struct Slot {
  const TypeInfo* type = nullptr;
  void* address = nullptr;

  bool Is(TypeKind kind) const { return type && type->kind == kind; }
  bool IsInteger() const { return Is(TypeKind::Integer) || Is(TypeKind::Enum); }

  // The cast is unchecked, so the caller must have compared the kind first.
  template <class T>
  T& As() const {
    return *static_cast<T*>(address);
  }
};

// An object or array that is being read.
struct Frame {
  Slot container;
  bool isArray = false;
  // Counts the values finished so far, which is also the position of the one being read.
  size_t index = 0;
  // Set by on_key and emptied when the value is done, so an error path ends at the member being
  // read.
  std::string key;
  // Members mostly come in the order of their declaration, so the search starts after the last one found.
  size_t nextField = 0;
  // Filled by Open for a record and reduced by MemberSlot; what is left when the object closes was
  // not in the text.
  std::vector<const FieldInfo*> missing;
};

const char* Expectation(TypeKind kind) {
  switch (kind) {
    case TypeKind::Bool: return "expected true or false";
    case TypeKind::Integer: return "expected an integer";
    case TypeKind::Enum: return "expected a value of the enumeration";
    case TypeKind::Float:
    case TypeKind::Double: return "expected a number";
    case TypeKind::String: return "expected a text";
    case TypeKind::DateTime: return "expected a date-time";
    case TypeKind::TimeSpan: return "expected a duration";
    case TypeKind::List: return "expected an array";
    default: return "expected an object";
  }
}

// Succeeds only if the number takes up the whole text: for an integer, "12" passes and "12.5"
// stops at the point and fails. An overflow fails too.
template <class T>
bool ParseAll(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end();
}

// Handles the events of Boost's parser. For most values NextSlot finds the destination from the
// innermost frame, Open or a Store method fills it, and Done moves the parent on. The handlers
// return true and leave the error code alone, because problems leave as a JsonError thrown by
// Fail.
class Reader {
 public:
  using Error = boost::json::error_code;
  using Text = boost::json::string_view;

  explicit Reader(Slot root) : _root(root) { _frames.reserve(8); }

  // Builds the path from the outermost frame inwards: a frame at key "items", one at index 2 and
  // one at key "id" give "items[2].id: is required". Without a frame the problem stands alone.
  [[noreturn]] void Fail(std::string_view problem) const {
    std::string path;
    for (const Frame& frame : _frames) {
      if (frame.isArray) path += Format("[{0}]", frame.index);
      if (!frame.key.empty()) path += (path.empty() ? "" : ".") + frame.key;
    }
    throw JsonError(path.empty() ? std::string(problem) : Format("{0}: {1}", path, problem));
  }

  // The interface that the parser asks for.
  static constexpr size_t max_object_size = SIZE_MAX;
  static constexpr size_t max_array_size = SIZE_MAX;
  static constexpr size_t max_key_size = SIZE_MAX;
  static constexpr size_t max_string_size = SIZE_MAX;

  bool on_document_begin(Error&) { return true; }
  bool on_document_end(Error&) { return true; }
  bool on_comment_part(Text, Error&) { return true; }
  bool on_comment(Text, Error&) { return true; }
  bool on_object_begin(Error&) { return Open(false); }
  bool on_array_begin(Error&) { return Open(true); }
  bool on_object_end(size_t, Error&) { return Close(); }
  bool on_array_end(size_t, Error&) { return Close(); }
  // Keys, texts and numbers can arrive in pieces, for example around an escape. The pieces collect
  // in _parts, and the closing event brings the last one.
  bool on_key_part(Text part, size_t, Error&) { return Gather(part); }
  bool on_string_part(Text part, size_t, Error&) { return Gather(part); }
  bool on_number_part(Text part, Error&) { return Gather(part); }
  bool on_int64(int64_t, Text rest, Error&) { return Number(rest); }
  bool on_uint64(uint64_t, Text rest, Error&) { return Number(rest); }
  bool on_double(double, Text rest, Error&) { return Number(rest); }

  bool on_key(Text rest, size_t, Error&) {
    _frames.back().key = Whole(rest);
    // The value that follows gathers into the same buffer, so the pieces of the key must be gone
    // by then.
    _parts.clear();
    return true;
  }

  bool on_string(Text rest, size_t, Error&) {
    if (const Slot slot = NextValue(); slot.type) StoreText(slot, Whole(rest));
    return Done();
  }

  bool on_bool(bool value, Error&) {
    // A list with addFlag takes the flag by value. This comes before NextValue, which fails on a
    // list that has no add.
    if (const Slot list = _frames.empty() ? Slot() : _frames.back().container;
        list.type && list.type->container.addFlag) {
      list.type->container.addFlag(list.address, value);
    } else if (const Slot slot = NextValue(); slot.Is(TypeKind::Bool)) {
      slot.As<bool>() = value;
    } else if (slot.Is(TypeKind::Json)) {
      slot.As<JsonValue>() = value;
    } else if (slot.type) {
      Refuse(slot);
    }
    return Done();
  }

  bool on_null(Error&) {
    // NextSlot instead of NextValue, so that an optional is still closed and StoreNull can clear
    // it.
    if (const Slot slot = NextSlot(); slot.type) StoreNull(slot);
    return Done();
  }

 private:
  [[noreturn]] void Refuse(Slot slot) const { Fail(Expectation(slot.type->kind)); }

  bool Gather(Text part) {
    _parts.append(part.data(), part.size());
    return true;
  }

  // Saves a copy when the text came in one piece. The view points into the parser's input or into
  // _parts, so it must be used before Done.
  std::string_view Whole(Text rest) {
    if (_parts.empty()) return {rest.data(), rest.size()};
    Gather(rest);
    return _parts;
  }

  // Runs after skipped values too, so that the array positions in error paths stay right.
  bool Done() {
    _parts.clear();
    if (_frames.empty()) return true;
    ++_frames.back().index;
    _frames.back().key.clear();
    return true;
  }

  // The slot is looked up before the push, because NextValue takes the parent from the top of
  // _frames. A skipped container gets a frame as well: its slot has no type, so everything inside
  // is skipped and Close has a frame to pop.
  bool Open(bool isArray) {
    const Slot slot = NextValue();
    Frame frame{slot, isArray};
    if (slot.Is(TypeKind::Json)) {
      slot.As<JsonValue>() = isArray ? JsonValue::Array() : JsonValue::Object();
    } else if (slot.Is(isArray ? TypeKind::List : TypeKind::Map)) {
      slot.type->container.clear(slot.address);
    } else if (slot.Is(TypeKind::Record) && !isArray) {
      // Unlike a list or map, a record is not cleared: members that the text leaves out keep the
      // values they had.
      for (const FieldInfo& field : slot.type->fields) {
        if (field.isRequired) frame.missing.push_back(&field);
      }
    } else if (slot.type) {
      Refuse(slot);
    }
    _frames.push_back(std::move(frame));
    return true;
  }

  bool Close() {
    if (Frame& frame = _frames.back(); !frame.missing.empty()) {
      // Borrows the key so that the path names the missing member; only the first one is reported.
      frame.key = frame.missing.front()->key;
      Fail("is required");
    }
    _frames.pop_back();
    return Done();
  }

  // Also makes room where needed: a list grows by one element, and a JSON object gets a null
  // member. So it must not run twice for one value. The address stays good while the value is
  // read, since its container grows again only after Done.
  Slot NextSlot() {
    if (_frames.empty()) return _root;
    Frame& frame = _frames.back();
    const Slot parent = frame.container;
    if (!parent.type) return {};
    if (parent.Is(TypeKind::Record)) return MemberSlot(frame);
    if (parent.Is(TypeKind::Json)) {
      auto& value = parent.As<JsonValue>();
      return {parent.type, frame.isArray ? &value.Add({}) : &value.Set(frame.key, {})};
    }
    const ContainerInfo& container = parent.type->container;
    if (parent.Is(TypeKind::Map)) return {&container.element(), MapEntry(parent, frame.key)};
    // Such a list takes only flags, which on_bool has already handled; any other value fails here,
    // null included.
    if (!container.add) Fail(Expectation(TypeKind::Bool));
    return {&container.element(), container.add(parent.address)};
  }

  // The slot for a value that is not null.
  Slot NextValue() {
    Slot slot = NextSlot();
    while (slot.Is(TypeKind::Optional))
      slot = {&slot.type->container.element(), slot.type->container.add(slot.address)};
    return slot;
  }

  // An exact match wins over one that differs in case. With fields id, name, level and nextField
  // 1, "name" is met on the first probe and "id" on the third, after the wrap. The value of an
  // unknown key is skipped.
  static const FieldInfo* FindByKey(const Frame& frame) {
    const std::vector<FieldInfo>& fields = frame.container.type->fields;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (const FieldInfo& field = fields[(frame.nextField + i) % fields.size()]; field.key == frame.key) return &field;
    }
    for (const FieldInfo& field : fields) {
      if (EqualsIgnoreCase(field.key, frame.key)) return &field;
    }
    return nullptr;
  }

  static Slot MemberSlot(Frame& frame) {
    const FieldInfo* field = FindByKey(frame);
    if (!field) return {};
    frame.nextField = field - frame.container.type->fields.data() + 1;
    // Being named is enough, so a required string given as null does not count as missing.
    if (field->isRequired) std::erase(frame.missing, field);
    return {&field->type(), field->In(frame.container.address)};
  }

  // JSON keys are texts, so a key type other than string is parsed, first as the name of an
  // enumerator, then as digits.
  void* MapEntry(Slot map, const std::string& key) const {
    const ContainerInfo& container = map.type->container;
    const TypeInfo& keyType = container.key();
    if (keyType.kind == TypeKind::String) return container.entry(map.address, &key);
    int64_t number = 0;
    if (!StoreEnumerator({&keyType, &number}, key)) StoreInteger({&keyType, &number}, key);
    return container.entry(map.address, &number);
  }

  // Works from the digits, so that an id never passes through a double and a float is rounded once.
  bool Number(Text rest) {
    const Slot slot = NextValue();
    const std::string_view digits = Whole(rest);
    if (slot.IsInteger()) {
      StoreInteger(slot, digits);
    } else if (slot.Is(TypeKind::Float) || slot.Is(TypeKind::Double)) {
      StoreReal(slot, digits);
    } else if (slot.Is(TypeKind::Json)) {
      int64_t integer = 0;
      // Here 5 stays an integer, while 5.0 and 9223372036854775808, one past the largest int64_t,
      // become reals.
      slot.As<JsonValue>() = ParseAll(digits, integer) ? JsonValue(integer) : JsonValue(ReadReal<double>(digits));
    } else if (slot.type) {
      Refuse(slot);
    }
    return Done();
  }

  void StoreInteger(Slot slot, std::string_view digits) const {
    // Reads 5.0 as 5. A fraction or an exponent, as in 1.5 or 1e3, is refused by the next check.
    if (digits.ends_with(".0")) digits.remove_suffix(2);
    if (digits.empty() || digits.find_first_not_of("-0123456789") != digits.npos) Refuse(slot);
    int64_t number = 0;
    uint64_t unsignedNumber = 0;
    // An unsigned number keeps its bits in the int64_t: 18446744073709551615 travels as -1. A
    // minus sign before an unsigned number fails to parse.
    const bool isRead = slot.type->isSigned ? ParseAll(digits, number) : ParseAll(digits, unsignedNumber);
    if (!slot.type->isSigned) number = static_cast<int64_t>(unsignedNumber);
    // A trial write, read back, shows whether the number fits the width of the type: in 8 bits,
    // 300 comes back as 44. The slot is written only after that.
    int64_t narrowed = 0;
    WriteInteger(*slot.type, &narrowed, number);
    if (!isRead || ReadInteger(*slot.type, &narrowed) != number) Fail("is out of range");
    WriteInteger(*slot.type, slot.address, number);
  }

  static bool StoreEnumerator(Slot slot, std::string_view name) {
    const EnumTable::Entry* entry = slot.type->enumerators ? slot.type->enumerators->Find(name) : nullptr;
    if (entry) WriteInteger(*slot.type, slot.address, entry->value);
    return entry != nullptr;
  }

  template <class T>
  T ReadReal(std::string_view digits) const {
    T value = 0;
    if (!ParseAll(digits, value)) Fail("is out of range");
    return value;
  }

  void StoreReal(Slot slot, std::string_view digits) const {
    if (slot.Is(TypeKind::Float)) {
      slot.As<float>() = ReadReal<float>(digits);
    } else {
      slot.As<double>() = ReadReal<double>(digits);
    }
  }

  template <class T>
  void StoreParsed(Slot slot, std::string_view text) const {
    const std::optional<T> value = T::TryParse(text);
    // Refuse does not return, so the value is present below.
    if (!value) Refuse(slot);
    slot.As<T>() = *value;
  }

  void StoreText(Slot slot, std::string_view text) const {
    switch (slot.type->kind) {
      case TypeKind::String: slot.As<std::string>() = text; return;
      case TypeKind::Json: slot.As<JsonValue>() = text; return;
      case TypeKind::DateTime: return StoreParsed<DateTime>(slot, text);
      case TypeKind::TimeSpan: return StoreParsed<TimeSpan>(slot, text);
      case TypeKind::Float:
      case TypeKind::Double:
        // The parsing behind StoreReal would also take "inf" or digits in quotes, so the spelling
        // is checked first.
        if (text != "NaN" && text != "Infinity" && text != "-Infinity") Refuse(slot);
        return StoreReal(slot, text);
      default:
        if (!StoreEnumerator(slot, text)) Refuse(slot);
    }
  }

  // Null empties what can be empty. A record inside another value keeps its content, and the
  // remaining kinds refuse.
  void StoreNull(Slot slot) const {
    switch (slot.type->kind) {
      case TypeKind::String: return slot.As<std::string>().clear();
      case TypeKind::Json: slot.As<JsonValue>() = {}; return;
      case TypeKind::Optional:
      case TypeKind::List:
      case TypeKind::Map: return slot.type->container.clear(slot.address);
      case TypeKind::Record:
        // A document that is only "null" holds no record.
        if (_frames.empty()) Refuse(slot);
        return;
      default: Refuse(slot);
    }
  }

  Slot _root;
  std::vector<Frame> _frames;
  std::string _parts;
};

}  // namespace

// Values are stored as their events arrive, so after a JsonError the target keeps what was written
// before the problem.
void DecodeJson(std::string_view text, const TypeInfo& type, void* value) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Comes before the check for emptiness, so that a text with nothing but the mark counts as
  // empty.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty()) throw JsonError("the text is empty");

  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
  boost::json::basic_parser<Reader> parser(options, Slot{&type, value});
  Reader::Error error;
  // False says that no more input follows, so a text that breaks off is an error. The parser stops
  // after one complete value without complaint, hence the check of what it used.
  const size_t used = parser.write_some(false, text.data(), text.size(), error);
  if (error) parser.handler().Fail(error.message());
  if (used < text.size()) parser.handler().Fail("more text follows the value");
}

}  // namespace velmora
