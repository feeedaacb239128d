/*
 * Picks the tuning constant that belongs to an enum value, and for harvests also to a duration,
 * then reads it by calling it. The constants that were not chosen are left unread, so a row with
 * malformed text breaks just the cases that use it. A value without a case of its own yields 0
 * instead of an error, which wipes out a product if the caller multiplies by it.
 */
#include "master/constants/event.h"

namespace velmora::ConstCollectionEvent {

constexpr int kLongHarvestSeconds = 6 * 60 * 60;

float HarvestPointRarityCoefficient(RarityType rarity, int harvestDuration) {
  // The comparison is strict: a harvest of exactly 21600 seconds still takes the ordinary
  // coefficients, one of 21601 the long ones.
  const bool isLong = harvestDuration > kLongHarvestSeconds;
  switch (rarity) {
    case RarityType::N: return isLong ? HarvestPointRarityCoefficientOver6HoursN() : HarvestPointRarityCoefficientN();
    // With the defaults, R gives 1.2 for a harvest of 3600 seconds and 1.8 for one of 25200.
    case RarityType::R: return isLong ? HarvestPointRarityCoefficientOver6HoursR() : HarvestPointRarityCoefficientR();
    case RarityType::SR:
      return isLong ? HarvestPointRarityCoefficientOver6HoursSR() : HarvestPointRarityCoefficientSR();
    case RarityType::UR:
      return isLong ? HarvestPointRarityCoefficientOver6HoursUR() : HarvestPointRarityCoefficientUR();
    default: return 0;
  }
}

float HarvestPointQualityCoefficient(QualityType quality, int harvestDuration) {
  const bool isLong = harvestDuration > kLongHarvestSeconds;
  switch (quality) {
    case QualityType::C:
      return isLong ? HarvestPointQualityCoefficientOver6HoursC() : HarvestPointQualityCoefficientC();
    case QualityType::B:
      return isLong ? HarvestPointQualityCoefficientOver6HoursB() : HarvestPointQualityCoefficientB();
    case QualityType::A:
      return isLong ? HarvestPointQualityCoefficientOver6HoursA() : HarvestPointQualityCoefficientA();
    case QualityType::S:
      return isLong ? HarvestPointQualityCoefficientOver6HoursS() : HarvestPointQualityCoefficientS();
    case QualityType::SS:
      return isLong ? HarvestPointQualityCoefficientOver6HoursSS() : HarvestPointQualityCoefficientSS();
    default: return 0;
  }
}

}  // namespace velmora::ConstCollectionEvent

namespace velmora::ConstOshamas {

int BoostEffectActivationCount(PropertyType ticket) {
  switch (ticket) {
    case PropertyType::OshamasBoostTicket1: return BoostEffectTicket1ActivationCount();
    case PropertyType::OshamasBoostTicket2: return BoostEffectTicket2ActivationCount();
    case PropertyType::OshamasBoostTicket3: return BoostEffectTicket3ActivationCount();
    default: return 0;
  }
}

int BoostEffectTicketPoint(PropertyType ticket) {
  switch (ticket) {
    case PropertyType::OshamasBoostTicket1: return BoostEffectTicket1Point();
    case PropertyType::OshamasBoostTicket2: return BoostEffectTicket2Point();
    case PropertyType::OshamasBoostTicket3: return BoostEffectTicket3Point();
    default: return 0;
  }
}

}  // namespace velmora::ConstOshamas
