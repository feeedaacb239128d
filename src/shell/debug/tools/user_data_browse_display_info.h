// One member of the user data as the developers' browser shows it: its name, and whether it holds a plain value, a
// list or a record. Rows read the members through the records' field tables, so every member shows, set or not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/reflection.h"

namespace velmora {

enum class DisplayInfoType { OutsideList = 0, List = 1, Class = 2, NotDisplay = 3 };

struct UserDataBrowseDisplayInfo {
  std::string name;
  DisplayInfoType type = DisplayInfoType::OutsideList;
  // What the member holds, kept alive with the record it lies in; empty when absent.
  std::shared_ptr<const void> value;
  const TypeInfo* valueType = nullptr;

  bool IsList() const { return value && valueType->kind == TypeKind::List; }
  // An optional is seen through: an empty one is an absent value.
  void SetValue(std::shared_ptr<const void> newValue, const TypeInfo& valueTypeIn);
  // The elements of a list, in order; nothing for anything else.
  std::vector<UserDataBrowseDisplayInfo> GetValueList() const;
};

namespace UserDataBrowse {

// A row of a whole record, such as the user data.
UserDataBrowseDisplayInfo RowOf(std::shared_ptr<const void> record, const TypeInfo& type, std::string name = {});
// The members of a record, in declaration order; nothing for anything else.
std::vector<UserDataBrowseDisplayInfo> GetParameterNameAndValue(const UserDataBrowseDisplayInfo& target);
// A plain value as name and value, a record as JSON, a list as its name over one line of JSON per element.
std::string GetDisplayInformation(const UserDataBrowseDisplayInfo& row);
// The lines of one element of a list.
std::string DisplayListTypeInformation(const std::vector<UserDataBrowseDisplayInfo>& rows);

}  // namespace UserDataBrowse
}  // namespace velmora
