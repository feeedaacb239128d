/*
 * Plays visual effects and checks what they place, how long it stays and what is left afterwards.
 * Most effects become children of UIManager::EffectParent(), so the cases count or name those
 * children and then wait kEffectSeconds for the stage to empty. A failed lookup is observed
 * through the log, a grade-up through the tap blocker and the vibrator journal, and flying rewards
 * through the basket on screen.
 */
#include "platform/device/journal.h"
#include "prefs/config.h"
#include "tests/support/interface_test.h"
#include "tests/support/log_sink.h"
#include "ui/cells/icon_item.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/items/reward_fly_in.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using Effects = InterfaceTest;

TEST_F(Effects, PlayOnTheirParentAndAreGoneAfterTenSeconds) {
  using namespace EffectUtil;
  const Widget stage = UIManager::EffectParent();
  const std::pair<const char*, std::function<void(const SceneObject&)>> effects[] = {
      {"level_up", PlayLevelUpEffect},    {"area_completed", PlayAreaCompletedEffect},
      {"water", PlaySprinkleWaterEffect}, {"fertilizer", PlayUseFertilizerEffect},
      {"offer", PlayOfferCongraturation}, {"win", PlayBattleWinEffect},
      {"white_out", PlayWhiteOutEffect},  {"task_cleared", PlayTaskClearedEffect},
  };
  for (const auto& [name, play] : effects) {
    play(stage);
    Advance(0.6);
    Shot(std::string("effect_") + name);
    EXPECT_EQ(stage.Children().size(), 1) << name;
    // With 0.6 seconds already gone, this wait runs past the end of the effect. The empty stage it
    // leaves is also what lets the next round expect exactly one child.
    Advance(kEffectSeconds);
    EXPECT_THAT(stage.Children(), testing::IsEmpty()) << name;
  }
}

TEST_F(Effects, ABattlePicksItsEffectByBuildQualityAndRarity) {
  using namespace EffectUtil;
  const Widget stage = UIManager::EffectParent();
  // Gives the name of the newest child, or an empty string when nothing was placed. The name is
  // read before the wait, because the child is gone after it, and the wait keeps one call's effect
  // from being taken for the next one's.
  const auto placed = [&](const std::function<void()>& play) {
    play();
    const auto children = stage.Children();
    const std::string name = children.empty() ? "" : children.back().Name();
    Advance(kEffectSeconds);
    return name;
  };
  // Builds up to 2 share the first panel, 3 has the second, and 4 and above the third.
  for (const auto& [build, name] : {std::pair(0, "ObjeEffectPanelBuild1"),
                                    {2, "ObjeEffectPanelBuild1"},
                                    {3, "ObjeEffectPanelBuild2"},
                                    {4, "ObjeEffectPanelBuild3"},
                                    {9, "ObjeEffectPanelBuild3"}}) {
    EXPECT_EQ(placed([&] { PlayBattleObjeEffect(stage, build); }), name) << build;
  }
  EXPECT_EQ(placed([&] { PlayBattleGrowthCropEffect(QualityType::SS, stage); }), "BattleGrowthFxQualitySS");
  EXPECT_EQ(placed([&] { PlayBattleGrowthCropEffect(RarityType::UR, stage); }), "BattleGrowthFxRarityUR");
  // A grade without an effect names none, which is looked for and logged as missing.
  AllowError("Not found effect. address:");
  EXPECT_EQ(placed([&] { PlayBattleGrowthCropEffect(QualityType::None, stage); }), "");
  EXPECT_EQ(placed([&] { PlayBattleGrowthCropEffect(RarityType::None, stage); }), "");
}

TEST_F(Effects, AMissingOneLogsItsAddressAndPlacesNothing) {
  const Widget stage = UIManager::EffectParent();
  std::vector<std::string> lines;
  // The sink is declared after the list it writes to, so it is destroyed first and cannot outlive
  // the list. Keeping only Info lines with this prefix stops unrelated logging from upsetting the
  // exact match below.
  const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && line.starts_with("Not found effect.")) lines.emplace_back(line);
  });
  // A missing effect does not throw: the caller still gets an object, which answers false to
  // IsActive.
  EXPECT_FALSE(EffectUtil::PlayEffect("NoSuchFx", stage).IsActive());
  EXPECT_THAT(stage.Children(), testing::IsEmpty());
  EXPECT_THAT(lines, testing::ElementsAre(
                         "Not found effect. address:Assets/Contents/VelmoraResources/Effect/Prefab/NoSuchFx.prefab"));
}

TEST_F(Effects, AGradeUpVibratesAndBlocksTapsForFiveSeconds) {
  // Vibration has to be on before the effect plays, since the case ends by expecting one entry in
  // the vibrator journal.
  LocalPrefsUtil::Config::EnableVibration.Set(true);
  const auto ends = Record(EffectUtil::PlayGradeUpEffectObservable(UIManager::EffectParent(), 3));
  // The two checks fall at 4.8 and 5.2 seconds, either side of the five-second block. The recorded
  // end has arrived by the second.
  Advance(4.8);
  EXPECT_TRUE(UIManager::IsTapBlockerShown());
  Advance(0.4);
  EXPECT_FALSE(UIManager::IsTapBlockerShown());
  EXPECT_EQ(ends->size(), 1);
  EXPECT_EQ(Journal::Read("vibrator").size(), 1);
}

TEST_F(Effects, TheBasketStaysUntilTheLastRewardHasLanded) {
  const auto basket = UIManager::CreateContent<HarvestBasketItem>();
  const auto source = UIManager::CreateContent<IconItem>();
  source->widget().SetCanvasPosition({300, 1300});
  const ItemMI crop{.itemType = ItemType::Crop, .itemId = 103, .num = 2};
  ToastManager::Init();
  ToastManager::SetReadyToShowToast(true);

  // Three rewards are sent, so the basket has to outlast several landings. It is still seen at 1.2
  // + 0.7 = 1.9 seconds and gone by 2.4, with nothing left under the dialog parent.
  ItemUtil::PlayRewardReceiveAnimationFromButton({crop, crop, crop}, source->widget(), *basket);
  Advance(1.2);
  Shot("effect_rewards");
  Advance(0.7);
  EXPECT_TRUE(Sees("basketImage"));
  Advance(0.5);
  EXPECT_FALSE(Sees("basketImage"));
  EXPECT_THAT(UIManager::DialogParent().Children(), testing::IsEmpty());

  // The item gives the icon a picture to lose. No time is advanced after the call below, so the
  // icon must be emptied and the basket shown at once.
  source->SetItem(crop);
  ItemUtil::PlayRewardReceiveAnimationFromIconItem({crop}, {source.get()}, *basket);
  EXPECT_EQ(source->GetIconImageSprite(), "");
  EXPECT_TRUE(Sees("basketImage"));
}

}  // namespace
}  // namespace velmora
