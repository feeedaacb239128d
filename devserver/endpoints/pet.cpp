// Taking on pets.

#include "records/endpoints/pet.h"

#include "devserver/core/endpoint.h"
#include "devserver/services/items.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// Lets a player pay a pet's price once to own it, finding or making the player's record of that
// pet and stamping its scout time, which from then on bars a second payment.
PetScoutApiResponse Scout(Call& call, const PetScoutApiRequest& request) {
  const PetMB* pet = GetMasterOf<PetMB>().Get(request.petId);
  if (!pet) Refuse(Format("There is no pet {0}", request.petId));
  auto& pets = call.player().All<UserPetInfo>();
  UserPetInfo* known = pets.Find(&UserPetInfo::petId, static_cast<int32_t>(pet->id));
  if (known && DateTimeUtil::IsSet(known->scoutTime)) Refuse("The pet has already been scouted");
  Spend(call.player(), pet->requiredItemList, "No enough item to scout the pet");
  // A record without a scout time is filled in place, so that the pet keeps one record.
  UserPetInfo& scouted = known ? *known : pets.Add({.petId = static_cast<int32_t>(pet->id)});
  scouted.scoutTime = QenEnv::Now();
  return {.userPet = scouted};
}

const Endpoints kEndpoints{Scout};

}  // namespace
}  // namespace velmora::devserver
