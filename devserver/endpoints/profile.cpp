// The player's answers to the profile questions and the ribbons that the profile card shows.

#include <algorithm>
#include <set>

#include "base/strings.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/services/items.h"
#include "devserver/services/players.h"
#include "master/master_record.h"
#include "records/endpoints/ribbon.h"
#include "records/endpoints/user.h"

namespace velmora::devserver {
namespace {

// The limit counts entries, not different ribbons, so two copies of one ribbon use two of the
// three places.
constexpr size_t kMaxShownRibbons = 3;

// A choice is a position counted from 0: with four choices, 0 to 3 pass, while -1 and 4 fail.
// `std::ssize` keeps the comparison signed.
bool IsChoiceOf(const ProfileMB& profile, int64_t value) {
  return value >= 0 && value < std::ssize(profile.choicesList.Base());
}

// Returns only if the answer fits the question's input type. `UpdateProfile` calls it before it
// touches a row, so a refused answer leaves no record and pays nothing.
void CheckAnswer(const ProfileMB& profile, const UserUpdateProfileApiRequest& request) {
  switch (profile.inputType) {
    case ProfileInputType::ChoiceValue:
      if (!IsChoiceOf(profile, request.profileValue)) Refuse("profileValue is not a choice");
      return;
    case ProfileInputType::ChoiceValueList: {
      const std::vector<int32_t> values = request.profileValueList.value_or(std::vector<int32_t>());
      const std::set<int32_t> distinct(values.begin(), values.end());
      // The set drops repeats, so {1, 1} shrinks from two values to one and is refused. Emptiness
      // needs its own test because `all_of` is true for an empty range.
      if (values.empty() || distinct.size() != values.size() ||
          !std::ranges::all_of(distinct, [&](int32_t value) { return IsChoiceOf(profile, value); })) {
        Refuse("profileValueList holds no choice, the same twice or one that does not exist");
      }
      return;
    }
    case ProfileInputType::FreeInput: {
      const std::string text = request.profileValueString.value_or("");
      if (IsBlank(text)) Refuse("profileValueString is blank");
      CheckPlayerText(text, PlayerText::Answer, "profileValueString");
      if (!NgWordsIn(text, false).empty()) Refuse("profileValueString holds a banned word");
      return;
    }
    default: Refuse("The question takes no answer");
  }
}

// A first answer pays the question's reward; a changed one pays nothing.
UserUpdateProfileApiResponse UpdateProfile(Call& call, const UserUpdateProfileApiRequest& request) {
  const ProfileMB* profile = GetMasterOf<ProfileMB>().Get(request.profileId);
  if (!profile) Refuse(Format("No profile {0}", request.profileId));
  CheckAnswer(*profile, request);

  const Player player = call.player();
  auto& answers = player.All<UserProfileInfo>();
  UserProfileInfo* answer = answers.Find(&UserProfileInfo::profileId, profile->id);
  // The epoch marks a new row as never answered, which the next line reads as a first answer.
  if (!answer) answer = &answers.Add({.profileId = profile->id, .answerTime = QenEnv::Epoch()});
  // Must be read before `answerTime` is set below; after that, a first answer would look like a
  // changed one and go unpaid.
  const bool isFirst = answer->answerTime <= QenEnv::Epoch();
  // The 0 kept for other input types is also the position of the first choice, so a reader has to
  // look at the input type before using this value.
  answer->profileValue = profile->inputType == ProfileInputType::ChoiceValue ? request.profileValue : 0;
  // What the question does not take is kept absent.
  answer->profileValueList = profile->inputType == ProfileInputType::ChoiceValueList
                                 ? request.profileValueList
                                 : std::optional<std::vector<int32_t>>();
  answer->profileValueString =
      profile->inputType == ProfileInputType::FreeInput ? request.profileValueString : std::optional<std::string>();
  answer->answerTime = QenEnv::Now();

  UserUpdateProfileApiResponse response;
  if (!isFirst) return response;
  Grant(player, profile->rewardItemList);
  response.rewardItemList = profile->rewardItemList;
  // Sent for first answers only, so each profile adds 1 once to the player's quests of this type,
  // however often the answer is changed.
  Announce(Progress{player.ownGarden(), QuestType::USER_WRITE_X_TYPES_OF_PROFILES, 1, profile->id});
  return response;
}

RibbonGetApiResponse GetRibbons(Call& call, const RibbonGetApiRequest&) {
  RibbonGetApiResponse response;
  for (const UserRibbonInfo& ribbon : call.player().All<UserRibbonInfo>()) {
    if (ribbon.num > 0) response.userRibbonList.push_back(ribbon);
  }
  return response;
}

// A ribbon owned twice may be shown twice.
void SetRibbons(Call& call, const RibbonSetApiRequest& request) {
  const std::vector<int64_t>& chosen = request.selectRibbonIdList;
  if (chosen.size() > kMaxShownRibbons) Refuse("selectRibbonIdList is too long");
  auto& owned = call.player().All<UserRibbonInfo>();
  for (const int64_t ribbonId : chosen) {
    const UserRibbonInfo* ribbon = owned.Find(&UserRibbonInfo::ribbonId, ribbonId);
    // Compares how often the ribbon is asked for with how many are owned: chosen twice with `num`
    // 1 is refused, as 2 > 1.
    if (!ribbon || std::ranges::count(chosen, ribbonId) > ribbon->num) {
      Refuse(Format("Ribbon {0} is not owned often enough", ribbonId));
    }
  }
  // The whole selection is replaced, and only after every entry has passed. An empty list clears
  // it.
  call.player().detail().selectedRibbonIdList = chosen;
}

const Endpoints kEndpoints{UpdateProfile, GetRibbons, SetRibbons};

}  // namespace
}  // namespace velmora::devserver
