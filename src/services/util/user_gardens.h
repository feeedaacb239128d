// The player's gardens and partners, as copies that outlast the next answer.
#pragma once

#include <optional>
#include <string>

#include "base/observable.h"
#include "records/user/garden.h"

namespace velmora::UserGardens {

std::optional<UserGardenInfo> WithId(int64_t userGardenId);
std::optional<UserGardenInfo> SharedWith(int64_t shareUserId);
// Of the garden being shown; 0 in the player's own.
int64_t CurrentPartnerId();
// Empty for a user whom the server does not know.
Observable<std::string> NameOf(int64_t userId);

}  // namespace velmora::UserGardens
