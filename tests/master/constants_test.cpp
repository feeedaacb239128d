/*
 * Checks how named constants are read from the rows of the ConstMB table: parsing, defaults,
 * refusals and the choices built on them. SetConstants replaces the table, but ConstManager keeps
 * what was already read, so a test that gives a name a second value clears the cache in between.
 */
#include <gmock/gmock.h>

#include <functional>

#include "master/constants/battle.h"
#include "master/constants/chat.h"
#include "master/constants/event.h"
#include "master/constants/garden.h"
#include "master/constants/matching.h"
#include "master/constants/obje.h"
#include "master/constants/shop.h"
#include "master/constants/system.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/system.h"

namespace velmora {
namespace {

// Ids count up from 0 in the order given, so two rows may share a name and still be distinct rows.
void SetConstants(std::initializer_list<std::pair<const char*, const char*>> values) {
  std::vector<ConstMB> rows;
  for (const auto& [name, value] : values) rows.push_back({.id = std::ssize(rows), .name = name, .value = value});
  MasterRecord::SetMasterOf(std::move(rows));
}

TEST(Constants, TheFirstRowOfANameOverridesTheDefault) {
  // The texts cover what parsing tolerates: spaces and a plus sign, a second row of the same name,
  // a thousands separator, and a switch set to a number other than 1.
  SetConstants({{"ShopOpenTaskId", " +7 "},
                {"ShopOpenTaskId", "8"},
                {"PetUntilSleepTime", "1,200.5"},
                {"UserIsNeededToConfirmUnmarried", "2"}});
  EXPECT_EQ(ConstShop::OpenTaskId(), 7);
  EXPECT_EQ(ConstPet::UntilSleepTime(), 1200.5f);
  EXPECT_TRUE(ConstUser::IsNeededToConfirmUnmarried());
  EXPECT_EQ(ConstObje::BuildSpecialityRate2(), 1.078f);
  EXPECT_EQ(ConstRoyalToken::NoticeUrl(), "");
}

TEST(Constants, AValueIsKeptUntilTheCacheIsCleared) {
  SetConstants({});
  EXPECT_EQ(ConstShop::CostTextSize(), 18);
  SetConstants({{"ShopCostTextSize", "20"}});
  // The table already says 20 here; the 18 of the first read is still given, although it was a
  // default and came from no row.
  EXPECT_EQ(ConstShop::CostTextSize(), 18);
  ConstManager::ClearCache();
  EXPECT_EQ(ConstShop::CostTextSize(), 20);
}

TEST(Constants, AMalformedOrMissingValueIsAnError) {
  SetConstants({{"ShopCostTextSize", "large"}});
  // A text that is no number does not fall back to the default of 18.
  EXPECT_THROW(ConstShop::CostTextSize(), ConstError);
  // Read by its bare name, a constant has no default to fall back to, so a missing row is an error
  // too.
  EXPECT_THROW(ConstManager::ConstValueAsInt("Unknown"), ConstError);
}

TEST(Constants, AWiderConstantReadAsIntRefusesATextBeyondInt) {
  // 3000000000 is above 2147483647, the largest 32-bit int.
  SetConstants({{"BuddyApplyPeriodDays", "3000000000"}, {"GpsMaxSearchDistance", "3000000000"}});
  EXPECT_THROW(ConstBuddy::ApplyPeriodDays(), ConstError);
  EXPECT_THROW(ConstGps::MaxSearchDistance(), ConstError);
  ConstManager::ClearCache();
  SetConstants({{"BuddyApplyPeriodDays", "4"}, {"GpsMaxSearchDistance", "250"}});
  EXPECT_EQ(ConstBuddy::ApplyPeriodDays(), 4);
  EXPECT_EQ(ConstGps::MaxSearchDistance(), 250.0);
}

// Ids, dates and switches that the table holds as 32-bit numbers, whatever type the app hands them out as.
TEST(Constants, NarrowConstantsRefuseATextBeyondInt) {
  // The lambdas drop the differing return types, so one loop can run all the readers.
  const std::vector<std::pair<const char*, std::function<void()>>> constants{
      {"CalendarEventRegisterBirthdayId", [] { ConstCalendarEvent::RegisterBirthdayId(); }},
      {"LoadingAssetSystemAssetUpdateDateFromUnixTime", [] { ConstLoading::AssetSystemAssetUpdateDateFromUnixTime(); }},
      {"TutorialInitialHeartplotTutorialCategoryType", [] { ConstTutorial::initialHeartplotTutorialCategoryType(); }},
      {"GPRankingIsEnableRedisCache", [] { ConstGPRanking::IsEnableRedisCache(); }},
      {"UserIsNeededToConfirmUnmarried", [] { ConstUser::IsNeededToConfirmUnmarried(); }},
      {"SettingsIsEnabledLowMemoryMonitoring", [] { ConstSettings::IsEnabledLowMemoryMonitoring(); }},
      {"AvatarIsEnabledOptimizedAvatarEquipmentFilter", [] { ConstAvatar::IsEnabledOptimizedAvatarEquipmentFilter(); }},
      {"OshamasIsEnabledEntryAfterStartDate", [] { ConstOshamas::IsEnabledEntryAfterStartDate(); }},
  };
  for (const auto& [key, read] : constants) {
    ConstManager::ClearCache();
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, a plausible id and a switch that
    // is on, so only the error tells a refusal from a silent cut.
    SetConstants({{key, "4294967297"}});
    EXPECT_THROW(read(), ConstError) << key;
  }
  ConstManager::ClearCache();
  SetConstants({{"CalendarEventRegisterBirthdayId", "12"},
                {"LoadingAssetSystemAssetUpdateDateFromUnixTime", "1700000000"},
                {"TutorialInitialHeartplotTutorialCategoryType", "29"},
                {"GPRankingIsEnableRedisCache", "-1"}});
  EXPECT_EQ(ConstCalendarEvent::RegisterBirthdayId(), 12);
  EXPECT_EQ(ConstLoading::AssetSystemAssetUpdateDateFromUnixTime(), 1700000000);
  // The text holds the member's number, not the one in its name: 29 is System19.
  EXPECT_EQ(ConstTutorial::initialHeartplotTutorialCategoryType(), TutorialCategoryType::System19);
  EXPECT_TRUE(ConstGPRanking::IsEnableRedisCache());
}

TEST(Constants, ChoosersKeepTheirBoundaries) {
  // The entry x is no id and is passed over without spoiling the 5 and 7 after it.
  SetConstants({{"ChatRestrictionApplyPermanentlyUserIdList", "x, 5, 7"}});
  EXPECT_TRUE(ConstChatRestriction::IsApplyPermanentlyUserId(5));
  EXPECT_FALSE(ConstChatRestriction::IsApplyPermanentlyUserId(6));
  EXPECT_EQ(ConstObje::MaxLevel(), 100);
  EXPECT_EQ(ConstObje::PipiaConversionNum(0), 3);
  EXPECT_EQ(ConstObje::PipiaConversionNum(-1), 50);
  // The limit itself belongs to the lower step: 21600 still gives 1.2, and one more gives 1.8.
  EXPECT_EQ(ConstCollectionEvent::HarvestPointRarityCoefficient(RarityType::R, 21600), 1.2f);
  EXPECT_EQ(ConstCollectionEvent::HarvestPointRarityCoefficient(RarityType::R, 21601), 1.8f);
  // Each pair sits at an edge of a phase: 67 is in phase 1, 66 and 34 in phase 2, 33 and 1 in
  // phase 3, and 0 has phase 0.
  for (const auto [num, phase] : {std::pair(67, 1), {66, 2}, {34, 2}, {33, 3}, {1, 3}, {0, 0}}) {
    EXPECT_EQ(ConstAnimal::GetFeedPhase(num), phase) << num;
  }
}

}  // namespace
}  // namespace velmora
