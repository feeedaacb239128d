/*
 * Works out how profile answers are ordered, worded and limited. A choice answer holds positions
 * in the profile's choicesList; since ChoicesForAnswer may drop choices, PositionsOf translates
 * values into places in the shorter list. ChoicesForAnswer and RequiredPurposeAnswer apply one
 * rule from two sides: with the married value in the marriage history, only two purposes are
 * offered, and an answer holding neither is replaced.
 */
#include "features/profile/profile_answers.h"

#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "records/qen_env.h"

namespace velmora::ProfileAnswers {

bool IsAnswered(const UserProfileInfo& answer) { return answer.answerTime > QenEnv::Epoch(); }

std::vector<const ProfileMB*> SortedProfiles(bool onlyInDetailDialog) {
  std::vector<const ProfileMB*> profiles;
  for (const ProfileMB& profile : GetMasterOf<ProfileMB>()) {
    if (!onlyInDetailDialog || profile.isShowInDetailProfileDialog) profiles.push_back(&profile);
  }
  std::ranges::sort(profiles, [](const ProfileMB* left, const ProfileMB* right) {
    // The id settles equal sort orders, which keeps the result fixed although this sort is not
    // stable.
    return std::pair(left->sortOrder, left->id) < std::pair(right->sortOrder, right->id);
  });
  return profiles;
}

// The pointer leads into the caller's vector, so it must not outlive or follow a change of it.
// Null means no answer.
const UserProfileInfo* Find(const std::vector<UserProfileInfo>& answers, int64_t profileId) {
  const auto found = std::ranges::find(answers, profileId, &UserProfileInfo::profileId);
  return found == answers.end() ? nullptr : &*found;
}

std::string FormatAnswerText(const ProfileMB& profile, const std::vector<int32_t>& values) {
  const std::vector<std::string>& choices = profile.choicesList();
  std::vector<std::string> texts;
  for (const int32_t value : values) {
    // Values outside the list are skipped: with three choices, 0, 5, 2 gives the first and third
    // texts.
    if (value >= 0 && value < std::ssize(choices)) texts.push_back(choices[value]);
  }
  return Join(",", texts);
}

std::string AnswerText(const ProfileMB& profile, const UserProfileInfo& answer) {
  if (profile.inputType == ProfileInputType::FreeInput) return answer.profileValueString.value_or("");
  return FormatAnswerText(profile, answer.GetProfileValueAsList());
}

bool IsOpened(const ProfileMB& profile, const std::vector<UserTaskInfo>& userTaskList) {
  // A taskIdToOpen of 0 means that no task is needed.
  return profile.taskIdToOpen == 0 || std::ranges::any_of(userTaskList, [&](const UserTaskInfo& task) {
           return task.taskId == profile.taskIdToOpen && task.completeTime > QenEnv::Epoch();
         });
}

std::vector<ChoicesValueAndTextSet> ChoicesForAnswer(const ProfileMB& profile,
                                                     const std::vector<UserProfileInfo>& ownAnswers) {
  std::vector<ChoicesValueAndTextSet> choices;
  const std::vector<std::string>& texts = profile.choicesList();
  for (int value = 0; value < std::ssize(texts); ++value) choices.push_back({.value = value, .text = texts[value]});
  if (profile.id != kPurposeProfileId) return choices;
  const UserProfileInfo* marriage = Find(ownAnswers, kMarriageHistoryProfileId);
  if (!marriage || !Contains(marriage->GetProfileValueAsList(), ConstProfile::MarriedValueOfMarriageHistory())) {
    return choices;
  }
  // The remaining choices keep their original values, so value and position can differ from here
  // on.
  std::erase_if(choices, [](const ChoicesValueAndTextSet& choice) {
    return choice.value != ConstProfile::GameValueOfVelmoraPurpose() &&
           choice.value != ConstProfile::HardcoreGamerValueOfVelmoraPurpose();
  });
  return choices;
}

std::vector<int> PositionsOf(const std::vector<ChoicesValueAndTextSet>& choices, const std::vector<int32_t>& values) {
  std::vector<int> positions;
  for (const int32_t value : values) {
    // With choices of values 3 and 5, the values 5 and 1 give only position 1; a value not on
    // offer is dropped.
    const auto found = std::ranges::find(choices, value, &ChoicesValueAndTextSet::value);
    if (found != choices.end()) positions.push_back(static_cast<int>(found - choices.begin()));
  }
  return positions;
}

// Empty when nothing has to change: an answer is missing, the married value is absent, or an
// accepted purpose is already chosen, even beside others.
std::optional<UserProfileInfo> RequiredPurposeAnswer(const std::vector<UserProfileInfo>& ownAnswers) {
  const UserProfileInfo* marriage = Find(ownAnswers, kMarriageHistoryProfileId);
  const UserProfileInfo* purpose = Find(ownAnswers, kPurposeProfileId);
  if (!marriage || !purpose) return std::nullopt;
  if (!Contains(marriage->GetProfileValueAsList(), ConstProfile::MarriedValueOfMarriageHistory())) {
    return std::nullopt;
  }
  const std::vector<int32_t> purposes = purpose->GetProfileValueAsList();
  if (Contains(purposes, ConstProfile::GameValueOfVelmoraPurpose()) ||
      Contains(purposes, ConstProfile::HardcoreGamerValueOfVelmoraPurpose())) {
    return std::nullopt;
  }
  // Works on a copy; the whole list of purposes gives way to the single game value, and the
  // caller's answers stay untouched.
  UserProfileInfo fixed = *purpose;
  const ProfileMB* master = GetMasterOf<ProfileMB>().Get(kPurposeProfileId);
  fixed.SetProfileValueAsList({ConstProfile::GameValueOfVelmoraPurpose()},
                              master && master->inputType == ProfileInputType::ChoiceValueList);
  return fixed;
}

}  // namespace velmora::ProfileAnswers
