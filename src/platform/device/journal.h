// Where the stand-ins for a phone's services note what they were given: device/<service>.jsonl in the profile folder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/describe.h"

namespace velmora::Journal {

struct Entry {
  std::string action;
  std::map<std::string, std::string> details;
  VELMORA_FIELDS(action, details)
};

// A journal that cannot be written is logged, never thrown.
void Write(std::string_view service, const Entry& entry);
std::vector<Entry> Read(std::string_view service);
std::vector<Entry> Read(const std::string& profileFolder, std::string_view service);

}  // namespace velmora::Journal
