/*
 * Compares two matching filters field by field, pairing the profile conditions by profile id
 * instead of by position.
 */
#include "master/tables/matching.h"

#include <algorithm>

namespace velmora {

bool MatchingFilterMI::Same(const MatchingFilterMI& other) const {
  // These lists compare element by element, so age ids {1, 2} and {2, 1} count as different.
  return gender == other.gender && genderList == other.genderList && ageIdList == other.ageIdList &&
         residenceIdList == other.residenceIdList && maxDistanceKilometers == other.maxDistanceKilometers &&
         IsSameProfileFilterList(profileFilterList, other.profileFilterList);
}

bool MatchingFilterMI::IsSameProfileFilterList(const std::vector<ProfileFilterMI>& first,
                                               const std::vector<ProfileFilterMI>& second) {
  // The size check catches extra conditions in `second`, which the walk over `first` would not
  // meet.
  return first.size() == second.size() && std::ranges::all_of(first, [&](const ProfileFilterMI& filter) {
           const auto partner = std::ranges::find(second, filter.profileId, &ProfileFilterMI::profileId);
           return partner != second.end() && partner->targetIndexList == filter.targetIndexList;
         });
}

}  // namespace velmora
