// Reads values out of a page that marks them with ids, as in <span id="count">3</span>.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/reflection.h"

namespace velmora::HtmlUtil {

// The text of the first element of each id, without leading white space. Only an element whose sole attribute is its
// id and that holds nothing but text counts.
std::map<std::string, std::string> ParseId(std::string_view html);

void MapId(std::string_view html, const TypeInfo& type, void* record);

// A record whose numbers, flags and texts are those of the ids of the same names, as far as they can be converted.
template <class Record>
Record MapId(std::string_view html) {
  Record record{};
  MapId(html, TypeOf<Record>(), &record);
  return record;
}

}  // namespace velmora::HtmlUtil
