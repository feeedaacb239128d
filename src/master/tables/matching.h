// The master tables of matching and profiles.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/pair.h"
#include "master/enums/user.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// An age range; both ends belong to it.
struct AgeMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/age"};

  int64_t id = 0;
  LocalizedText name;
  int32_t minAge = 0;
  // Since both ends count, a range of 20 to 24 is followed without overlap by one that starts at
  // 25.
  int32_t maxAge = 0;
  VELMORA_FIELDS(id, name, minAge, maxAge)
};

struct CountryMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/country"};

  int64_t id = 0;
  LocalizedText name;
  int64_t initialGroupId = 0;
  bool ignoreAgeCertification = false;
  std::string countryCode;
  VELMORA_FIELDS(id, name, initialGroupId, ignoreAgeCertification, countryCode)
};

// Residences hang below a country through `countryId`, and a matching filter selects them by id in
// `residenceIdList`.
struct ResidenceMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/residence"};

  int64_t id = 0;
  LocalizedText name;
  int32_t countryId = 0;
  int32_t regionNumber = 0;
  int32_t priority = 0;
  VELMORA_FIELDS(id, name, countryId, regionNumber, priority)
};

// A distance band shown on profiles.
struct DistanceDisplayMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/distanceDisplay"};

  int64_t id = 0;
  LocalizedText name;
  float minDistanceKilometer = 0;
  float maxDistanceKilometer = 0;
  VELMORA_FIELDS(id, name, minDistanceKilometer, maxDistanceKilometer)
};

// One step of the distance slider.
struct DistanceFilterMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/distanceFilter"};

  int64_t id = 0;
  // The slider position is stored apart from the distance, so the steps need not be evenly spaced
  // in kilometers.
  int32_t sliderValue = 0;
  LocalizedText name;
  // Has the same unit and type as `MatchingFilterMI::maxDistanceKilometers`, so a step's value
  // fits there without conversion.
  float distanceKilometers = 0;
  bool isDefault = false;
  VELMORA_FIELDS(id, sliderValue, name, distanceKilometers, isDefault)
};

// A search for partners who meet one condition.
struct ConditionMatchMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/conditionMatch"};

  int64_t id = 0;
  ConditionMatchType type{};
  LocalizedText name;
  LocalizedText description;
  bool enabled = false;
  int32_t sortOrder = 0;
  // A numeric and a textual operand sit side by side, so one table can hold conditions of either
  // kind.
  int64_t value = 0;
  std::string valueString;
  VELMORA_FIELDS(id, type, name, description, enabled, sortOrder, value, valueString)
};

// A profile question.
struct ProfileMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/profile"};

  int64_t id = 0;
  LocalizedText title;
  int32_t taskIdToOpen = 0;
  int32_t gpToRefineOpen = 0;
  ProfileInputType inputType{};
  ProfileScoringType scoringType{};
  int32_t maxScore = 0;
  int32_t componentScore = 0;
  std::vector<ItemMI> rewardItemList;
  // Each language has its own list of choices. Filters refer to a choice by its index, so the
  // order must agree between languages, and inserting or moving a choice changes what existing
  // indexes mean.
  Localized<std::vector<std::string>> choicesList;
  LocalizedText placeHolder;
  int32_t sortOrder = 0;
  bool isShowInDetailProfileDialog = false;
  VELMORA_FIELDS(id, title, taskIdToOpen, gpToRefineOpen, inputType, scoringType, maxScore, componentScore,
                 rewardItemList, choicesList, placeHolder, sortOrder, isShowInDetailProfileDialog)
};

// A profile question that the matching filter offers as a detail condition.
struct RefineMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/refine"};

  int64_t id = 0;
  int64_t profileId = 0;
  int64_t openVipLevel = 0;
  // Both flags exclude, so a row that sets neither is used in domestic and foreign matching alike.
  bool isNotUsedInDomestic = false;
  bool isNotUsedInForeign = false;
  VELMORA_FIELDS(id, profileId, openVipLevel, isNotUsedInDomestic, isNotUsedInForeign)
};

// The acceptable answers to one profile question, as indexes into its choices.
struct ProfileFilterMI {
  // `IsSameProfileFilterList` pairs the conditions of two filters by this id.
  int64_t profileId = 0;
  // Compared as a sequence: {0, 2} and {2, 0} are different answers to `Same`, so build the list
  // in one fixed order.
  std::vector<int32_t> targetIndexList;
  VELMORA_FIELDS(profileId, targetIndexList)
};

// A user's matching filter, as the screens compare it.
struct MatchingFilterMI {
  GenderType gender{};
  std::vector<GenderType> genderList;
  // Holds ids of `AgeMB` rows, not ages; the bounds have to be looked up there.
  std::vector<int64_t> ageIdList;
  std::vector<int64_t> residenceIdList;
  std::vector<ProfileFilterMI> profileFilterList;
  // `Same` compares this float exactly, without a tolerance, so a value that was recalculated or
  // rounded on the way can make two filters differ.
  float maxDistanceKilometers = 0;
  // `Same` names its fields by hand. A new field must be added there as well as here, or filters
  // that differ only in that field still count as equal.
  VELMORA_FIELDS(gender, genderList, ageIdList, residenceIdList, profileFilterList, maxDistanceKilometers)

  bool Same(const MatchingFilterMI& other) const;

  // The order of the conditions does not matter; that of the answers within one does.
  static bool IsSameProfileFilterList(const std::vector<ProfileFilterMI>& first,
                                      const std::vector<ProfileFilterMI>& second);
};

// The wording of a private question for one purpose.
struct PurposePrivateQuestionMI {
  int64_t purposeTypeId = 0;
  std::string title;
  VELMORA_FIELDS(purposeTypeId, title)
};

struct PrivateQuestionMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/privateQuestion"};

  int64_t id = 0;
  LocalizedText title;
  // The language comes first and the purpose second: each language carries its own list of
  // wordings, which is why `PurposePrivateQuestionMI::title` is a plain string.
  Localized<std::vector<PurposePrivateQuestionMI>> questionList;
  // Kept apart from `taskIdToOpen`, so the dialog and the opening can depend on different tasks.
  int32_t taskIdToDialogPresented = 0;
  int32_t taskIdToOpen = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, title, questionList, taskIdToDialogPresented, taskIdToOpen, rewardItemList)
};

// A node in a graph of purposes, not a strict tree, since it can list several parents. Links are
// stored from both ends, so adding or removing one means editing the parent's row and the child's.
struct PurposeTypeMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/purposeType"};

  int64_t id = 0;
  std::vector<int64_t> parentPurposeTypeIdList;
  std::vector<int64_t> childPurposeTypeIdList;
  VELMORA_FIELDS(id, parentPurposeTypeIdList, childPurposeTypeIdList)
};

// Handed out when a pair is dissolved.
struct PairWithdrawRewardMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/pairWithdrawReward"};

  int64_t id = 0;
  int64_t areaId = 0;
  bool isCouple = false;
  // The two sides have separate lists, so they can receive different rewards from the same row.
  std::vector<ItemMI> fromUserRewardItemList;
  std::vector<ItemMI> toUserRewardItemList;
  VELMORA_FIELDS(id, areaId, isCouple, fromUserRewardItemList, toUserRewardItemList)
};

// Ties a user to a birthday. This is the one table in this header with `isClientTarget` turned
// off; the others keep the attribute's default.
struct PairOfferIgnoredBirthdayMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/pairOfferIgnoredBirthday", .isClientTarget = false};

  int64_t id = 0;
  int64_t userId = 0;
  DateTime birthday;
  VELMORA_FIELDS(id, userId, birthday)
};

}  // namespace velmora
