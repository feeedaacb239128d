/*
 * Builds the garden objects of avatars and pets, and raises the toasts that lead partners to the
 * shared lawn. The player's own avatar and a partner go through the same creation; the own one
 * then gets a tag and the touch input. A pet is made only once its player exists, since it starts
 * beside that player.
 */
#include "scene/garden_avatars.h"

#include "avatar/garden_player.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "scene/field/garden_avatar_property.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_manager.h"
#include "scene/garden_player_input.h"
#include "server/context/locale/text.h"
#include "ui/toast/toast_manager.h"

namespace velmora::GardenAvatars {
namespace {

// Shared by both toasts, so that one can withdraw exactly the text that the other added.
constexpr auto kTheLawnKey = "[MEET_ON_THE_LAWN_ACROSS_THE_BRIDGE]";

}  // namespace

Observable<std::shared_ptr<GardenPlayer>> CreateAvatarObservable(UserAvatarInfo userAvatar, bool isPair, Vec3 position,
                                                                 bool isLoveArea, bool isCoupleOffer) {
  const WorldObject container = WorldObject::Create(isPair ? "pairContainer" : kPlayerContainerTag);
  const auto player = container.Add<GardenPlayer>();
  container.CreateChild("GardenAvatarProperty").Add<GardenAvatarProperty>();
  co_await player->InitObservable(isPair, position, isLoveArea);
  // This has to come before the next line, where IsPartnerHidden reads the area.
  if (isPair && !isCoupleOffer) player->UpdateIsInLoveArea();
  player->SetAvatarAnimation(userAvatar, true, isPair && IsPartnerHidden(*player));
  co_return player;
}

bool IsPartnerHidden(const GardenPlayer& pair) { return !(pair.isInLoveArea() && GardenManager::CanShowAvatar()); }

void ShowTheWayToThePartner(const GardenPlayer& own, const GardenPlayer& pair, const std::string& partnerName) {
  // The partner who is there says more than where partners meet.
  ToastManager::Withdraw(Text(kTheLawnKey, partnerName));
  // Checked after the withdrawal, so the older toast goes even when both already stand on the
  // lawn.
  if (own.isInLoveArea() && pair.isInLoveArea()) return;
  const std::string way = Text("[MEET_PARTNER_ON_THE_LAWN]", partnerName);
  if (!ToastManager::ExistsSameMessage(way)) ToastManager::Add(way);
}

void ShowTheWayToTheLawn(const GardenPlayer& own, const std::string& partnerName) {
  if (own.isInLoveArea()) return;
  const std::string way = Text(kTheLawnKey, partnerName);
  if (!ToastManager::ExistsSameMessage(way)) ToastManager::Add(way);
}

Observable<std::shared_ptr<GardenPlayer>> AddAvatarObservable(UserAvatarInfo userAvatar) {
  const auto player = co_await CreateAvatarObservable(userAvatar, false, GardenPlayer::kDefaultPosition, false);
  player->object().SetTag(kPlayerContainerTag);
  player->AttachGardenPlayerInput(player->object().Add<GardenPlayerInput>());
  co_return player;
}

Observable<std::shared_ptr<GardenPetProperty>> CreatePetObservable(int64_t petId,
                                                                   std::shared_ptr<GardenPlayer> player) {
  auto pet = player->GetGardenPetProperty<GardenPetProperty>();
  // The same pet is kept as long as its object still exists; otherwise a new one replaces it.
  if (pet && pet->object() && pet->petId() == petId) co_return pet;
  player->ReleasePet();
  const PetMB& row = GetMasterOf<PetMB>().Require(petId);
  pet = WorldObject::Create("pet").Add<GardenPetProperty>();
  // Init comes before the player gets the pet, so the player never holds one without its row and
  // agent.
  pet->Init(row, player);
  player->SetGardenPetProperty(pet);
  co_return pet;
}

}  // namespace velmora::GardenAvatars
