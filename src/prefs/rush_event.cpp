/*
 * Builds the keys of one group's event data, with the group id written into each name. The id is
 * resolved when the key is made, so a key object kept while LatestGroupId changes still points at
 * the earlier group.
 */
#include "prefs/rush_event.h"

namespace velmora::LocalPrefsUtil::RushEvent {

namespace {

KeyName OfGroup(const char* pattern, int64_t groupId) {
  const int64_t resolved = ResolveGroupId(groupId);
  return resolved > 0 ? KeyName(pattern, resolved) : KeyName::Nowhere();
}

}  // namespace

int64_t ResolveGroupId(int64_t groupId) { return groupId > 0 ? groupId : LatestGroupId.Get(); }

LongKey EventId(int64_t groupId) { return OfGroup("rushEvent/eventId_{}", groupId); }
// Dates are shared by default; asking for the prefix keeps them beside the group's other values.
DateKey EndDate(int64_t groupId) { return {OfGroup("rushEvent/endDate_{}", groupId), Scope::Prefixed}; }
DateKey ExpireDate(int64_t groupId) { return {OfGroup("rushEvent/expireDate_{}", groupId), Scope::Prefixed}; }
IntKey GroupGrade(int64_t groupId) { return OfGroup("rushEvent/groupGrade_{}", groupId); }
LongKey Score(int64_t groupId) { return OfGroup("rushEvent/score_{}", groupId); }

// With 0 while the latest group is 12, this deletes the entries of group 12. LatestGroupId itself
// stays.
void DeleteKey(int64_t groupId) {
  EventId(groupId).Delete();
  EndDate(groupId).Delete();
  ExpireDate(groupId).Delete();
  GroupGrade(groupId).Delete();
  Score(groupId).Delete();
}

}  // namespace velmora::LocalPrefsUtil::RushEvent
