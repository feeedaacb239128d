// Haptic feedback for named game events.
#pragma once

#include <string>
#include <string_view>

#include "base/describe.h"

namespace velmora {

// The system feedback that an event would play on iOS.
VELMORA_ENUM(IosVibrationType, int32_t, None = 0, id1000 = 1000, id1003 = 1003, id1007 = 1007, id1102 = 1102,
             id1106 = 1106, id1107 = 1107, id1110 = 1110, id1161 = 1161, id1162 = 1162, id1164 = 1164, id1519 = 1519,
             id1520 = 1520, id1521 = 1521);

struct VibrationConfigItem {
  // For the developer's vibration tests.
  std::string_view label;
  // In milliseconds; 0 for no vibration.
  int androidTime = 0;
  IosVibrationType iosId{};

  std::string ToString() const;
};

namespace VibrationConfig {

inline constexpr VibrationConfigItem titleScreen{"タイトル画面", 75, IosVibrationType::id1519};
inline constexpr VibrationConfigItem plantSeed{"作物の種まき", 50, IosVibrationType::id1521};
inline constexpr VibrationConfigItem harvestCrop{"作物の収穫", 200, IosVibrationType::id1521};
inline constexpr VibrationConfigItem useFertilizer{"肥料使用", 100, IosVibrationType::id1521};
inline constexpr VibrationConfigItem sprinkleWater{"水やり", 100, IosVibrationType::id1519};
inline constexpr VibrationConfigItem minePick{"素材の収集", 50, IosVibrationType::id1521};
inline constexpr VibrationConfigItem battleProgressIncrease{"バトルの作物ゲージ増加", 200, IosVibrationType::id1106};
inline constexpr VibrationConfigItem battleGrowCrop{"バトル作物の成長", 50, IosVibrationType::id1519};
inline constexpr VibrationConfigItem battleHarvestCrop{"バトル作物の収穫", 200, IosVibrationType::id1521};
inline constexpr VibrationConfigItem battleEnd{"バトル結果", 400, IosVibrationType::id1106};
inline constexpr VibrationConfigItem taskClear{"タスククリア", 200, IosVibrationType::id1521};
inline constexpr VibrationConfigItem areaComplete{"エリアコンプリート", 400, IosVibrationType::id1164};
inline constexpr VibrationConfigItem matching{"ヴェルモラ誕生"};
inline constexpr VibrationConfigItem coupleOffer{"伝えたいことがある"};
inline constexpr VibrationConfigItem coupleOfferMessage{"オファーメッセージ"};
inline constexpr VibrationConfigItem coupleReply{"返信メッセージ"};
inline constexpr VibrationConfigItem coupleAccept{"カップル成立"};
inline constexpr VibrationConfigItem buddyAccept{"バディ成立"};
inline constexpr VibrationConfigItem gachaDraw1{"1連のガチャ"};
inline constexpr VibrationConfigItem gachaDraw10{"10連のガチャ"};
inline constexpr VibrationConfigItem elementChange{"エレメント変更", 50, IosVibrationType::id1519};
inline constexpr VibrationConfigItem decorationChange{"デコレーション変更", 50, IosVibrationType::id1519};
inline constexpr VibrationConfigItem objeChange{"オブジェ変更", 50, IosVibrationType::id1519};
inline constexpr VibrationConfigItem objeLevelUp{"オブジェレベルアップ", 50, IosVibrationType::id1519};
inline constexpr VibrationConfigItem objeRankUp{"オブジェランクアップ", 50, IosVibrationType::id1519};
inline constexpr VibrationConfigItem objeGradeUp{"オブジェグレードアップ", 50, IosVibrationType::id1519};
inline constexpr VibrationConfigItem objeBuildUp{"オブジェビルドアップ", 50, IosVibrationType::id1519};

}  // namespace VibrationConfig

namespace VibrationManager {

// Does nothing while vibration is switched off in the settings.
void Vibrate(const VibrationConfigItem& item);

}  // namespace VibrationManager
}  // namespace velmora
