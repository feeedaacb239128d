// Scouting pets and entering them in pet battles.
#pragma once

#include "records/api_base.h"

namespace velmora {

// Pairs the requests of two pet calls with their replies: Response names the reply type and
// kEndpoint the path, so code that is given only a request type can find both at compile time.
// Scouting hands back a single pet record. Entering a battle returns nothing beyond the base
// response.
struct PetScoutApiResponse : VelmoraApiResponse {
  UserPetInfo userPet;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userPet)
};

struct PetScoutApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pet/scout";
  using Response = PetScoutApiResponse;

  int64_t petId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, petId)
};

struct PetBattleEntryApiResponse : VelmoraApiResponse {};

struct PetBattleEntryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "petBattle/entry";
  using Response = PetBattleEntryApiResponse;

  int64_t targetUserGardenId = 0;
  int64_t petBattleEventId = 0;
  int64_t userPetId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId, petBattleEventId, userPetId)
};

}  // namespace velmora
