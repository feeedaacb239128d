// Meeting in person: players register where they are, find who is near, and become a pair by accepting each other.

#include "records/endpoints/gps.h"

#include "devserver/core/endpoint.h"
#include "devserver/core/standings.h"
#include "devserver/core/user_data.h"
#include "devserver/services/gardens.h"
#include "devserver/services/items.h"
#include "master/constants/matching.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "rules/geo_coordinate.h"

namespace velmora::devserver {
namespace {

// Kept by each partner for each garden they share.
struct GpsChallengeHistory {
  int64_t id = 0;
  int64_t userGardenId = 0;
  DateTime lastCompleteTime = QenEnv::Epoch();
  int32_t rewardCount = 0;
  VELMORA_FIELDS(id, userGardenId, lastCompleteTime, rewardCount)
};

// Only those old enough to match meet someone new: neither the one who looks nor the one who is found.
void RequireCanMatch(Player player) {
  if (!UserDetailExtends::CanMatching(player.detail())) Refuse("User cannot match");
}

// Other players see the position in a profile, so it is kept only to about a kilometre.
double Coarse(double degrees) { return std::round(degrees * 100) / 100; }

UserGpsInfo* PositionOf(Player player) {
  auto& positions = player.All<UserGpsInfo>();
  return positions.Count() > 0 ? &positions.Single() : nullptr;
}

// Whether `other` has been close to `player` within the last so many seconds.
bool IsNear(Player player, Player other, int seconds) {
  const UserGpsInfo* here = PositionOf(player);
  const UserGpsInfo* there = PositionOf(other);
  if (player == other || !here || !there || !other.IsRegistered()) return false;
  const double meters =
      GeoCoordinateUtil::GetDistanceMeters({here->latitude, here->longitude}, {there->latitude, there->longitude});
  return there->dateTime.AddSeconds(seconds) >= QenEnv::Now() && meters <= ConstGps::MaxSearchDistance();
}

void Register(Call& call, const GpsRegisterApiRequest& request) {
  if (std::abs(request.latitude) > 90 || std::abs(request.longitude) > 180) Refuse("Invalid location");
  UserDetailInfo& detail = call.player().detail();
  detail.latitude = Coarse(request.latitude);
  detail.longitude = Coarse(request.longitude);
  detail.locationCheckTime = QenEnv::Now();
  if (request.ignoreRegistrationToRedis) return;

  call.player().All<UserGpsInfo>().ReplaceSingle({.latitude = request.latitude,
                                                  .longitude = request.longitude,
                                                  .altitude = request.altitude,
                                                  .horizontalAccuracy = request.horizontalAccuracy,
                                                  .verticalAccuracy = request.verticalAccuracy,
                                                  .dateTime = QenEnv::Now(),
                                                  .acceptedUserId = request.acceptedUserId});
}

void Remove(Call& call, const GpsRemoveApiRequest&) { call.player().All<UserGpsInfo>().Clear(); }

// Each position on one board, by when it was registered, so that a search reads only the positions of its last
// seconds.
constexpr char kPositions[] = "gps";

void RankedPosition(Player player, std::vector<Standing>& lines) {
  Rows<UserGpsInfo>& positions = player.All<UserGpsInfo>();
  if (positions.Count() == 0) return;
  lines.push_back(
      {.board = kPositions, .score = positions.begin()->dateTime.Ticks(), .order = player.id(), .userId = player.id()});
}

// Those who may be near: who registered a position within the seconds, in the order of their ids; or the one sought.
std::vector<Player> CandidatesOf(Call& call, int64_t targetUserId, int seconds) {
  if (targetUserId != 0) {
    const std::optional<Player> target = call.FindPlayer(targetUserId);
    if (!target || !PositionOf(*target)) return {};
    return {*target};
  }
  std::vector<int64_t> ids;
  for (const Board::Line& line : Board(call, kPositions, 0).AtLeast(QenEnv::Now().AddSeconds(-seconds).Ticks()))
    ids.push_back(line.userId);
  std::ranges::sort(ids);
  std::vector<Player> players;
  for (const int64_t id : ids) {
    if (const std::optional<Player> player = call.FindPlayer(id)) players.push_back(*player);
  }
  return players;
}

GpsFindApiResponse Find(Call& call, const GpsFindApiRequest& request) {
  const Player player = call.player();
  // A search for one user is the challenge that partners take together; any other is for someone new.
  const auto isWanted = [&](Player other) {
    const bool isPartner = player.GardenSharedWith(other.id()).has_value();
    if (request.targetUserId == 0) {
      return !isPartner && UserDetailExtends::CanMatching(other.detail()) &&
             IsNear(player, other, ConstGps::MaxFindSeconds());
    }
    return isPartner && other.id() == request.targetUserId && IsNear(player, other, ConstGps::MaxChallengeSeconds());
  };
  if (request.targetUserId == 0) RequireCanMatch(player);
  GpsFindApiResponse response;
  for (const Player other : CandidatesOf(call, request.targetUserId, ConstGps::MaxFindSeconds())) {
    if (isWanted(other)) response.userDataProfileList.push_back(ViewOf(other, View::Profile));
  }
  return response;
}

void Accept(Call& call, const GpsAcceptApiRequest& request) {
  const Player player = call.player();
  const Player other = call.RequirePlayer(request.targetUserId);
  RequireCanMatch(player);
  if (!UserDetailExtends::CanMatching(other.detail())) Refuse("Target user cannot match");
  if (!FreeHeartplot(player)) Refuse("No enough Heartplot");
  if (!IsNear(player, other, ConstGps::MaxChallengeSeconds())) Refuse("The user is not near");
  PositionOf(player)->acceptedUserId = request.targetUserId;
}

void RevokeAcceptedUser(Call& call, const GpsRevokeAcceptedUserApiRequest&) {
  if (UserGpsInfo* position = PositionOf(call.player())) position->acceptedUserId = 0;
}

GpsFindAndEstablishAcceptedUserApiResponse Establish(Call& call, const GpsFindAndEstablishAcceptedUserApiRequest&) {
  const Player player = call.player();
  UserGpsInfo* position = PositionOf(player);
  const auto other = position ? call.FindPlayer(position->acceptedUserId) : std::nullopt;
  if (!other) return {};

  // Whichever of the two asks first founds the garden; the other finds it there.
  if (!player.GardenSharedWith(other->id())) {
    RequireCanMatch(player);
    RequireCanMatch(*other);
    if (!IsNear(player, *other, ConstGps::MaxChallengeSeconds()) || PositionOf(*other)->acceptedUserId != player.id())
      return {};
    for (const Garden side : FoundSharedGarden(player, *other).sides()) side.info().isFurufuru = true;
  }
  GpsFindAndEstablishAcceptedUserApiResponse response;
  response.shareUserId = std::exchange(position->acceptedUserId, 0);
  return response;
}

GpsChallengeHistory& HistoryOf(Player player, int64_t userGardenId) {
  auto& histories = player.All<GpsChallengeHistory>();
  if (GpsChallengeHistory* history = histories.Find(&GpsChallengeHistory::userGardenId, userGardenId)) return *history;
  return histories.Add({.userGardenId = userGardenId});
}

GpsChallengeGetHistoryApiResponse GetChallengeHistory(Call& call, const GpsChallengeGetHistoryApiRequest&) {
  const GpsChallengeHistory& history = HistoryOf(call.player(), call.garden().id());
  return {.lastCompleteTime = history.lastCompleteTime, .rewardCount = history.rewardCount};
}

// The challenge is won when both partners have stood together lately, each naming the other, and the wait since the
// last one is over. The rewards go round the table's cycle.
GpsChallengeReceiveRewardApiResponse ReceiveChallengeReward(Call& call, const GpsChallengeReceiveRewardApiRequest&) {
  const Player player = call.player();
  const Garden garden = call.garden();
  const std::optional<Player> partner = garden.partner();
  if (!partner) Refuse("The garden is not shared");
  const UserGpsInfo* here = PositionOf(player);
  const UserGpsInfo* there = PositionOf(*partner);
  const bool haveMet = here && there && here->acceptedUserId == partner->id() && there->acceptedUserId == player.id() &&
                       IsNear(player, *partner, ConstGps::MaxChallengeSeconds());
  if (!haveMet) Refuse("The partner is not near");
  GpsChallengeHistory& history = HistoryOf(player, garden.id());
  if (history.lastCompleteTime.AddSeconds(ConstGpsChallenge::WaitTimeInSeconds()) > QenEnv::Now())
    Refuse("The challenge is not open yet");

  std::vector<const GpsChallengeRewardMB*> cycle;
  for (const GpsChallengeRewardMB& row : GetMasterOf<GpsChallengeRewardMB>()) cycle.push_back(&row);
  std::ranges::stable_sort(cycle, {}, &GpsChallengeRewardMB::cycleNumber);
  GpsChallengeReceiveRewardApiResponse response;
  if (!cycle.empty()) {
    const GpsChallengeRewardMB& row = *cycle[static_cast<size_t>(history.rewardCount) % cycle.size()];
    response.rewardItemList = {{.itemType = row.itemType, .itemId = row.itemId, .num = row.num}};
    Grant(player, response.rewardItemList);
  }
  history.lastCompleteTime = QenEnv::Now();
  ++history.rewardCount;
  return response;
}

const StandingSources kStandings{{.name = "gps", .kinds = KindsOf<UserInfo, UserGpsInfo>(), .take = RankedPosition}};

const Endpoints kEndpoints{
    Register, Remove, Find, Accept, RevokeAcceptedUser, Establish, GetChallengeHistory, ReceiveChallengeReward};

}  // namespace
}  // namespace velmora::devserver
