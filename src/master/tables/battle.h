// The master tables of battle areas, stages, enemies and rewards.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"
#include "master/tables/obje.h"

namespace velmora {

// Holds the master data of battles as plain rows: a stage belongs to an area and points to the
// decks its enemy wears, the objects set out for it and the items it pays. Rows refer to one
// another by id, so following a link means a lookup in the other table. The types with a kEntry
// are tables of their own, while the one without it is nested in a reward row. VELMORA_FIELDS
// repeats the member names, so a new member has to be added in both places.
struct BattleAreaMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/battleArea"};

  int64_t id = 0;
  LocalizedText name;
  int64_t areaIdToOpen = 0;
  int32_t maxSetObjeNum = 0;
  VELMORA_FIELDS(id, name, areaIdToOpen, maxSetObjeNum)
};

// Its area is battleAreaId and its number there is battleStageNum. BattleFastReachRewardMB refers
// to a stage by this same pair and not by id, so renumbering a stage means changing those rows
// too.
struct BattleStageMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/battleStage"};

  int64_t id = 0;
  LocalizedText name;
  // The same kind of code as playType in BattleStagePlayTypeMB. Both are plain integers, so the
  // compiler cannot catch a value that only one of the two tables uses.
  int32_t playType = 0;
  int64_t battleAreaId = 0;
  int32_t battleStageNum = 0;
  // Conditions and achievement pack quests carry thresholds on a battle stage progress score, so a
  // change here can shift when they are met.
  int32_t progressScore = 0;
  std::vector<int64_t> seedIdList;
  int64_t battleAvatarDeckId = 0;
  int64_t battleMaleAvatarDeckId = 0;
  int64_t battleFemaleAvatarDeckId = 0;
  int32_t enemyKnowledge = 0;
  // Starts at 0 and not at 1, so a row that leaves it unset does not get a neutral factor.
  double enemyHarvestCoefficient = 0;
  int32_t totalGP = 0;
  std::vector<ObjeSetMI> enemyObjeSetList;
  std::vector<ObjeSetMI> enemySecretObjeSetList;
  // The two reward lists have different element types, so an entry cannot be moved from one to the
  // other as it stands.
  std::vector<RateFRewardItemMI> rewardItemList;
  std::vector<ItemMI> firstRewardItemList;
  int64_t battleStageIdToOpen = 0;
  bool isFreeInDefeat = false;
  bool isFreeInFirstVictory = false;
  VELMORA_FIELDS(id, name, playType, battleAreaId, battleStageNum, progressScore, seedIdList, battleAvatarDeckId,
                 battleMaleAvatarDeckId, battleFemaleAvatarDeckId, enemyKnowledge, enemyHarvestCoefficient, totalGP,
                 enemyObjeSetList, enemySecretObjeSetList, rewardItemList, firstRewardItemList, battleStageIdToOpen,
                 isFreeInDefeat, isFreeInFirstVictory)
};

// The first row whose condition holds gives the player's battle play type.
struct BattleStagePlayTypeMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/battleStagePlayType"};

  int64_t id = 0;
  int32_t playType = 0;
  // Row order matters, because the first match wins. With condition 7 giving play type 2 ahead of
  // condition 8 giving play type 1, a player who meets both gets 2; a broad condition placed early
  // hides the narrower ones after it.
  int64_t conditionId = 0;
  VELMORA_FIELDS(id, playType, conditionId)
};

// An enemy's outfit, laid out like a user's.
struct BattleAvatarDeckMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/battleAvatarDeck"};

  int64_t id = 0;
  int64_t hairId = 0;
  // An index means something only together with the id beside it, so swapping an item calls for a
  // new look at its index. An unset index is 0 and cannot be told from a chosen index 0.
  int64_t hairColorListIndex = 0;
  bool isHairDisabled = false;
  int64_t topsId = 0;
  int64_t topsColorListIndex = 0;
  int64_t bottomsId = 0;
  int64_t bottomsColorListIndex = 0;
  int64_t shoesId = 0;
  int64_t shoesColorListIndex = 0;
  int64_t backgroundId = 0;
  int64_t backgroundColorListIndex = 0;
  int64_t backAccessoryId = 0;
  int64_t backAccessoryColorListIndex = 0;
  int64_t headAccessoryId = 0;
  int64_t headAccessoryColorListIndex = 0;
  int64_t neckAccessoryId = 0;
  int64_t neckAccessoryColorListIndex = 0;
  int64_t makeupId = 0;
  int64_t eyeId = 0;
  int64_t eyeColorListIndex = 0;
  int64_t eyeSizeListIndex = 0;
  int64_t eyelidsIndex = 0;
  bool onEyelashes = false;
  int64_t eyebrowId = 0;
  int64_t eyebrowColorListIndex = 0;
  int64_t eyebrowHeightIndex = 0;
  int64_t noseId = 0;
  int64_t mouthId = 0;
  int64_t mouthColorListIndex = 0;
  int64_t mouthHeightIndex = 0;
  int64_t earId = 0;
  int64_t countoursId = 0;
  int64_t skinColorListIndex = 0;
  int64_t socksId = 0;
  int64_t socksColorListIndex = 0;
  int64_t glassesId = 0;
  int64_t glassesColorListIndex = 0;
  int64_t earItemId = 0;
  int64_t earItemColorListIndex = 0;
  int64_t leftHandItemId = 0;
  int64_t leftHandItemColorListIndex = 0;
  int64_t glovesId = 0;
  int64_t glovesColorListIndex = 0;
  int64_t frecklesId = 0;
  int64_t beardId = 0;
  int64_t beardColorListIndex = 0;
  int64_t actionId = 0;
  VELMORA_FIELDS(id, hairId, hairColorListIndex, isHairDisabled, topsId, topsColorListIndex, bottomsId,
                 bottomsColorListIndex, shoesId, shoesColorListIndex, backgroundId, backgroundColorListIndex,
                 backAccessoryId, backAccessoryColorListIndex, headAccessoryId, headAccessoryColorListIndex,
                 neckAccessoryId, neckAccessoryColorListIndex, makeupId, eyeId, eyeColorListIndex, eyeSizeListIndex,
                 eyelidsIndex, onEyelashes, eyebrowId, eyebrowColorListIndex, eyebrowHeightIndex, noseId, mouthId,
                 mouthColorListIndex, mouthHeightIndex, earId, countoursId, skinColorListIndex, socksId,
                 socksColorListIndex, glassesId, glassesColorListIndex, earItemId, earItemColorListIndex,
                 leftHandItemId, leftHandItemColorListIndex, glovesId, glovesColorListIndex, frecklesId, beardId,
                 beardColorListIndex, actionId)
};

struct BattleFastReachRewardItemListForEachRankMI {
  // One band of arrival ranks and what it pays. Nothing here checks that the bounds are in order
  // or that bands do not overlap, so the table data has to keep to that.
  int32_t rankFrom = 0;
  int32_t rankTo = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(rankFrom, rankTo, rewardItemList)
};

// The rewards of the first players to reach a stage, and the crumb for those who come later.
struct BattleFastReachRewardMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/battleFastReachReward"};

  int64_t id = 0;
  int64_t battleAreaId = 0;
  int32_t battleStageNum = 0;
  std::vector<BattleFastReachRewardItemListForEachRankMI> fastReachRewardItemListForEachRankList;
  std::vector<ItemMI> crumbRewardItemList;
  std::string fastReachRewardMessage;
  // One text for every language, shown as it stands.
  std::string crumbRewardMessage;
  VELMORA_FIELDS(id, battleAreaId, battleStageNum, fastReachRewardItemListForEachRankList, crumbRewardItemList,
                 fastReachRewardMessage, crumbRewardMessage)
};

struct BattleRankingRewardMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/battleRankingReward"};

  int64_t id = 0;
  // The period and the rank band sit in the row itself, so a ranking with three bands takes three
  // rows that repeat the same dates, unlike the nested bands of the fast-reach rewards.
  DateTime startDate;
  DateTime endDate;
  int32_t startRank = 0;
  int32_t endRank = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, startDate, endDate, startRank, endRank, rewardItemList)
};

}  // namespace velmora
