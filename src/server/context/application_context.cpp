#include "server/context/application_context.h"

#include <algorithm>
#include <utility>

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

// The scan stops at the held element of the same id, which goes; the element takes the place of the first one held
// before that whose id is at least its own, or the end. In a list ordered by id it thus replaces its namesake where it
// stands, and a new id goes before the first larger one; an element without an id is appended.
template <class Record>
void MergeElement(std::vector<Record>& list, const Record& element) {
  size_t position = list.size();
  if (element.id > 0) {
    for (size_t index = 0; index < list.size(); ++index) {
      if (list[index].id < element.id) continue;
      position = std::min(position, index);
      if (list[index].id == element.id) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        break;
      }
    }
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), element);
}

// Nothing held is ever dropped, and a list that the changes do not carry is left as it is, absent too.
template <class Record>
void Merge(OptionalList<Record>& current, const OptionalList<Record>& incoming) {
  if (!incoming.IsPresent()) return;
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
  // The garden left is the one set before, 0 while none was.
  change.fromUserGardenId = std::exchange(TheContext().real.currentUserGardenId, id);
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
