/*
 * Maps rarities, qualities and feed effects to their tuning constants, and an amount of feed to a
 * phase. The constants are read at each call, so a call after `ClearCache` sees new table values.
 * An enum value without a case of its own gives 0.
 */
#include "master/constants/garden.h"

namespace velmora::ConstCrop {

float PriceRarityCoefficient(RarityType rarity) {
  switch (rarity) {
    case RarityType::N: return PriceRarityCoefficientN();
    case RarityType::R: return PriceRarityCoefficientR();
    case RarityType::SR: return PriceRarityCoefficientSR();
    case RarityType::UR: return PriceRarityCoefficientUR();
    default: return 0;
  }
}

float LuckQualityCoefficient(QualityType quality) {
  switch (quality) {
    case QualityType::C: return LuckQualityCoefficientC();
    case QualityType::B: return LuckQualityCoefficientB();
    case QualityType::A: return LuckQualityCoefficientA();
    case QualityType::S: return LuckQualityCoefficientS();
    case QualityType::SS: return LuckQualityCoefficientSS();
    default: return 0;
  }
}

}  // namespace velmora::ConstCrop

namespace velmora::ConstAnimal {

// The first threshold reached wins, so the three constants must not rise from first to final, or a
// phase becomes unreachable. With the defaults 67 gives 1, 66 gives 2, 33 gives 3 and 0 gives 0.
int GetFeedPhase(int num) {
  if (num >= FeedFirstPhaseNum()) return 1;
  if (num >= FeedSecondPhaseNum()) return 2;
  return num >= FeedFinalPhaseNum() ? 3 : 0;
}

int64_t FeedEffectOpenTaskId(FeedEffectType type) {
  switch (type) {
    case FeedEffectType::GuaranteedAnimalRarityR: return FeedEffectGuaranteedAnimalRarityROpenTaskId();
    case FeedEffectType::GuaranteedAnimalRaritySR: return FeedEffectGuaranteedAnimalRaritySROpenTaskId();
    case FeedEffectType::GuaranteedAnimalRarityUR: return FeedEffectGuaranteedAnimalRarityUROpenTaskId();
    default: return 0;
  }
}

}  // namespace velmora::ConstAnimal
