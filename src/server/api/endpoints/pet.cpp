/*
 * Sends the given petId in a scout request and returns the observable of Send.
 */
#include "server/api/endpoints/pet.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<PetScoutApiResponse> PetScout(int64_t petId) {
  PetScoutApiRequest request;
  request.petId = petId;
  return Send(request);
}

}  // namespace velmora::APIConnection
