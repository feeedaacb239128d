// Meeting in person: players register where they are, find who is near, and become a pair by accepting each other.

#include "server/records/endpoints/gps.h"

#include "devserver/core/endpoint.h"
#include "devserver/core/user_data.h"
#include "devserver/services/gardens.h"
#include "master/constants/matching.h"
#include "rules/geo_coordinate.h"

namespace velmora::devserver {
namespace {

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

GpsFindApiResponse Find(Call& call, const GpsFindApiRequest& request) {
  const Player player = call.player();
  // A search for one user is the challenge that partners take together; any other is for someone new.
  const auto isWanted = [&](Player other) {
    const bool isPartner = player.GardenSharedWith(other.id()).has_value();
    if (request.targetUserId == 0) return !isPartner && IsNear(player, other, ConstGps::MaxFindSeconds());
    return isPartner && other.id() == request.targetUserId && IsNear(player, other, ConstGps::MaxChallengeSeconds());
  };
  GpsFindApiResponse response;
  for (const Player other : call.PlayersWith<UserGpsInfo>()) {
    if (isWanted(other)) response.userDataProfileList.push_back(ViewOf(other, View::Profile));
  }
  return response;
}

void Accept(Call& call, const GpsAcceptApiRequest& request) {
  const Player player = call.player();
  if (!FreeHeartplot(player)) Refuse("No enough Heartplot");
  if (!IsNear(player, call.RequirePlayer(request.targetUserId), ConstGps::MaxChallengeSeconds()))
    Refuse("The user is not near");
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
    if (!IsNear(player, *other, ConstGps::MaxChallengeSeconds()) || PositionOf(*other)->acceptedUserId != player.id())
      return {};
    for (const Garden side : FoundSharedGarden(player, *other).sides()) side.info().isFurufuru = true;
  }
  GpsFindAndEstablishAcceptedUserApiResponse response;
  response.shareUserId = std::exchange(position->acceptedUserId, 0);
  return response;
}

const Endpoints kEndpoints{Register, Remove, Find, Accept, RevokeAcceptedUser, Establish};

}  // namespace
}  // namespace velmora::devserver
