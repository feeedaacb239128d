// Run-time descriptions of records and their members, built on first use from the macros of base/describe.h.
//
// Whatever walks records (the JSON codec, comparison, the data browser) is written once against TypeInfo and plain
// addresses, so a record costs one small table to compile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/json_value.h"

namespace velmora {

struct TypeInfo;
// Types refer to each other through functions, which lets a record hold its own kind.
using TypeGetter = const TypeInfo& (*)();

enum class TypeKind {
  Bool,
  Integer,
  Enum,
  Float,
  Double,
  String,
  DateTime,
  TimeSpan,
  Json,
  Optional,
  List,
  Map,
  Record
};

struct FieldInfo {
  std::string_view name;
  std::string_view key;
  size_t offset = 0;
  TypeGetter type = nullptr;
  bool omitsDefault = false;
  bool isRequired = false;

  void* In(void* record) const { return static_cast<char*>(record) + offset; }
  const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

// An Optional (std::optional or std::shared_ptr) is a container of at most one element.
struct ContainerInfo {
  using EntryVisitor = std::function<void(const void* key, const void* value)>;

  TypeGetter element = nullptr;
  size_t (*count)(const void* container) = nullptr;
  void (*clear)(void* container) = nullptr;

  // Optional and List. A list of bool has no element to point at, so it has `addFlag` in place of `add`.
  const void* (*at)(const void* container, size_t index) = nullptr;
  void* (*add)(void* container) = nullptr;
  void (*addFlag)(void* container, bool flag) = nullptr;

  // Map. `entry` finds or makes the value of a key.
  TypeGetter key = nullptr;
  void* (*entry)(void* container, const void* key) = nullptr;
  void (*forEach)(const void* container, const EntryVisitor& visit) = nullptr;
};

struct TypeInfo {
  TypeKind kind{};
  size_t size = 0;
  bool isSigned = false;
  // Of a record or an enumeration, without its namespace.
  std::string_view name;
  const EnumTable* enumerators = nullptr;
  ContainerInfo container;
  std::vector<FieldInfo> fields;
  // Of a record that extends another, the first of `fields` that the record declares itself: the base's come first.
  size_t ownFieldsFrom = 0;

  const FieldInfo* FindField(std::string_view fieldName) const;
};

template <class T>
const TypeInfo& TypeOf();

// The value of an Integer or an Enum.
int64_t ReadInteger(const TypeInfo& type, const void* value);
void WriteInteger(const TypeInfo& type, void* value, int64_t number);

// Absent, empty, zero or false; for a record, in all its members.
bool IsDefault(const TypeInfo& type, const void* value);
bool DeepEquals(const TypeInfo& type, const void* a, const void* b);

// Compares member by member, for records that have no operator==.
template <class T>
bool DeepEquals(const T& a, const T& b) {
  return DeepEquals(TypeOf<T>(), &a, &b);
}

// Calls `visit(aMember, bMember)` with the real types for each member of two records, as a merge needs.
template <class T, class Visit>
void ForEachFieldPair(T& a, const T& b, Visit visit) {
  auto visitAll = [&]<class... Members>(const char*, Members&... members) {
    const std::ptrdiff_t distance = reinterpret_cast<intptr_t>(&b) - reinterpret_cast<intptr_t>(&a);
    (visit(members, *reinterpret_cast<const Members*>(reinterpret_cast<intptr_t>(&members) + distance)), ...);
  };
  a.DescribeFields(visitAll);
}

// Calls `visit(member)` with the real type for each member of a record.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
  auto visitAll = [&](const char*, auto&... members) { (visit(members), ...); };
  record.DescribeFields(visitAll);
}

namespace reflection_detail {

struct WireRules {
  std::optional<std::string_view> omitDefault;
  std::string_view required;
  std::string_view wireKeys;
  std::string_view unsent;
};

class RecordBuilder {
 public:
  struct Member {
    const void* address;
    TypeGetter type;
    size_t size;
    size_t alignment;
    // Of a member that is a row of values of `type`, each a field of its own under the member's name and a suffix.
    std::span<const std::string_view> keySuffixes;
  };

  // `signature` is that of a function whose only template argument is the record.
  RecordBuilder(const char* signature, const void* sample, size_t size, size_t alignment);
  ~RecordBuilder();

  template <class... Members>
  void operator()(const char* names, Members&... members) {
    Add(names, {MemberOf(members)...});
  }

  const TypeInfo& Finish(const WireRules& rules, bool isAggregate);

 private:
  template <class T>
  static Member MemberOf(const T& member) {
    if constexpr (requires { T::kKeySuffixes; }) {
      static_assert(sizeof(T) == sizeof(typename T::Form) * T::kKeySuffixes.size());
      return {&member, &TypeOf<typename T::Form>, sizeof(T), alignof(T), T::kKeySuffixes};
    } else {
      return {&member, &TypeOf<T>, sizeof(T), alignof(T)};
    }
  }

  void Add(std::string_view names, std::initializer_list<Member> members);
  bool HasUnlistedMember() const;

  TypeInfo _type;
  const void* _sample;
  size_t _alignment;
  std::vector<Member> _members;
};

// These keep their result for the life of the program.
const TypeInfo& MakeScalar(TypeKind kind, size_t size, bool isSigned = false, const EnumTable* enumerators = nullptr);
const TypeInfo& MakeContainer(TypeKind kind, const ContainerInfo& container);

template <class T>
const TypeInfo& DescribeRecord() {
  T sample{};
  RecordBuilder builder(__PRETTY_FUNCTION__, &sample, sizeof(T), alignof(T));
  sample.DescribeFields(builder);
  WireRules rules;
  if constexpr (requires { T::kOmitDefault; }) rules.omitDefault = T::kOmitDefault;
  if constexpr (requires { T::kRequired; }) rules.required = T::kRequired;
  if constexpr (requires { T::kWireKeys; }) rules.wireKeys = T::kWireKeys;
  if constexpr (requires { T::kUnsent; }) rules.unsent = T::kUnsent;
  return builder.Finish(rules, std::is_aggregate_v<T>);
}

template <class T, class Element>
const TypeInfo& DescribeOptional() {
  ContainerInfo info{.element = &TypeOf<Element>};
  info.count = [](const void* self) -> size_t { return *static_cast<const T*>(self) ? 1 : 0; };
  info.clear = [](void* self) { static_cast<T*>(self)->reset(); };
  info.at = [](const void* self, size_t) -> const void* { return &**static_cast<const T*>(self); };
  info.add = [](void* self) -> void* {
    if constexpr (requires { typename T::element_type; }) {
      auto element = std::make_shared<Element>();
      *static_cast<T*>(self) = element;
      return element.get();
    } else {
      return &static_cast<T*>(self)->emplace();
    }
  };
  return MakeContainer(TypeKind::Optional, info);
}

// An OptionalList is described as an optional that holds a list.
template <class T>
const TypeInfo& DescribeOptionalList() {
  using List = std::vector<typename T::value_type>;
  ContainerInfo info{.element = &TypeOf<List>};
  info.count = [](const void* self) -> size_t { return static_cast<const T*>(self)->IsPresent() ? 1 : 0; };
  info.clear = [](void* self) { static_cast<T*>(self)->MarkAbsent(); };
  info.at = [](const void* self, size_t) -> const void* {
    return static_cast<const List*>(static_cast<const T*>(self));
  };
  info.add = [](void* self) -> void* { return static_cast<List*>(&(*static_cast<T*>(self) = List())); };
  return MakeContainer(TypeKind::Optional, info);
}

template <class T>
const TypeInfo& DescribeList() {
  ContainerInfo info{.element = &TypeOf<typename T::value_type>};
  info.count = [](const void* self) { return static_cast<const T*>(self)->size(); };
  info.clear = [](void* self) { static_cast<T*>(self)->clear(); };
  if constexpr (std::is_same_v<typename T::value_type, bool>) {
    static constexpr bool kFlags[] = {false, true};
    info.at = [](const void* self, size_t i) -> const void* { return &kFlags[(*static_cast<const T*>(self))[i]]; };
    info.addFlag = [](void* self, bool flag) { static_cast<T*>(self)->push_back(flag); };
  } else {
    info.at = [](const void* self, size_t i) -> const void* { return &(*static_cast<const T*>(self))[i]; };
    info.add = [](void* self) -> void* { return &static_cast<T*>(self)->emplace_back(); };
  }
  return MakeContainer(TypeKind::List, info);
}

template <class T>
const TypeInfo& DescribeMap() {
  using Key = typename T::key_type;
  static_assert(std::is_same_v<Key, std::string> || std::is_integral_v<Key> || std::is_enum_v<Key>);
  ContainerInfo info{.element = &TypeOf<typename T::mapped_type>, .key = &TypeOf<Key>};
  info.count = [](const void* self) { return static_cast<const T*>(self)->size(); };
  info.clear = [](void* self) { static_cast<T*>(self)->clear(); };
  info.entry = [](void* self, const void* key) -> void* {
    Key copy;
    if constexpr (std::is_same_v<Key, std::string>) {
      copy = *static_cast<const Key*>(key);
    } else {
      __builtin_memcpy(&copy, key, sizeof copy);
    }
    return &(*static_cast<T*>(self))[copy];
  };
  info.forEach = [](const void* self, const ContainerInfo::EntryVisitor& visit) {
    for (const auto& entry : *static_cast<const T*>(self)) visit(&entry.first, &entry.second);
  };
  return MakeContainer(TypeKind::Map, info);
}

template <class T>
const TypeInfo& Describe() {
  if constexpr (requires(T& record, RecordBuilder& builder) { record.DescribeFields(builder); }) {
    return DescribeRecord<T>();
  } else if constexpr (std::is_integral_v<T>) {
    return MakeScalar(std::is_same_v<T, bool> ? TypeKind::Bool : TypeKind::Integer, sizeof(T), std::is_signed_v<T>);
  } else if constexpr (std::is_enum_v<T>) {
    const EnumTable* enumerators = nullptr;
    if constexpr (DescribedEnum<T>) enumerators = &EnumTableOf<T>();
    return MakeScalar(TypeKind::Enum, sizeof(T), std::is_signed_v<std::underlying_type_t<T>>, enumerators);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return MakeScalar(std::is_same_v<T, float> ? TypeKind::Float : TypeKind::Double, sizeof(T));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return MakeScalar(TypeKind::String, sizeof(T));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return MakeScalar(TypeKind::DateTime, sizeof(T));
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    return MakeScalar(TypeKind::TimeSpan, sizeof(T));
  } else if constexpr (std::is_same_v<T, JsonValue>) {
    return MakeScalar(TypeKind::Json, sizeof(T));
  } else if constexpr (requires { typename T::mapped_type; }) {
    return DescribeMap<T>();
  } else if constexpr (requires { typename T::element_type; }) {
    return DescribeOptional<T, std::remove_const_t<typename T::element_type>>();
  } else if constexpr (requires(T& list) { list.IsPresent(); }) {
    return DescribeOptionalList<T>();
  } else if constexpr (requires(T& optional) { optional.has_value(); }) {
    return DescribeOptional<T, typename T::value_type>();
  } else {
    static_assert(requires(T& list) { list.capacity(); }, "This type needs VELMORA_FIELDS");
    return DescribeList<T>();
  }
}

}  // namespace reflection_detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& type = reflection_detail::Describe<T>();
  return type;
}

}  // namespace velmora
