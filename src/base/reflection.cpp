/*
 * Builds descriptions of types at run time and uses them to read, write and compare values through
 * untyped pointers. A RecordBuilder gathers fields through Add, bases first, and Finish applies
 * the wire rules and moves the description into storage that is never freed. DeepEquals and
 * IsDefault then walk such a description, going down into the fields of a record.
 */
#include "base/reflection.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <set>

#include "base/log.h"
#include "base/reflection_checks.h"
#include "base/strings.h"

namespace velmora {
namespace {

template <class T>
const T& Keep(T value) {
  static std::mutex mutex;
  // Never destroyed, because records are still written while the program ends.
  static auto* const kept = new std::deque<T>;
  const std::scoped_lock lock(mutex);
  // A deque that grows at its end leaves its elements where they are, so references handed out
  // earlier stay valid.
  return kept->emplace_back(std::move(value));
}

// The records described with a member left out of their list. Never destroyed, as the descriptions are not.
struct Unlisted {
  std::mutex mutex;
  std::set<const TypeInfo*> records;
};

Unlisted& TheUnlisted() {
  static auto* const unlisted = new Unlisted;
  return *unlisted;
}

// The names and quoted keys in the text of a macro's arguments.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Quotes let a key hold separators: id = "user id", name gives the words id, user id and name.
  for (size_t start = 0; (start = text.find_first_not_of(", =")) != text.npos;) {
    const bool isQuoted = text[start] == '"';
    text.remove_prefix(start + isQuoted);
    words.push_back(text.substr(0, text.find_first_of(isQuoted ? "\"" : ", =")));
    // Drops the closing quote too, which would otherwise open another word.
    text.remove_prefix(words.back().size() + isQuoted);
  }
  return words;
}

// From "... [T = velmora::Name<Arguments>]".
std::string_view RecordName(std::string_view signature) {
  const std::string_view name = signature.substr(signature.find("T = ") + 4);
  // Arguments are cut off before the last colon is sought, so velmora::Page<velmora::Item> gives
  // Page and not Item. With no colon, rfind gives npos, and adding 1 wraps to 0, which keeps the
  // whole name.
  const std::string_view qualified = name.substr(0, name.find_first_of("<];"));
  return qualified.substr(qualified.rfind(':') + 1);
}

template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

template <class T>
bool Same(const void* a, const void* b) {
  return As<T>(a) == As<T>(b);
}

template <class Signed>
int64_t Load(const void* value, bool isSigned) {
  Signed number;
  // Copies the bytes instead of casting the pointer, since the object may be of another type, such
  // as an enum.
  std::memcpy(&number, value, sizeof number);
  // An unsigned number is widened with zeros: the byte 0xFF reads as 255, but as -1 when signed.
  // An unsigned 64-bit number above the int64_t range comes back negative.
  return isSigned ? number : static_cast<int64_t>(static_cast<std::make_unsigned_t<Signed>>(number));
}

bool SameElements(const ContainerInfo& container, const void* a, const void* b) {
  const size_t count = container.count(a);
  // Checked first, so that b is not asked for an element it lacks.
  if (count != container.count(b)) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!DeepEquals(container.element(), container.at(a, i), container.at(b, i))) return false;
  }
  return true;
}

bool SameEntries(const ContainerInfo& map, const void* a, const void* b) {
  // Tries each entry of a against each of b, so order does not matter, but the cost grows with the
  // product of the sizes. As keys are unique, two maps with the same two entries give 2 matches,
  // equal to both counts; a third entry in b makes its count 3, and they differ.
  size_t matches = 0;
  map.forEach(a, [&](const void* keyOfA, const void* valueOfA) {
    map.forEach(b, [&](const void* keyOfB, const void* valueOfB) {
      matches += DeepEquals(map.key(), keyOfA, keyOfB) && DeepEquals(map.element(), valueOfA, valueOfB);
    });
  });
  return matches == map.count(a) && matches == map.count(b);
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // Searches by member name, not by wire key, which Finish may have changed.
  const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
  return found == fields.end() ? nullptr : &*found;
}

int64_t ReadInteger(const TypeInfo& type, const void* value) {
  switch (type.size) {
    case 1: return Load<int8_t>(value, type.isSigned);
    case 2: return Load<int16_t>(value, type.isSigned);
    case 4: return Load<int32_t>(value, type.isSigned);
    default: return Load<int64_t>(value, type.isSigned);
  }
}

void WriteInteger(const TypeInfo& type, void* value, int64_t number) {
  static_assert(std::endian::native == std::endian::little);
  // The low bytes come first, so a narrow type keeps the low part of the number: 300 written to
  // one byte leaves 44. The size must not exceed the eight bytes of number.
  std::memcpy(value, &number, type.size);
}

bool IsDefault(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case TypeKind::Bool:
    case TypeKind::Integer:
    case TypeKind::Enum: return ReadInteger(type, value) == 0;
    case TypeKind::Float: return As<float>(value) == 0;
    case TypeKind::Double: return As<double>(value) == 0;
    case TypeKind::String: return As<std::string>(value).empty();
    case TypeKind::DateTime: return As<DateTime>(value) == DateTime();
    case TypeKind::TimeSpan: return As<TimeSpan>(value) == TimeSpan();
    case TypeKind::Json: return As<JsonValue>(value).IsNull();
    case TypeKind::Optional:
    case TypeKind::List:
    // Only the count matters: a list that holds a single zero is not default.
    case TypeKind::Map: return type.container.count(value) == 0;
    case TypeKind::Record: break;
  }
  // A record is default when all its listed fields are, so one without fields is default too.
  return std::ranges::all_of(type.fields,
                             [&](const FieldInfo& field) { return IsDefault(field.type(), field.In(value)); });
}

bool DeepEquals(const TypeInfo& type, const void* a, const void* b) {
  switch (type.kind) {
    case TypeKind::Bool:
    case TypeKind::Integer:
    case TypeKind::Enum: return ReadInteger(type, a) == ReadInteger(type, b);
    // Compared with ==, so NaN differs even from itself, while 0 and -0 are equal.
    case TypeKind::Float: return Same<float>(a, b);
    case TypeKind::Double: return Same<double>(a, b);
    case TypeKind::String: return Same<std::string>(a, b);
    case TypeKind::DateTime: return Same<DateTime>(a, b);
    case TypeKind::TimeSpan: return Same<TimeSpan>(a, b);
    case TypeKind::Json: return Same<JsonValue>(a, b);
    case TypeKind::Optional:
    case TypeKind::List: return SameElements(type.container, a, b);
    case TypeKind::Map: return SameEntries(type.container, a, b);
    case TypeKind::Record: break;
  }
  return std::ranges::all_of(
      type.fields, [&](const FieldInfo& field) { return DeepEquals(field.type(), field.In(a), field.In(b)); });
}

namespace reflection_detail {

// Keeps only the sample's address, from which offsets are measured, so the sample must stay in
// place while the builder is in use.
RecordBuilder::RecordBuilder(const char* signature, const void* sample, size_t size, size_t alignment)
    : _type{.kind = TypeKind::Record, .size = size, .name = RecordName(signature)},
      _sample(sample),
      _alignment(alignment) {}

RecordBuilder::~RecordBuilder() = default;

void RecordBuilder::Add(std::string_view names, std::initializer_list<Member> members) {
  // The names must stand in the same order as the members, as the two are paired by position.
  // Names and keys are views into this text, so it must last as long as the description.
  const std::vector<std::string_view> words = Words(names);
  // A base describes its members first, so the last call names the record's own.
  _type.ownFieldsFrom = _type.fields.size();
  for (size_t i = 0; Member member : members) {
    const size_t offset = static_cast<const char*>(member.address) - static_cast<const char*>(_sample);
    if (member.keySuffixes.empty()) {
      _type.fields.push_back({.name = words[i], .key = words[i], .offset = offset, .type = member.type});
    }
    for (size_t form = 0; form < member.keySuffixes.size(); ++form) {
      // The field holds only a view, so the joined text has to be kept for good.
      const std::string_view key = Keep(std::string(words[i]).append(member.keySuffixes[form]));
      // Splits the member into equal parts, one for each suffix: 12 bytes at offset 8 with three
      // suffixes give fields at 8, 12 and 16.
      const size_t formOffset = offset + form * member.size / member.keySuffixes.size();
      _type.fields.push_back({.name = key, .key = key, .offset = formOffset, .type = member.type});
    }
    // The first member after a base may follow the base's own padding.
    if (i++ == 0) member.alignment = _alignment;
    _members.push_back(member);
  }
}

// A hole that padding cannot explain is a member. This misses only a small one that hides in padding.
bool RecordBuilder::HasUnlistedMember() const {
  std::vector<Member> members = _members;
  // The holes are found by walking memory upwards, and members may be listed in another order than
  // they are laid out.
  std::ranges::sort(members, {}, &Member::address);
  // A marker without size at the record's end, so that the space after the last member is checked
  // too.
  members.push_back({.address = static_cast<const char*>(_sample) + _type.size, .alignment = _alignment});
  const char* end = static_cast<const char*>(_sample);
  for (const Member& member : members) {
    const char* start = static_cast<const char*>(member.address);
    // Padding is always smaller than the alignment of what follows. After a member that ends at
    // byte 4, one at byte 8 leaves a hole if its alignment is 4, but only padding if it is 8. A
    // record that lists nothing is not reported, or an empty struct of one byte would be.
    if (start >= end + member.alignment) return !_members.empty();
    end = start + member.size;
  }
  return false;
}

const TypeInfo& RecordBuilder::Finish(const WireRules& rules, bool isAggregate) {
  const auto field = [this](std::string_view name) -> FieldInfo& {
    const auto found = std::ranges::find(_type.fields, name, &FieldInfo::name);
    // Stops on a rule for an unknown member, which would otherwise have no effect.
    if (found == _type.fields.end()) throw std::logic_error(Format("{0} lists no member {1}", _type.name, name));
    return *found;
  };
  for (FieldInfo& each : _type.fields) each.omitsDefault = rules.omitDefault == "";
  for (const std::string_view name : Words(rules.omitDefault.value_or(""))) field(name).omitsDefault = true;
  for (const std::string_view name : Words(rules.required)) field(name).isRequired = true;
  const std::vector<std::string_view> keys = Words(rules.wireKeys);
  // Words come in pairs, member then key. Fields are found by name, which stays as it is, so
  // changing a key does not disturb later lookups.
  for (size_t i = 0; i + 1 < keys.size(); i += 2) field(keys[i]).key = keys[i + 1];

  // Naming any unsent member turns this check off for the whole record.
  const bool isUnlisted = isAggregate && rules.unsent.empty() && HasUnlistedMember();
  if (isUnlisted) LogError(Format("{0} has a member that neither VELMORA_FIELDS nor VELMORA_UNSENT names", _type.name));
  // Empties the builder's description, so the check and the message above, which read it, must
  // come first, and Finish can be called only once.
  const TypeInfo& kept = Keep(std::move(_type));
  if (isUnlisted) {
    const std::scoped_lock lock(TheUnlisted().mutex);
    TheUnlisted().records.insert(&kept);
  }
  return kept;
}

const TypeInfo& MakeScalar(TypeKind kind, size_t size, bool isSigned, const EnumTable* enumerators) {
  return Keep(TypeInfo{kind, size, isSigned, enumerators ? enumerators->name() : "", enumerators});
}

const TypeInfo& MakeContainer(TypeKind kind, const ContainerInfo& container) {
  return Keep(TypeInfo{.kind = kind, .container = container});
}

}  // namespace reflection_detail

bool HasUnlistedMember(const TypeInfo& record) {
  const std::scoped_lock lock(TheUnlisted().mutex);
  // Looks for the address, so it must be given the description that Finish returned, not a copy.
  return TheUnlisted().records.contains(&record);
}

}  // namespace velmora
