// Putting avatars and their pets into the garden.
#pragma once

#include <memory>
#include <string>

#include "base/observable.h"
#include "platform/geometry.h"
#include "records/user/avatar.h"

namespace velmora {

class GardenPetProperty;
class GardenPlayer;

namespace GardenAvatars {

// Of the player's own avatar.
inline constexpr std::string_view kPlayerContainerTag = "playerContainer";

// Outside the couple scene, a partner who stands on the own side starts invisible.
Observable<std::shared_ptr<GardenPlayer>> CreateAvatarObservable(UserAvatarInfo userAvatar, bool isPair, Vec3 position,
                                                                 bool isLoveArea, bool isCoupleOffer = false);
// A partner is shown only on the shared lawn, and only while avatars may be shown there.
bool IsPartnerHidden(const GardenPlayer& pair);
// Partners see each other only when both stand on the shared lawn: unless they do, the player is told the way there.
void ShowTheWayToThePartner(const GardenPlayer& own, const GardenPlayer& pair, const std::string& partnerName);
// Each side of a shared garden looks like an own garden, so a player who comes into it away from the lawn is told that
// the partner is met there, whether or not the partner plays now.
void ShowTheWayToTheLawn(const GardenPlayer& own, const std::string& partnerName);
// The player's own avatar at its start, with the garden's touch input.
Observable<std::shared_ptr<GardenPlayer>> AddAvatarObservable(UserAvatarInfo userAvatar);
// Gives the avatar that pet, in place of any other.
Observable<std::shared_ptr<GardenPetProperty>> CreatePetObservable(int64_t petId, std::shared_ptr<GardenPlayer> player);

}  // namespace GardenAvatars
}  // namespace velmora
