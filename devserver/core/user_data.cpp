#include "devserver/core/user_data.h"

#include "base/json.h"
#include "devserver/core/database.h"
#include "master/master_record.h"
#include "master/tables/matching.h"

namespace velmora::devserver {
namespace {

constexpr std::pair<std::string_view, View> kViewedMembers[] = {
    {"user", View::Common},
    {"userDetail", View::Common},
    {"userAvatar", View::Common},
    {"userOptionSettings", View::Common},
    {"userProfileList", View::Profile},
    {"userAvatarDeckList", View::Profile},
    {"userPropertyList", View::Share},
};

// Puts a stored row into the member of its type. `garden` is null for a row of the player.
using Reader = std::function<void(std::string_view body, const Garden* garden)>;

template <class Row>
Reader ReaderInto(std::optional<Row>& member, bool) {
  return [&member](std::string_view body, const Garden*) { member = FromJson<Row>(body); };
}

template <class Row>
Reader ReaderInto(OptionalList<Row>& member, bool marksPresent) {
  if (marksPresent) member.MarkPresent();
  return [&member](std::string_view body, const Garden* garden) {
    Row row = FromJson<Row>(body);
    if (garden) row.userId = garden->player().id();
    if constexpr (std::is_same_v<Row, UserAreaInfo>) row = garden ? garden->Oriented(row) : row;
    // The app's merge expects each list in the order of its ids.
    member.insert(std::ranges::upper_bound(member, row.id, {}, &Row::id), std::move(row));
  };
}

std::optional<UserDataInfo> Gather(Player player, const std::vector<Garden>& gardens, std::optional<int64_t> revision,
                                   const std::function<bool(std::string_view)>& isWanted) {
  UserDataInfo data;
  std::map<std::string_view, Reader> readers;
  const FieldInfo* field = TypeOf<UserDataInfo>().fields.data();
  ForEachField(data, [&]<class Member>(Member& member) {
    if (!isWanted(field++->name)) return;
    readers[TypeOf<typename Member::value_type>().name] = ReaderInto(member, !revision);
  });

  Store& store = player.call().store();
  store.Save();
  bool isEmpty = true;
  const auto read = [&](int64_t owner, const Garden* garden) {
    store.database().Run("SELECT kind, body FROM rows WHERE owner = ? AND revision > ?", {owner, revision.value_or(0)},
                         [&](Database::Result row) {
                           const auto reader = readers.find(row.Data(0));
                           if (reader == readers.end()) return;
                           reader->second(row.Data(1), garden);
                           isEmpty = false;
                         });
  };
  read(player.id(), nullptr);
  for (const Garden& garden : gardens) read(garden.id(), &garden);
  if (isEmpty && revision) return std::nullopt;
  return data;
}

std::vector<Garden> OwnAnd(Garden shown) {
  if (!shown.isShared()) return {shown};
  return {shown.player().ownGarden(), shown};
}

bool Everything(std::string_view) { return true; }

}  // namespace

UserDataInfo WholeUserData(Garden shown) { return SelectUserData(shown.player(), OwnAnd(shown), Everything); }

std::optional<UserDataInfo> ChangedUserData(Garden shown, int64_t revision) {
  return Gather(shown.player(), OwnAnd(shown), revision, Everything);
}

UserDataInfo SelectUserData(Player player, const std::vector<Garden>& gardens,
                            const std::function<bool(std::string_view)>& isWanted) {
  return *Gather(player, gardens, std::nullopt, isWanted);
}

UserDataInfo ViewOf(Player player, View view, std::optional<Player> viewer) {
  UserDataInfo data = SelectUserData(player, {}, [view](std::string_view member) {
    return std::ranges::any_of(kViewedMembers,
                               [&](auto entry) { return entry.first == member && entry.second <= view; });
  });
  HidePrivateDetails(player, data, viewer);
  return data;
}

void HidePrivateDetails(Player player, UserDataInfo& data, std::optional<Player> viewer) {
  if (viewer != player) {
    const std::optional<Garden> shared = viewer ? player.GardenSharedWith(viewer->id()) : std::nullopt;
    const auto isOpened = [&](int64_t taskId) {
      return taskId == 0 || (shared && std::ranges::any_of(shared->All<UserTaskInfo>(), [&](const UserTaskInfo& task) {
                               return task.taskId == taskId && task.completeTime > QenEnv::Epoch();
                             }));
    };
    for (UserProfileInfo& answer : data.userProfileList) {
      const ProfileMB* profile = GetMasterOf<ProfileMB>().Get(answer.profileId);
      if (!profile || isOpened(profile->taskIdToOpen)) continue;
      answer.profileValue = 0;
      answer.profileValueList.emplace();
      answer.profileValueString.emplace();
    }
  }
  if (!data.userDetail || !player.One<UserOptionSettingsInfo>().enableDistanceUnpublishingMode) return;
  data.userDetail->latitude = data.userDetail->longitude = 0;
}

}  // namespace velmora::devserver
