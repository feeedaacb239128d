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

// Developers tune the lengths while the app runs; a restart brings these back.
namespace VibrationConfig {

inline VibrationConfigItem titleScreen{"タイトル画面", 75, IosVibrationType::id1519};
inline VibrationConfigItem plantSeed{"作物の種まき", 50, IosVibrationType::id1521};
inline VibrationConfigItem harvestCrop{"作物の収穫", 200, IosVibrationType::id1521};
inline VibrationConfigItem useFertilizer{"肥料使用", 100, IosVibrationType::id1521};
inline VibrationConfigItem sprinkleWater{"水やり", 100, IosVibrationType::id1519};
inline VibrationConfigItem minePick{"素材の収集", 50, IosVibrationType::id1521};
inline VibrationConfigItem battleProgressIncrease{"バトルの作物ゲージ増加", 200, IosVibrationType::id1106};
inline VibrationConfigItem battleGrowCrop{"バトル作物の成長", 50, IosVibrationType::id1519};
inline VibrationConfigItem battleHarvestCrop{"バトル作物の収穫", 200, IosVibrationType::id1521};
inline VibrationConfigItem battleEnd{"バトル結果", 400, IosVibrationType::id1106};
inline VibrationConfigItem taskClear{"タスククリア", 200, IosVibrationType::id1521};
inline VibrationConfigItem areaComplete{"エリアコンプリート", 400, IosVibrationType::id1164};
inline VibrationConfigItem matching{"ヴェルモラ誕生"};
inline VibrationConfigItem coupleOffer{"伝えたいことがある"};
inline VibrationConfigItem coupleOfferMessage{"オファーメッセージ"};
inline VibrationConfigItem coupleReply{"返信メッセージ"};
inline VibrationConfigItem coupleAccept{"カップル成立"};
inline VibrationConfigItem buddyAccept{"バディ成立"};
inline VibrationConfigItem gachaDraw1{"1連のガチャ"};
inline VibrationConfigItem gachaDraw10{"10連のガチャ"};
inline VibrationConfigItem elementChange{"エレメント変更", 50, IosVibrationType::id1519};
inline VibrationConfigItem decorationChange{"デコレーション変更", 50, IosVibrationType::id1519};
inline VibrationConfigItem objeChange{"オブジェ変更", 50, IosVibrationType::id1519};
inline VibrationConfigItem objeLevelUp{"オブジェレベルアップ", 50, IosVibrationType::id1519};
inline VibrationConfigItem objeRankUp{"オブジェランクアップ", 50, IosVibrationType::id1519};
inline VibrationConfigItem objeGradeUp{"オブジェグレードアップ", 50, IosVibrationType::id1519};
inline VibrationConfigItem objeBuildUp{"オブジェビルドアップ", 50, IosVibrationType::id1519};

}  // namespace VibrationConfig

namespace VibrationManager {

// Does nothing while vibration is switched off in the settings.
void Vibrate(const VibrationConfigItem& item);

}  // namespace VibrationManager
}  // namespace velmora
