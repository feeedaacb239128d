// The enumerations of battles, rankings, contests and other events.
#pragma once

#include "base/describe.h"

namespace velmora {

// Side of a battle participant.
VELMORA_ENUM(BattleUserType, uint8_t, None = 0, User = 1, Enemy = 2);

// Who takes part in a pet battle.
VELMORA_ENUM(PetBattleType, uint8_t, None = 0, Single = 1, Pair = 2, Couple = 3);

// Garden-point rankings.
VELMORA_ENUM(RankingType, uint8_t, None = 0, GPRanking = 1, HgpRanking = 2, GPWithIslandRanking = 3,
             HgpWithIslandRanking = 4);

// Who enters a fashion contest.
VELMORA_ENUM(FashionContestType, uint8_t, Single = 1, Pair = 2, Couple = 3);

// Who enters the Oshamas vote event.
VELMORA_ENUM(OshamasType, uint8_t, None = 0, Single = 1, Pair = 2, Couple = 3);

// Kind of a collection event.
VELMORA_ENUM(CollectionEventType, uint8_t, None = 0, Harvest = 1);

// Who takes part in a collection event.
VELMORA_ENUM(CollectionEventSubType, uint8_t, None = 0, Single = 1, Pair = 2, Couple = 3);

// Whose action added collection-event points.
VELMORA_ENUM(CollectionEventPointAdditionType, uint8_t, None = 0, Self = 1, Pair = 2);

// Which id splits collection-event participants into ranking groups.
VELMORA_ENUM(CollectionEventGroupDivideRuleTargetIdType, uint8_t, UserGardenId = 0, UserId = 1, MinUserId = 2,
             MinUserIdWithColor = 3, UserIdWithGender = 4);

// Event that awards a ribbon.
VELMORA_ENUM(RibbonCategoryType, uint8_t, None = 0, CollectionEvent = 1, Oshamas = 2);

// Event that a royal pass belongs to.
VELMORA_ENUM(RoyalPassEventType, uint8_t, None = 0, CollectionEvent = 1, Oshamas = 2);

// Kind of an invite event.
VELMORA_ENUM(InviteEventType, uint8_t, None = 0, VelmoraInvite = 1, VelmoraTogether = 2);

// Result of a partner-collaboration registration.
VELMORA_ENUM(LuskenCollaborationRegisterResultType, uint8_t, NewlyRegistered = 1, Changed = 2, AlreadyRegistered = 3);

}  // namespace velmora
