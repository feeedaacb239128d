/*
 * Turns typed, untyped-pointer data into rows and rows into text. RowOf makes the first row from a
 * whole record, GetParameterNameAndValue and GetValueList step from a row into its members or
 * elements, and SetValue classes each new row. GetDisplayInformation then picks the text form by
 * that class. Every derived row points inside its parent's object but shares ownership with it, so
 * a row may outlive the row it came from.
 */
#include "shell/debug/tools/user_data_browse_display_info.h"

#include "base/format.h"
#include "base/json.h"

namespace velmora {
namespace {

constexpr auto kLineBreak = "\r\n";

std::string JsonOf(const UserDataBrowseDisplayInfo& row) {
  return row.value ? EncodeJson(*row.valueType, row.value.get()) : "null";
}

// The casts rely on valueType naming the real type behind the pointer. Other kinds go through JSON
// and lose one pair of outer quotes; the size test keeps size() - 2 from wrapping below zero.
std::string PlainText(const UserDataBrowseDisplayInfo& row) {
  if (!row.value) return "";
  switch (row.valueType->kind) {
    case TypeKind::String: return *static_cast<const std::string*>(row.value.get());
    case TypeKind::Bool: return *static_cast<const bool*>(row.value.get()) ? "True" : "False";
    default: {
      std::string text = JsonOf(row);
      // Dates and durations are written as quoted texts.
      if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
      return text;
    }
  }
}

}  // namespace

void UserDataBrowseDisplayInfo::SetValue(std::shared_ptr<const void> newValue, const TypeInfo& valueTypeIn) {
  const TypeInfo* seen = &valueTypeIn;
  // Optionals may be nested, so this peels one layer per turn. An optional of an optional holding
  // 3 takes two turns and ends as the number 3; an empty layer at any depth ends as an absent
  // value.
  while (newValue && seen->kind == TypeKind::Optional) {
    if (seen->container.count(newValue.get()) == 0) {
      newValue = nullptr;
      break;
    }
    // The new pointer addresses the inner value but shares ownership with the old one, which keeps
    // the enclosing object alive.
    newValue = std::shared_ptr<const void>(newValue, seen->container.at(newValue.get(), 0));
    seen = &seen->container.element();
  }
  // Both members are set before the type is chosen, because IsList reads them. An absent value
  // counts as plain whatever its declared type, so a missing list is shown as a name with nothing
  // after the colon, not as "(Empty)".
  value = std::move(newValue);
  valueType = seen;
  if (!value) {
    type = DisplayInfoType::OutsideList;
  } else if (IsList()) {
    type = DisplayInfoType::List;
  } else {
    type = seen->kind == TypeKind::Record || seen->kind == TypeKind::Map ? DisplayInfoType::Class
                                                                         : DisplayInfoType::OutsideList;
  }
}

std::vector<UserDataBrowseDisplayInfo> UserDataBrowseDisplayInfo::GetValueList() const {
  std::vector<UserDataBrowseDisplayInfo> elements;
  // IsList comes first because it also proves that there is a value, which makes valueType fit to
  // read.
  if (!IsList() || !valueType->container.at) return elements;
  const TypeInfo& element = valueType->container.element();
  for (size_t i = 0; i < valueType->container.count(value.get()); ++i) {
    UserDataBrowseDisplayInfo row;
    row.SetValue(std::shared_ptr<const void>(value, valueType->container.at(value.get(), i)), element);
    elements.push_back(std::move(row));
  }
  return elements;
}

UserDataBrowseDisplayInfo UserDataBrowse::RowOf(std::shared_ptr<const void> record, const TypeInfo& type,
                                                std::string name) {
  UserDataBrowseDisplayInfo row{.name = std::move(name)};
  row.SetValue(std::move(record), type);
  return row;
}

std::vector<UserDataBrowseDisplayInfo> UserDataBrowse::GetParameterNameAndValue(
    const UserDataBrowseDisplayInfo& target) {
  std::vector<UserDataBrowseDisplayInfo> rows;
  if (!target.value || target.valueType->kind != TypeKind::Record) return rows;
  // Only what the record's own type declares: the members of a base record it extends are left out.
  const std::vector<FieldInfo>& fields = target.valueType->fields;
  // With five fields and ownFieldsFrom at 2, the rows are made from fields 2, 3 and 4. The offset
  // must not exceed the number of fields, as subspan does not check it.
  for (const FieldInfo& field : std::span(fields).subspan(target.valueType->ownFieldsFrom)) {
    rows.push_back(RowOf(std::shared_ptr<const void>(target.value, field.In(target.value.get())), field.type(),
                         std::string(field.name)));
  }
  return rows;
}

std::string UserDataBrowse::GetDisplayInformation(const UserDataBrowseDisplayInfo& row) {
  // A record's text carries no name, while the other shown forms begin with it. A list named "ids"
  // with 4 and 9 gives "ids", "4" and "9" on three lines; a plain 7 named "level" gives "level:7".
  switch (row.type) {
    case DisplayInfoType::Class: return JsonOf(row);
    case DisplayInfoType::List: {
      std::string text = row.name;
      const std::vector<UserDataBrowseDisplayInfo> elements = row.GetValueList();
      if (elements.empty()) return text + kLineBreak + "(Empty)";
      for (const UserDataBrowseDisplayInfo& element : elements) text += kLineBreak + JsonOf(element);
      return text;
    }
    case DisplayInfoType::OutsideList: return Format("{0}:{1}", row.name, PlainText(row));
    case DisplayInfoType::NotDisplay: return "";
  }
  return "";
}

std::string UserDataBrowse::DisplayListTypeInformation(const std::vector<UserDataBrowseDisplayInfo>& rows) {
  // Only this empty form ends in a line break; the joined rows below have breaks between them and
  // none at the end.
  if (rows.empty()) return std::string("(Empty)") + kLineBreak;
  std::string text;
  for (const UserDataBrowseDisplayInfo& row : rows) {
    if (!text.empty()) text += kLineBreak;
    text += GetDisplayInformation(row);
  }
  return text;
}

}  // namespace velmora
