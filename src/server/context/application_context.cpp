#include "server/context/application_context.h"

#include <algorithm>

#include "base/process_state.h"
#include "base/reflection.h"
#include "master/master_record.h"
#include "master/tables/system.h"
#include "platform/device/device_info.h"
#include "prefs/user.h"
#include "server/context/velmora_logger.h"

namespace velmora::ApplicationContext {
namespace {

struct Player {
  UserDataInfo data;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t currentUserGardenId = 0;
};

struct Context {
  Player real;
  Player simulated;
  bool isSimulationMode = false;
  bool isReviewMode = false;
  std::string sessionToken;
  std::string onetimeToken;
};

Context& TheContext() {
  static Resettable<Context> context;
  return *context;
}

Player& Current() { return IsSimulationMode() ? TheContext().simulated : TheContext().real; }

int64_t OrOwnGarden(Player& player, int64_t& gardenId) {
  if (gardenId != 0) return gardenId;
  const auto& gardens = player.data.userGardenList;
  const auto own = std::ranges::find(gardens, 0, &UserGardenInfo::shareUserId);
  if (own != gardens.end()) gardenId = own->id;
  return gardenId;
}

template <class Record>
void Merge(std::optional<Record>& current, const std::optional<Record>& incoming) {
  if (incoming) current = incoming;
  if (!current) current.emplace();
}

// An element of a held id takes its namesake's place; a new id goes before the first held element whose id is larger,
// or at the end; an element without an id is appended.
template <class Record>
void MergeElement(std::vector<Record>& list, const Record& element) {
  if (element.id <= 0) {
    list.push_back(element);
    return;
  }
  const auto namesake = std::ranges::find(list, element.id, &Record::id);
  if (namesake != list.end()) {
    *namesake = element;
    return;
  }
  const auto larger = std::ranges::find_if(list, [&element](const Record& held) { return held.id > element.id; });
  list.insert(larger, element);
}

// Nothing held is ever dropped. A list that the changes do not carry is left as it is, or becomes an empty one when
// neither side holds it, as a record does.
template <class Record>
void Merge(OptionalList<Record>& current, const OptionalList<Record>& incoming) {
  if (!incoming.IsPresent()) {
    current.MarkPresent();
    return;
  }
  if (!current.IsPresent()) {
    current = incoming;
    return;
  }
  for (const Record& element : incoming) MergeElement(current, element);
}

}  // namespace

bool IsSimulationMode() { return TheContext().isSimulationMode; }
void SetSimulationMode(bool isOn) { TheContext().isSimulationMode = isOn; }

UserDataInfo& UserData() { return Current().data; }

void SetUserData(const UserDataInfo& changes) {
  ForEachFieldPair(UserData(), changes, [](auto& current, const auto& incoming) { Merge(current, incoming); });
}

void ClearUserData() { UserData() = {}; }

UserDataInfo& SignedInUserData() { return TheContext().real.data; }

void MergeIntoSignedInUserData(const UserDataInfo& changes) {
  ForEachFieldPair(SignedInUserData(), changes, [](auto& current, const auto& incoming) { Merge(current, incoming); });
}

int64_t userId() {
  if (UserData().user) Current().userId = UserData().user->id;
  return Current().userId;
}

int64_t userGardenId() { return OrOwnGarden(Current(), Current().userGardenId); }
int64_t currentUserGardenId() { return OrOwnGarden(Current(), Current().currentUserGardenId); }

void SetUserId(int64_t id) { Current().userId = id; }
void SetUserGardenId(int64_t id) { Current().userGardenId = id; }
void SetCurrentUserGardenId(int64_t id) { Current().currentUserGardenId = id; }

void SetAndSaveCurrentUserGardenId(int64_t id) {
  GardenChangeUserActivityLog change;
  change.userId = LocalPrefsUtil::User::UserId.Get();
  // The garden left is the one shown, the own garden while none was chosen.
  Player& real = TheContext().real;
  change.fromUserGardenId = OrOwnGarden(real, real.currentUserGardenId);
  real.currentUserGardenId = id;
  change.toUserGardenId = id;
  LocalPrefsUtil::User::CurrentUserGardenId.Set(id);
  VelmoraLogger::AddUserActivityLog(change);
}

namespace {

const Property<int64_t>& SessionUserId() {
  static Resettable<Property<int64_t>> id;
  return *id;
}

}  // namespace

void SetSessionUserId(int64_t id) { SessionUserId().Set(id); }
Observable<Unit> OnUserChanged() { return SessionUserId().Changes().AsUnit(); }

const std::string& SessionToken() { return TheContext().sessionToken; }
const std::string& OnetimeToken() { return TheContext().onetimeToken; }
void SetSessionToken(std::string token) { TheContext().sessionToken = std::move(token); }
void SetOnetimeToken(std::string token) { TheContext().onetimeToken = std::move(token); }

bool IsReviewMode() { return TheContext().isReviewMode; }

void SetReviewMode() {
  TheContext().isReviewMode = std::ranges::any_of(GetMasterOf<AppleInReviewVersionMB>(),
                                                  [](const auto& row) { return row.version == Device::AppVersion(); });
}

}  // namespace velmora::ApplicationContext
