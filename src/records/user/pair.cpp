#include "records/user/pair.h"

namespace velmora {

std::vector<int32_t> UserProfileInfo::GetProfileValueAsList() const {
  if (profileValueList && !profileValueList->empty()) return *profileValueList;
  return {static_cast<int32_t>(profileValue)};
}

void UserProfileInfo::SetProfileValueAsList(std::vector<int32_t> values, bool isOnCheckBox) {
  if (isOnCheckBox) {
    profileValueList = std::move(values);
  } else {
    profileValue = values.empty() ? 0 : values.front();
  }
}

MatchingFilterMI UserMatchingFilterInfo::CreateMatchingFilterMI() const {
  MatchingFilterMI filter;
  filter.gender = gender;
  filter.genderList = genderList.value_or(std::vector<GenderType>());
  filter.ageIdList = ageIdList.value_or(std::vector<int64_t>());
  filter.residenceIdList = residenceIdList.value_or(std::vector<int64_t>());
  filter.profileFilterList = profileFilterList.value_or(std::vector<ProfileFilterMI>());
  filter.maxDistanceKilometers = maxDistanceKilometers;
  return filter;
}

}  // namespace velmora
