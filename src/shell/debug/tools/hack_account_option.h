// The options of the test-account tool, and the choices of its run that depend on nothing but the master data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/observable.h"
#include "master/enums/avatar.h"
#include "master/enums/progress.h"
#include "records/endpoints/gacha.h"
#include "records/user/user_data.h"

namespace velmora {

enum class HackAccountType { New = 0, Current = 1, Select = 2 };

struct SimpleHackAccountOption {
  std::string presetName;
  std::string birthday;
  std::string newUserName;
  std::string newUserForceMatchingId;
  int64_t currentSkipQuestId = 0;
  int64_t currentSkipUserTaskId = 0;
  int64_t currentSkipShareUserTaskId = 0;
  int64_t currentSkipIslandTaskId = 0;
  int64_t selectedId = 0;
  int32_t gender = 1;
  bool isSkipTutorial = true;
  bool isPairing = true;
  bool isCreateNewAccount = true;
  bool isGiveRandomAvatar = false;
  bool isUseSkipFunction = true;
  bool isGiveAllItem = true;
  bool isSetRandomAvatarDeck = false;
  bool isUnlockAllUI = true;
  int32_t numberOfGiveRandomAvatarParts = 15;
  int32_t pairTypeOption = 0;
  int32_t hackAccountType = 0;
  std::optional<GachaBoxInfo> selectedOpenedGachaBoxInfo;
  VELMORA_FIELDS(presetName, birthday, newUserName, newUserForceMatchingId, currentSkipQuestId, currentSkipUserTaskId,
                 currentSkipShareUserTaskId, currentSkipIslandTaskId, selectedId, gender, isSkipTutorial, isPairing,
                 isCreateNewAccount, isGiveRandomAvatar, isUseSkipFunction, isGiveAllItem, isSetRandomAvatarDeck,
                 isUnlockAllUI, numberOfGiveRandomAvatarParts, pairTypeOption, hackAccountType,
                 selectedOpenedGachaBoxInfo)

  // Each stores the id when the text names a row of its table, else 0, and answers which.
  bool ValidSkipQuestId(const std::string& text);
  bool ValidSkipUserTaskId(const std::string& text);
  bool ValidSkipShareUserTaskId(const std::string& text);
  bool ValidSkipIslandTaskId(const std::string& text);
  // Any 32-bit integer; else 0.
  bool ValidNumberofGiveRandomAvatarParts(const std::string& text);
};

namespace HackAccount {

inline constexpr int DEFAULT_GIVE_RANDOM_AVATAR_NUMBER = 15;
inline constexpr int SKIP_QUEST_MILESTONE_COUNT = 20;

enum class TaskSkipType { Unknown = 0, Garden = 1, Love = 2, Island = 3 };

// The fashion types, in the order of their members.
std::vector<AvatarEquipmentType> GetFashionTabTypeList();
// One of each avatar part of the set of the box's first avatar pickup and of the box itself; none when no pickup is an
// avatar part.
std::vector<ItemMI> SelectedAvatarSetParts(const GachaBoxInfo& box);
// Up to `randomCount` parts of the type, in a random order; once the user owns any part, only those not owned yet.
std::vector<int64_t> SelectRandomAvatarEquipmentPiece(AvatarEquipmentType type, int randomCount);
// One of each random part of every fashion type: `count` of a type, or 15 for a count below 1.
std::vector<ItemMI> RandomAvatarParts(int count);
// Whether the user owns at least `baseCount` parts of each of the types.
bool IsRandomAvatarDeckAvailable(const std::vector<AvatarEquipmentType>& targetTypeList, int baseCount);
// The deck wearing a random owned part of each type, keeping its own where the user owns none of a type; none when the
// user owns no part at all.
std::optional<UserAvatarDeckInfo> GetEquipRandomAvatarDeck(const std::vector<AvatarEquipmentType>& targetTypeList,
                                                           const UserAvatarDeckInfo& deckInfo);

// The path of the account step; Current also stands for "nothing to do".
HackAccountType ChosenPath(const SimpleHackAccountOption& option, int64_t signedInUserId);

// "hack", the user id, the milliseconds of `now`, "@" and the domain.
std::string TakeOverMail(int64_t targetUserId, DateTime now, const std::string& domain);
// "T_" and the user id, its 0s and 1s written as kanji.
std::string GeneratedUserName(int64_t userId);
// None when the text is the number 0; the typed "yyyyMMdd" date when valid; else 1 January 1990.
std::optional<DateTime> BirthdayToRegister(const std::string& text);
// The presets of the master constant, after the unused entry.
std::vector<SimpleHackAccountOption> Presets();
// The presets of a JSON array. A null member keeps the record's default, as a missing one does, and a preset that does
// not read is left out on its own.
std::vector<SimpleHackAccountOption> PresetsFrom(std::string_view json);
// The options as the clipboard gets them: indented JSON with its double quotes escaped, no forced partner.
std::string ClipboardText(SimpleHackAccountOption option);

struct TutorialProgress {
  int64_t playedTutorialId = 0;
  std::vector<std::pair<TutorialCategoryType, int64_t>> heartplot;
  std::vector<std::pair<TutorialCategoryType, int64_t>> spot;
};
// Every tutorial played.
TutorialProgress SkippedTutorialProgress();
// What the server says a taken-over account has played, from the rows of its play type.
TutorialProgress TakenOverTutorialProgress(const TutorialInfo& info, int32_t tutorialPlayType);
void StoreTutorialProgress(const TutorialProgress& progress);

// Wipes the stored settings but the chosen server, the key prefix and the download path (written back even when
// empty), then stores the client key and the user id.
void StoreOnlyTheAccount(int64_t userId, const std::vector<uint8_t>& clientKey);

// Binds the device to an account that answered to the client key: wipes the stored settings but the chosen server,
// the key prefix and the download path, stores the key and the user id, and opens a session. Leaves the held user
// data empty and gives the account's tutorial play type. The terms of use are left as the wipe leaves them.
Observable<int32_t> SignIn(int64_t userId, std::vector<uint8_t> clientKey);

// Shows the garden made by a forced pairing, already stored as the current one: reloads it, then lights the pair's
// hearts and its pair button, and brings the matchable date in line. Without the garden screen only the currency
// bar and the date follow.
Observable<Unit> ShowNewPairGarden(bool isGardenShown);
// After a forced couple offer was accepted: folds the pair buttons and frames the own thumbnail for the partner, and
// brings the matchable date in line. Without the garden screen only the date follows.
void MarkNewCouple(int64_t partnerId, bool isGardenShown);
// The pairing presentation of the couple, the parent on the left.
Observable<Unit> PresentNewCouple(UserGardenInfo garden);

// What the shared-garden part of the skip step does, from the pairing step's outcome.
enum class SharedGardenSkip {
  // Goes on to the current garden.
  Run,
  // Passed over: the user cannot match.
  CannotMatch,
  // Passed over: the pairing step found no partner.
  NoPartner,
};
SharedGardenSkip ChooseSharedGardenSkip(bool isPairing, bool canMatch, bool hasMadePair, bool isForcedSkipMatching);

TaskSkipType FindTaskType(int64_t taskId);
// The tasks to skip, in order, after the last completed one of the kind; empty when the target is not ahead.
std::vector<int64_t> TaskSkipList(int64_t targetTaskId, const std::vector<UserTaskInfo>& userTasks);
int64_t LastCompletedTask(TaskSkipType kind, const std::vector<UserTaskInfo>& userTasks);
// The Moon an island skip needs.
int32_t IslandMoonNeeded(int64_t targetTaskId, int64_t lastCompletedId);
int64_t LastReceivedQuest(QuestCategory category, const std::vector<UserQuestInfo>& userQuests);
std::vector<int64_t> QuestCompletionList(int64_t targetQuestId, int64_t lastReceivedId);

}  // namespace HackAccount

}  // namespace velmora
