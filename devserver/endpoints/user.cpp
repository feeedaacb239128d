// The player's own state, what may be seen of others, and facts about the device.

#include "records/endpoints/user.h"

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/id_lists.h"
#include "devserver/core/user_data.h"
#include "devserver/services/gardens.h"
#include "devserver/services/players.h"
#include "devserver/services/tasks.h"
#include "master/constants/matching.h"
#include "master/master_record.h"
#include "master/tables/tutorial.h"

namespace velmora::devserver {
namespace {

// Of another user, the rows of gardens are limited to the garden that the two share.
constexpr std::string_view kOpenToAnyone[] = {
    "user",           "userDetail",   "userAvatar",   "userOptionSettings",     "userProfileList", "userAvatarDeckList",
    "userGardenList", "userTaskList", "userAreaList", "userAvatarEquipmentList"};
// Open only to a player who shares a garden with the target. A member named in neither list is
// refused to everyone but its owner, so a new member stays private until it is added to one of
// them. The names are compared exactly, with case.
constexpr std::string_view kOpenToPartners[] = {"userPropertyList", "userCalendarEventList"};

// One record for each player, filled piece by piece: `Data` writes the model, system and push
// token, `SetDeviceSetting` the language and time zone, and `RegisterAdvertisingId` the last
// field. Each leaves the others' fields alone.
struct DeviceFacts {
  int64_t id = 0;
  std::string model;
  std::string system;
  std::string pushToken;
  std::string language;
  std::string timeZoneId;
  std::string advertisingId;
  VELMORA_FIELDS(id, model, system, pushToken, language, timeZoneId, advertisingId)
};

UserDataApiResponse Data(Call& call, const UserDataApiRequest& request) {
  const Player player = call.player();
  // All three texts are checked before the first is stored, so a refusal leaves no half-updated
  // record.
  CheckDeviceText(request.deviceInfo, "deviceInfo");
  CheckDeviceText(request.osVer, "osVer");
  CheckDeviceText(request.deviceToken.value_or(""), "deviceToken");
  auto& device = player.One<DeviceFacts>();
  device.model = request.deviceInfo;
  device.system = request.osVer;
  device.pushToken = request.deviceToken.value_or("");

  DateTime& lastAccess = player.One<UserInfo>().lastAccess;
  // The stored time rises with every call, even when the clock stands still or is set back: with
  // 1000 ticks stored and a clock at 990, the new value is 1001. `std::exchange` hands back the
  // old 1000.
  const DateTime previousAccess = std::exchange(lastAccess, std::max(QenEnv::Now(), lastAccess.AddTicks(1)));
  UserDataApiResponse response;
  response.lastUpdatedAnnouncementTime = QenEnv::Epoch();
  // An unregistered player gets an answer too, but no login is announced. The event carries the
  // earlier access because the record already holds the new one.
  if (player.IsRegistered()) Announce(LoggedIn{player, response, previousAccess});
  call.outcome.sendsWholeUserData = true;
  return response;
}

// Every answer carries what has changed.
void Fetch(Call&, const UserFetchApiRequest&) {}

// The flag of a member is "is" and its name, with or without the "List".
bool IsAskedFor(const UserGetApiRequest& request, std::string_view member) {
  // The flags are found by walking the request's fields, so a new flag needs no change here. For
  // "userTaskList", both `isUserTask` and `isUserTaskList` would match once their first two
  // letters are dropped and case is ignored. Fields that are not flags lose two letters as well
  // and then match no member; a name shorter than two letters would make `substr` throw. "user"
  // needs no flag.
  return member == "user" || std::ranges::any_of(TypeOf<UserGetApiRequest>().fields, [&](const FieldInfo& flag) {
           const std::string_view name = flag.name.substr(2);
           const bool isItsFlag = EqualsIgnoreCase(name, member) || EqualsIgnoreCase(Format("{0}List", name), member);
           return isItsFlag && !IsDefault(flag.type(), flag.In(&request));
         });
}

UserGetApiResponse Get(Call& call, const UserGetApiRequest& request) {
  const Player target = request.targetUserId == 0 ? call.player() : call.RequirePlayer(request.targetUserId);
  const bool isSelf = target == call.player();
  const std::optional<Garden> shared = target.GardenSharedWith(call.player().id());
  // `SelectUserData` uses this to choose the members. A member that was not asked for is just left
  // out, but one that was asked for and is private refuses the whole call, so the app never takes
  // a withheld member for an empty one.
  const auto isWanted = [&](std::string_view member) {
    if (!IsAskedFor(request, member)) return false;
    if (isSelf || std::ranges::count(kOpenToAnyone, member) || (shared && std::ranges::count(kOpenToPartners, member)))
      return true;
    Refuse(Format("{0} of another user is private", member));
  };
  UserGetApiResponse response;
  // The player gets all of their own gardens, a partner just the shared one, and a stranger none,
  // so a garden list that is open to anyone has no garden to draw on for a stranger.
  response.targetUserData = SelectUserData(target,
                                           isSelf   ? target.gardens()
                                           : shared ? std::vector{*shared}
                                                    : std::vector<Garden>(),
                                           isWanted);
  // This works on the finished selection, so it has to come after it.
  if (!isSelf) HidePrivateDetails(target, response.targetUserData, call.player());
  return response;
}

// The most users whose views one call may ask for. The longest list the app sends, for a ranking's rows of players
// and of pairs with the day's tops, names about two hundred.
constexpr size_t kViewsAtMost = 500;

// Each user once, in the order first asked for; ids that are no user's are passed over. The share view of a stranger
// falls back to the profile.
std::vector<UserDataInfo> ViewsOf(Call& call, const std::vector<int64_t>& userIds, View view) {
  std::vector<UserDataInfo> views;
  for (const int64_t userId : DistinctIds(userIds, "userIdList", kViewsAtMost)) {
    const std::optional<Player> other = call.FindPlayer(userId);
    if (!other) continue;
    // Close means the caller themself or someone who shares a garden with them.
    const bool isClose = *other == call.player() || call.player().GardenSharedWith(userId);
    // `std::min` relies on the order of the enumerators of `View`: for a stranger, a view that
    // comes after `Profile` is lowered to it, and one that comes before it is kept. A new view
    // must be placed with that in mind.
    views.push_back(ViewOf(*other, isClose ? view : std::min(view, View::Profile), call.player()));
  }
  return views;
}

UserGetUserDataCommonApiResponse GetCommon(Call& call, const UserGetUserDataCommonApiRequest& request) {
  return {.userDataCommonList = ViewsOf(call, request.userIdList, View::Common)};
}

UserGetUserDataProfileApiResponse GetProfile(Call& call, const UserGetUserDataProfileApiRequest& request) {
  return {.userDataProfileList = ViewsOf(call, request.userIdList, View::Profile)};
}

UserGetUserDataShareApiResponse GetShare(Call& call, const UserGetUserDataShareApiRequest& request) {
  return {.userDataShareList = ViewsOf(call, request.userIdList, View::Share)};
}

// Ready to be found: the player has done the task that opens matching for their way through the tutorial.
bool HasOpenedMatching(Player player) {
  const TutorialPlayTypeMB* playType =
      GetMasterOf<TutorialPlayTypeMB>().Find(&TutorialPlayTypeMB::playType, player.detail().tutorialPlayType);
  // A play type without a row, or whose task id is 0 or less, falls back to the general task id.
  const int64_t taskId =
      playType && playType->matchingOpenTaskId > 0 ? playType->matchingOpenTaskId : ConstMatching::OpenTaskId();
  return HasCompleted(player.ownGarden(), taskId);
}

UserGetUserIdFromPlayerIdApiResponse FindByPlayerId(Call& call, const UserGetUserIdFromPlayerIdApiRequest& request) {
  // This is no recursion: the second argument is a player id and not a request, so the call
  // resolves to the function of the same name outside this unnamed namespace.
  const std::optional<Player> player = FindByPlayerId(call, request.targetPlayerId);
  // An unknown id and a player who has not registered get the same empty answer.
  if (!player || !player->IsRegistered()) return {};
  return {.targetUserId = player->id(), .isTutorialCompleted = HasOpenedMatching(*player)};
}

UserDetectNgWordApiResponse DetectNgWord(Call&, const UserDetectNgWordApiRequest& request) {
  return {.ngWordList = NgWordsIn(request.message, request.isName)};
}

void Recalculate(Call& call, const UserRecalculateStatusApiRequest& request) {
  // The garden is looked up through the caller, not by its id alone.
  RecalculateStatus(call.player().RequireGarden(request.targetUserGardenId));
}

void RegisterAdvertisingId(Call& call, const UserRegisterAdvertisingIdApiRequest& request) {
  CheckDeviceText(request.advertisingId, "advertisingId");
  call.player().One<DeviceFacts>().advertisingId = request.advertisingId;
}

UserSetDeviceSpecificSettingApiResponse SetDeviceSetting(Call& call,
                                                         const UserSetDeviceSpecificSettingApiRequest& request) {
  CheckDeviceText(request.systemLanguage, "systemLanguage");
  CheckDeviceText(request.timeZoneId, "timeZoneId");
  auto& device = call.player().One<DeviceFacts>();
  device.language = request.systemLanguage;
  device.timeZoneId = request.timeZoneId;
  // Both flags come from this request and not from the stored record. The language must be exactly
  // "Japanese", and the offset is compared as text: an ending of "+09:00" counts as Japanese time,
  // while "+0900" does not.
  return {.isNotJapaneseKeyboard = request.systemLanguage != "Japanese",
          .isNotJapaneseTimeZone = !request.currentDateTimeOffset.ends_with("+09:00")};
}

const Endpoints kEndpoints{Data,
                           Fetch,
                           Get,
                           GetCommon,
                           GetProfile,
                           GetShare,
                           FindByPlayerId,
                           DetectNgWord,
                           Recalculate,
                           RegisterAdvertisingId,
                           SetDeviceSetting};

}  // namespace
}  // namespace velmora::devserver
