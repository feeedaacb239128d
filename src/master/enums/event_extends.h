// What each garden-point ranking counts.
#pragma once

#include "master/enums/event.h"

namespace velmora::RankingTypeExtends {

// False for None as well as for both Hgp rankings, so it is not the opposite of IsHgp.
constexpr bool IsGP(RankingType type) {
  return type == RankingType::GPRanking || type == RankingType::GPWithIslandRanking;
}

constexpr bool IsHgp(RankingType type) {
  return type == RankingType::HgpRanking || type == RankingType::HgpWithIslandRanking;
}

// Cuts across IsGP and IsHgp: GPWithIslandRanking is true both here and in IsGP.
constexpr bool IsIslandIncluded(RankingType type) {
  return type == RankingType::GPWithIslandRanking || type == RankingType::HgpWithIslandRanking;
}

}  // namespace velmora::RankingTypeExtends
