#include "shell/debug/tools/hack_account_option.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "features/pair/pairing_dialog.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "master/tables/tutorial.h"
#include "platform/device/settings_store.h"
#include "prefs/develop.h"
#include "prefs/system.h"
#include "prefs/tutorial.h"
#include "prefs/user.h"
#include "records/qen_env.h"
#include "rules/avatar.h"
#include "scene/garden_manager.h"
#include "server/api/login.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/velmora_logger.h"
#include "services/util/matching_state.h"
#include "ui/currency_bar/property_manager.h"

namespace velmora {
namespace {

template <class Row>
int64_t IdOfRow(const std::string& text) {
  const std::optional<int64_t> id = ParseLong(text);
  return id && GetMasterOf<Row>().Get(*id) ? *id : 0;
}

bool IsSet(DateTime time) { return time > QenEnv::Epoch(); }

bool IsTaskMilestone(int64_t id) { return id % 10000 == 1; }

bool IsQuestMilestone(int64_t id) {
  const int64_t rest = id % 10000;
  return rest == 1 || rest % HackAccount::SKIP_QUEST_MILESTONE_COUNT == 0;
}

// The milestones up to the target that lie beyond the last one done, then the target when it is not the last of them.
template <class IsMilestone>
std::vector<int64_t> Path(const std::vector<int64_t>& sameKindIds, int64_t target, int64_t lastDone,
                          IsMilestone isMilestone) {
  std::vector<int64_t> path;
  for (const int64_t id : sameKindIds) {
    if (id <= target && id > lastDone && isMilestone(id)) path.push_back(id);
  }
  std::ranges::sort(path);
  if (path.empty() || path.back() != target) path.push_back(target);
  return path;
}

}  // namespace

bool SimpleHackAccountOption::ValidSkipQuestId(const std::string& text) {
  return (currentSkipQuestId = IdOfRow<QuestMB>(text)) != 0;
}
bool SimpleHackAccountOption::ValidSkipUserTaskId(const std::string& text) {
  return (currentSkipUserTaskId = IdOfRow<TaskMB>(text)) != 0;
}
bool SimpleHackAccountOption::ValidSkipShareUserTaskId(const std::string& text) {
  return (currentSkipShareUserTaskId = IdOfRow<TaskMB>(text)) != 0;
}
bool SimpleHackAccountOption::ValidSkipIslandTaskId(const std::string& text) {
  return (currentSkipIslandTaskId = IdOfRow<TaskMB>(text)) != 0;
}
bool SimpleHackAccountOption::ValidNumberofGiveRandomAvatarParts(const std::string& text) {
  const std::optional<int> count = ParseInt(text);
  numberOfGiveRandomAvatarParts = count.value_or(0);
  return count.has_value();
}

namespace HackAccount {

HackAccountType ChosenPath(const SimpleHackAccountOption& option, int64_t signedInUserId) {
  switch (option.hackAccountType) {
    case static_cast<int>(HackAccountType::Current): return HackAccountType::Current;
    case static_cast<int>(HackAccountType::Select):
      if (option.selectedId <= 0) return HackAccountType::New;
      return option.selectedId == signedInUserId ? HackAccountType::Current : HackAccountType::Select;
    default: return HackAccountType::New;
  }
}

std::string TakeOverMail(int64_t targetUserId, DateTime now, const std::string& domain) {
  return Format("hack{0}{1}@{2}", targetUserId, now.Millisecond(), domain);
}

std::string GeneratedUserName(int64_t userId) {
  std::string name = "T_";
  for (const char digit : std::to_string(userId)) {
    name += digit == '0' ? "零" : digit == '1' ? "一" : std::string(1, digit);
  }
  return name;
}

std::optional<DateTime> BirthdayToRegister(const std::string& text) {
  if (ParseLong(text) == 0) return std::nullopt;
  if (text.size() == 8) {
    if (const std::optional<DateTime> date = DateTime::TryParseExact(text, "yyyyMMdd")) return date;
  }
  return DateTime(1990, 1, 1);
}

namespace {

// Also in the objects of a list, such as the pickups of a gacha box.
JsonValue WithoutNulls(const JsonValue& value) {
  if (value.kind() == JsonValue::Kind::Array) {
    JsonValue items = JsonValue::Array();
    for (const JsonValue& item : value.items()) items.Add(WithoutNulls(item));
    return items;
  }
  if (value.kind() != JsonValue::Kind::Object) return value;
  JsonValue kept = JsonValue::Object();
  for (const JsonValue::Member& member : value.members()) {
    if (!member.value.IsNull()) kept.Set(member.key, WithoutNulls(member.value));
  }
  return kept;
}

bool IsOwned(const UserDataInfo& data, int64_t id) {
  return std::ranges::any_of(data.userAvatarEquipmentList,
                             [id](const UserAvatarEquipmentInfo& owned) { return owned.avatarEquipmentId == id; });
}

// Each element gets a random key, and they are sorted by it.
void Shuffle(std::vector<int64_t>& list) {
  std::vector<std::pair<double, int64_t>> keyed;
  for (const int64_t item : list) keyed.emplace_back(Random::Value(), item);
  std::ranges::sort(keyed, {}, &std::pair<double, int64_t>::first);
  list.clear();
  for (const auto& [key, item] : keyed) list.push_back(item);
}

std::vector<int64_t> OwnedOfType(const UserDataInfo& data, AvatarEquipmentType type) {
  std::vector<int64_t> ids;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
    if (row.type == type && IsOwned(data, row.id)) ids.push_back(row.id);
  }
  return ids;
}

int64_t* SlotOf(AvatarOutfit& outfit, AvatarEquipmentType type) {
  using enum AvatarEquipmentType;
  switch (type) {
    case Hair: return &outfit.hairId;
    case Tops: return &outfit.topsId;
    case Bottoms: return &outfit.bottomsId;
    case Shoes: return &outfit.shoesId;
    case Background: return &outfit.backgroundId;
    case BackAccesory: return &outfit.backAccessoryId;
    case HeadAccessory: return &outfit.headAccessoryId;
    case NeckAccessory: return &outfit.neckAccessoryId;
    case MakeUp: return &outfit.makeupId;
    case Eye: return &outfit.eyeId;
    case Eyebrow: return &outfit.eyebrowId;
    case Nose: return &outfit.noseId;
    case Mouth: return &outfit.mouthId;
    case Ear: return &outfit.earId;
    case Countours: return &outfit.countoursId;
    case Socks: return &outfit.socksId;
    case Glasses: return &outfit.glassesId;
    case EarItem: return &outfit.earItemId;
    case LeftHandItem: return &outfit.leftHandItemId;
    case Gloves: return &outfit.glovesId;
    case Freckles: return &outfit.frecklesId;
    case Beard: return &outfit.beardId;
    default: return nullptr;
  }
}

ItemMI AvatarPart(int64_t id) { return {.itemType = ItemType::AvatarEquipment, .itemId = id, .num = 1}; }

}  // namespace

std::vector<AvatarEquipmentType> GetFashionTabTypeList() {
  std::vector<AvatarEquipmentType> types;
  for (const AvatarEquipmentType type : EnumValues<AvatarEquipmentType>()) {
    if (AvatarUtil::IsFashionTabType(type)) types.push_back(type);
  }
  return types;
}

std::vector<ItemMI> SelectedAvatarSetParts(const GachaBoxInfo& box) {
  const auto pickup = std::ranges::find(box.pickupItemList, ItemType::AvatarEquipment, &ItemMI::itemType);
  if (pickup == box.pickupItemList.end()) return {};
  const int64_t setId = GetMasterOf<AvatarEquipmentMB>().Require(pickup->itemId).gachaBoxId;
  std::vector<ItemMI> parts;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
    if (row.gachaBoxId == setId || row.gachaBoxId == box.id) parts.push_back(AvatarPart(row.id));
  }
  return parts;
}

std::vector<int64_t> SelectRandomAvatarEquipmentPiece(AvatarEquipmentType type, int randomCount) {
  const UserDataInfo& data = ApplicationContext::UserData();
  const bool ownsAny = !data.userAvatarEquipmentList.empty();
  std::vector<int64_t> ids;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
    if (row.type == type && !(ownsAny && IsOwned(data, row.id))) ids.push_back(row.id);
  }
  Shuffle(ids);
  if (std::ssize(ids) > randomCount) ids.resize(std::max(randomCount, 0));
  return ids;
}

std::vector<ItemMI> RandomAvatarParts(int count) {
  if (count < 1) count = DEFAULT_GIVE_RANDOM_AVATAR_NUMBER;
  std::vector<ItemMI> parts;
  for (const AvatarEquipmentType type : GetFashionTabTypeList()) {
    for (const int64_t id : SelectRandomAvatarEquipmentPiece(type, count)) parts.push_back(AvatarPart(id));
  }
  return parts;
}

bool IsRandomAvatarDeckAvailable(const std::vector<AvatarEquipmentType>& targetTypeList, int baseCount) {
  return std::ranges::all_of(targetTypeList, [baseCount](AvatarEquipmentType type) {
    return std::ssize(OwnedOfType(ApplicationContext::UserData(), type)) >= baseCount;
  });
}

std::optional<UserAvatarDeckInfo> GetEquipRandomAvatarDeck(const std::vector<AvatarEquipmentType>& targetTypeList,
                                                           const UserAvatarDeckInfo& deckInfo) {
  const UserDataInfo& data = ApplicationContext::UserData();
  UserAvatarDeckInfo filled = deckInfo;
  bool ownsAny = false;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) ownsAny = ownsAny || IsOwned(data, row.id);
  if (!ownsAny) return std::nullopt;
  for (const AvatarEquipmentType type : targetTypeList) {
    std::vector<int64_t> owned = OwnedOfType(data, type);
    Shuffle(owned);
    if (int64_t* slot = SlotOf(filled, type); slot && !owned.empty()) *slot = owned.front();
  }
  return filled;
}

std::vector<SimpleHackAccountOption> PresetsFrom(std::string_view json) {
  const std::optional<JsonValue> list = TryFromJson<JsonValue>(json);
  if (!list || list->kind() != JsonValue::Kind::Array) {
    LogError("DebugHackAccountPresetList is not a JSON array");
    return {};
  }
  std::vector<SimpleHackAccountOption> presets;
  for (const JsonValue& preset : list->items()) {
    try {
      if (preset.kind() != JsonValue::Kind::Object) throw JsonError("expected an object");
      presets.push_back(FromJsonValue<SimpleHackAccountOption>(WithoutNulls(preset)));
    } catch (const JsonError& error) {
      LogError(Format("A preset of DebugHackAccountPresetList is left out: {0}", error.what()));
    }
  }
  return presets;
}

std::vector<SimpleHackAccountOption> Presets() { return PresetsFrom(ConstDebug::HackAccountPresetList()); }

std::string ClipboardText(SimpleHackAccountOption option) {
  option.newUserForceMatchingId.clear();
  JsonValue json = ToJsonValue(option);
  if (!option.selectedOpenedGachaBoxInfo) json.Set("selectedOpenedGachaBoxInfo", JsonValue());
  std::string text = ToJson(json, JsonStyle::Indented);
  std::string escaped;
  for (const char c : text) {
    if (c == '"') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

namespace {

using Groups = std::map<TutorialCategoryType, int64_t>;

Groups LargestIdByCategory(bool isLove, std::optional<int32_t> playType = std::nullopt) {
  Groups groups;
  for (const TutorialMB& row : GetMasterOf<TutorialMB>()) {
    if (!row.isSpot || row.isLove != isLove || (playType && row.playType != *playType)) continue;
    int64_t& largest = groups[row.categoryNumber];
    largest = std::max(largest, row.id);
  }
  return groups;
}

std::vector<std::pair<TutorialCategoryType, int64_t>> Played(const Groups& groups,
                                                             const std::vector<TutorialCategoryType>* played) {
  std::vector<std::pair<TutorialCategoryType, int64_t>> result;
  for (const auto& [category, id] : groups) {
    const bool isPlayed = !played || std::ranges::find(*played, category) != played->end();
    result.emplace_back(category, isPlayed ? id : 0);
  }
  return result;
}

}  // namespace

TutorialProgress SkippedTutorialProgress() {
  TutorialProgress progress;
  for (const TutorialMB& row : GetMasterOf<TutorialMB>()) {
    if (!row.isLove && !row.isSpot) progress.playedTutorialId = std::max(progress.playedTutorialId, row.id);
  }
  progress.heartplot = Played(LargestIdByCategory(true), nullptr);
  progress.spot = Played(LargestIdByCategory(false), nullptr);
  return progress;
}

TutorialProgress TakenOverTutorialProgress(const TutorialInfo& info, int32_t tutorialPlayType) {
  TutorialProgress progress;
  for (const TutorialMB& row : GetMasterOf<TutorialMB>()) {
    if (row.playType == tutorialPlayType && row.categoryNumber == info.type) progress.playedTutorialId = row.id;
  }
  const std::vector<TutorialCategoryType> played = info.GetSpotList();
  progress.heartplot = Played(LargestIdByCategory(true, tutorialPlayType), &played);
  progress.spot = Played(LargestIdByCategory(false, tutorialPlayType), &played);
  return progress;
}

void StoreTutorialProgress(const TutorialProgress& progress) {
  LocalPrefsUtil::Tutorial::PlayedTutorialId.Set(progress.playedTutorialId);
  for (const auto& [category, id] : progress.heartplot) {
    LocalPrefsUtil::Tutorial::PlayedHeartplotTutorialId(category).Set(id);
  }
  for (const auto& [category, id] : progress.spot) LocalPrefsUtil::Tutorial::PlayedSpotTutorialId(category).Set(id);
}

void StoreOnlyTheAccount(int64_t userId, const std::vector<uint8_t>& clientKey) {
  // What chooses the server and names this installation's keys stays, so that the restart reaches the same server.
  const std::string downloadSetting = LocalPrefsUtil::Develop::CustomDownloadSettingData.Get();
  const std::string server = LocalPrefsUtil::System::INI.Get();
  const std::string keyPrefix = LocalPrefsUtil::System::KeyPrefix.Get();
  Device::Settings().DeleteAll();
  if (!keyPrefix.empty()) LocalPrefsUtil::System::KeyPrefix.Set(keyPrefix);
  if (!server.empty()) LocalPrefsUtil::System::INI.Set(server);
  LocalPrefsUtil::System::ClientKey.Set(clientKey);
  // Written back as it was read, an empty path too.
  LocalPrefsUtil::Develop::CustomDownloadSettingData.Set(downloadSetting);
  LocalPrefsUtil::User::UserId.Set(userId);
}

Observable<int32_t> SignIn(int64_t userId, std::vector<uint8_t> clientKey) {
  StoreOnlyTheAccount(userId, clientKey);
  const NewSessionApiResponse session =
      co_await APIConnection::RequestNewSession(clientKey, userId, VelmoraLogger::GetLog(), {}, /*retry=*/false);
  ApplicationContext::SetSessionToken(session.sessionToken);
  ApplicationContext::SetSessionUserId(userId);
  ApplicationContext::SetUserId(userId);
  co_await APIConnection::GetUserInfo({.displayLoadingView = true, .isSkipLoginBonusStackableDialog = false});
  const std::optional<UserDetailInfo>& detail = ApplicationContext::UserData().userDetail;
  const int32_t tutorialPlayType = detail ? detail->tutorialPlayType : 0;
  ApplicationContext::ClearUserData();
  ApplicationContext::SetUserGardenId(0);
  ApplicationContext::SetAndSaveCurrentUserGardenId(0);
  co_return tutorialPlayType;
}

Observable<Unit> ShowNewPairGarden(bool isGardenShown) {
  if (isGardenShown) {
    co_await GardenManager::RefreshObservable(true);
    co_await Delay(0.5);
  }
  PropertyManager::SetHeartColor();
  PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb, true);
  if (isGardenShown) GardenManager::RefreshPairButton();
  MatchingUtil::UpdateMatchableReferenceDate();
  if (isGardenShown) GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
  co_return {};
}

void MarkNewCouple(int64_t partnerId, bool isGardenShown) {
  if (isGardenShown) GardenManager::RefreshPairButton();
  MatchingUtil::UpdateMatchableReferenceDate();
  if (!isGardenShown) return;
  GardenManager::ShowOffArrowButton();
  GardenManager::ExpandPairButton(false);
  GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
  GardenManager::SetMyThumbanilFrameImage(partnerId);
}

Observable<Unit> PresentNewCouple(UserGardenInfo garden) {
  const int64_t self = ApplicationContext::userId();
  co_await PairingDialogFactory::Create({.leftUserId = garden.isParent ? self : garden.shareUserId,
                                         .rightUserId = garden.isParent ? garden.shareUserId : self,
                                         .isCouple = true});
  co_return {};
}

SharedGardenSkip ChooseSharedGardenSkip(bool isPairing, bool canMatch, bool hasMadePair, bool isForcedSkipMatching) {
  // A pair that this run made may itself have used the last free plot or made a couple: the user cannot match then,
  // and it is that pair's garden that the skip is for.
  if (isPairing && !canMatch && !hasMadePair) return SharedGardenSkip::CannotMatch;
  if (isForcedSkipMatching) return SharedGardenSkip::NoPartner;
  return SharedGardenSkip::Run;
}

TaskSkipType FindTaskType(int64_t taskId) {
  const TaskMB* task = GetMasterOf<TaskMB>().Get(taskId);
  const AreaMB* area = task ? GetMasterOf<AreaMB>().Get(task->targetAreaId) : nullptr;
  if (!area) return TaskSkipType::Unknown;
  return area->isIsland ? TaskSkipType::Island : area->isLove ? TaskSkipType::Love : TaskSkipType::Garden;
}

int64_t LastCompletedTask(TaskSkipType kind, const std::vector<UserTaskInfo>& userTasks) {
  int64_t last = 0;
  for (const UserTaskInfo& task : userTasks) {
    if (IsSet(task.completeTime) && FindTaskType(task.taskId) == kind) last = std::max(last, task.taskId);
  }
  return GetMasterOf<TaskMB>().Get(last) ? last : 0;
}

std::vector<int64_t> TaskSkipList(int64_t targetTaskId, const std::vector<UserTaskInfo>& userTasks) {
  const TaskSkipType kind = FindTaskType(targetTaskId);
  if (kind == TaskSkipType::Unknown) return {};
  const int64_t lastDone = LastCompletedTask(kind, userTasks);
  if (lastDone >= targetTaskId) return {};
  std::vector<int64_t> sameKind;
  for (const TaskMB& row : GetMasterOf<TaskMB>()) {
    if (FindTaskType(row.id) == kind) sameKind.push_back(row.id);
  }
  return Path(sameKind, targetTaskId, lastDone, IsTaskMilestone);
}

int32_t IslandMoonNeeded(int64_t targetTaskId, int64_t lastCompletedId) {
  int32_t sum = 0;
  for (const TaskMB& row : GetMasterOf<TaskMB>()) {
    if (row.id <= targetTaskId && row.id > lastCompletedId && FindTaskType(row.id) == TaskSkipType::Island) {
      sum += row.numToClear;
    }
  }
  return sum;
}

int64_t LastReceivedQuest(QuestCategory category, const std::vector<UserQuestInfo>& userQuests) {
  int64_t last = 0;
  for (const UserQuestInfo& quest : userQuests) {
    const QuestMB* row = GetMasterOf<QuestMB>().Get(quest.questId);
    if (IsSet(quest.receiveTime) && row && row->category == category) last = std::max(last, quest.questId);
  }
  return last;
}

std::vector<int64_t> QuestCompletionList(int64_t targetQuestId, int64_t lastReceivedId) {
  const QuestMB* target = GetMasterOf<QuestMB>().Get(targetQuestId);
  if (!target || lastReceivedId >= targetQuestId) return {};
  std::vector<int64_t> sameCategory;
  for (const QuestMB& row : GetMasterOf<QuestMB>()) {
    if (row.category == target->category) sameCategory.push_back(row.id);
  }
  return Path(sameCategory, targetQuestId, lastReceivedId, IsQuestMilestone);
}

}  // namespace HackAccount
}  // namespace velmora
