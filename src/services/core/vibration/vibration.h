// Haptic feedback for named game events.
#pragma once

#include <string>
#include <string_view>

#include "base/describe.h"
#include "base/process_state.h"

namespace velmora {

// The system feedback that an event would play on iOS.
VELMORA_ENUM(IosVibrationType, int32_t, None = 0, id1000 = 1000, id1003 = 1003, id1007 = 1007, id1102 = 1102,
             id1106 = 1106, id1107 = 1107, id1110 = 1110, id1161 = 1161, id1162 = 1162, id1164 = 1164, id1519 = 1519,
             id1520 = 1520, id1521 = 1521);

// One entry: a name for developers, the length that VibrationManager::Vibrate sends to the device,
// and an iOS id. The member order matters, because the entries below fill it by position: label,
// time, id. The label is a view and owns no text, so it must point at something that outlives the
// entry, such as the string literals used here.
struct VibrationConfigItem {
  // For the developer's vibration tests.
  std::string_view label;
  // In milliseconds; 0 for no vibration.
  int androidTime = 0;
  // The empty braces make this 0, which is None, when an entry names no id.
  IosVibrationType iosId{};

  // Shows both platforms' values at once; the id is included here although Vibrate passes on the
  // time alone.
  std::string ToString() const;
};

// Developers tune the lengths while the app runs; a restart brings these back.
namespace VibrationConfig {

// Being inline, each entry is one object shared by all the sources that include this header, so a
// length tuned in one place is the length played everywhere. This one reads as 75 ms on Android
// and id1519 on iOS.
inline Resettable<VibrationConfigItem> titleScreen{VibrationConfigItem{"タイトル画面", 75, IosVibrationType::id1519}};
inline Resettable<VibrationConfigItem> plantSeed{VibrationConfigItem{"作物の種まき", 50, IosVibrationType::id1521}};
inline Resettable<VibrationConfigItem> harvestCrop{VibrationConfigItem{"作物の収穫", 200, IosVibrationType::id1521}};
inline Resettable<VibrationConfigItem> useFertilizer{VibrationConfigItem{"肥料使用", 100, IosVibrationType::id1521}};
// Lasts as long as useFertilizer, 100 ms, but has another iOS id, so the two values have to be
// tuned separately.
inline Resettable<VibrationConfigItem> sprinkleWater{VibrationConfigItem{"水やり", 100, IosVibrationType::id1519}};
inline Resettable<VibrationConfigItem> minePick{VibrationConfigItem{"素材の収集", 50, IosVibrationType::id1521}};
inline Resettable<VibrationConfigItem> battleProgressIncrease{
    VibrationConfigItem{"バトルの作物ゲージ増加", 200, IosVibrationType::id1106}};
inline Resettable<VibrationConfigItem> battleGrowCrop{
    VibrationConfigItem{"バトル作物の成長", 50, IosVibrationType::id1519}};
inline Resettable<VibrationConfigItem> battleHarvestCrop{
    VibrationConfigItem{"バトル作物の収穫", 200, IosVibrationType::id1521}};
// The longest length in the list, 400 ms, shared with areaComplete.
inline Resettable<VibrationConfigItem> battleEnd{VibrationConfigItem{"バトル結果", 400, IosVibrationType::id1106}};
inline Resettable<VibrationConfigItem> taskClear{VibrationConfigItem{"タスククリア", 200, IosVibrationType::id1521}};
inline Resettable<VibrationConfigItem> areaComplete{
    VibrationConfigItem{"エリアコンプリート", 400, IosVibrationType::id1164}};
// From here to gachaDraw10 the entries give a label alone. Their time stays 0 and their id None,
// so they stand for no vibration until a developer tunes them.
inline Resettable<VibrationConfigItem> matching{VibrationConfigItem{"ヴェルモラ誕生"}};
inline Resettable<VibrationConfigItem> coupleOffer{VibrationConfigItem{"伝えたいことがある"}};
inline Resettable<VibrationConfigItem> coupleOfferMessage{VibrationConfigItem{"オファーメッセージ"}};
inline Resettable<VibrationConfigItem> coupleReply{VibrationConfigItem{"返信メッセージ"}};
inline Resettable<VibrationConfigItem> coupleAccept{VibrationConfigItem{"カップル成立"}};
inline Resettable<VibrationConfigItem> buddyAccept{VibrationConfigItem{"バディ成立"}};
inline Resettable<VibrationConfigItem> gachaDraw1{VibrationConfigItem{"1連のガチャ"}};
inline Resettable<VibrationConfigItem> gachaDraw10{VibrationConfigItem{"10連のガチャ"}};
// From here on the entries share 50 ms and id1519 but remain separate objects, so changing one
// leaves the others as they are.
inline Resettable<VibrationConfigItem> elementChange{
    VibrationConfigItem{"エレメント変更", 50, IosVibrationType::id1519}};
inline Resettable<VibrationConfigItem> decorationChange{
    VibrationConfigItem{"デコレーション変更", 50, IosVibrationType::id1519}};
inline Resettable<VibrationConfigItem> objeChange{VibrationConfigItem{"オブジェ変更", 50, IosVibrationType::id1519}};
inline Resettable<VibrationConfigItem> objeLevelUp{
    VibrationConfigItem{"オブジェレベルアップ", 50, IosVibrationType::id1519}};
inline Resettable<VibrationConfigItem> objeRankUp{
    VibrationConfigItem{"オブジェランクアップ", 50, IosVibrationType::id1519}};
inline Resettable<VibrationConfigItem> objeGradeUp{
    VibrationConfigItem{"オブジェグレードアップ", 50, IosVibrationType::id1519}};
inline Resettable<VibrationConfigItem> objeBuildUp{
    VibrationConfigItem{"オブジェビルドアップ", 50, IosVibrationType::id1519}};

}  // namespace VibrationConfig

namespace VibrationManager {

// Does nothing while vibration is switched off in the settings.
void Vibrate(const VibrationConfigItem& item);

}  // namespace VibrationManager
}  // namespace velmora
