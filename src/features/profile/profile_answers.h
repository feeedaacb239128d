// How profile answers read, which choices a question offers and which answers go together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/tables/matching.h"
#include "records/user/garden.h"
#include "records/user/pair.h"
#include "ui/dialogs/select_from_list_dialog.h"

namespace velmora::ProfileAnswers {

inline constexpr int kMaxTextNum = 13;  // Graphemes in a line of an answer.
inline constexpr int kFreeInputLineNum = 5;
inline constexpr int64_t kPurposeProfileId = 1;
inline constexpr int64_t kMarriageHistoryProfileId = 38;

// The answer list's measures: a panel of one line, each line of a longer answer, the gap between panels and the
// room above the first and below the last together.
inline constexpr float kPanelHeight = 50;
inline constexpr float kRightPanelHeight = 42;
inline constexpr float kTopSpace = 4;
inline constexpr float kPanelSpace = 24;
inline constexpr float kFirstAndLastItemSpace = 96;

// A panel of one line is as high as its question, one of more lines as its answer and a little room.
constexpr float PanelHeight(int lines) { return lines < 2 ? kPanelHeight : lines * kRightPanelHeight + kTopSpace; }

bool IsAnswered(const UserProfileInfo& answer);
// The questions by their order, then their id; only those that `isShown` keeps.
std::vector<const ProfileMB*> SortedProfiles(bool onlyInDetailDialog = false);
const UserProfileInfo* Find(const std::vector<UserProfileInfo>& answers, int64_t profileId);
// The choices' texts, in the order of the values, joined by commas. A value that is no choice is passed over.
std::string FormatAnswerText(const ProfileMB& profile, const std::vector<int32_t>& values);
// The free text as it was written, or the choices.
std::string AnswerText(const ProfileMB& profile, const UserProfileInfo& answer);
// Whether a partner's answer may be shown: its task has been completed in the garden the two share.
bool IsOpened(const ProfileMB& profile, const std::vector<UserTaskInfo>& userTaskList);

// Every choice, valued by its position; a married player is offered only the purposes that suit a game.
std::vector<ChoicesValueAndTextSet> ChoicesForAnswer(const ProfileMB& profile,
                                                     const std::vector<UserProfileInfo>& ownAnswers);
// The select dialog takes positions in its list, and answers values.
std::vector<int> PositionsOf(const std::vector<ChoicesValueAndTextSet>& choices, const std::vector<int32_t>& values);
// The purpose that a married player must answer instead, when theirs suits no game; none when it is fine.
std::optional<UserProfileInfo> RequiredPurposeAnswer(const std::vector<UserProfileInfo>& ownAnswers);

}  // namespace velmora::ProfileAnswers
