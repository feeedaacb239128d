// The player's settings: sound, notices, display and input.
#pragma once

#include "master/enums/garden.h"
#include "master/enums/user.h"
#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Config {

// The fallback is used while nothing is stored and is not written by reading, so changing 0.6 here
// would alter the volume of everyone who has not set one.
inline constexpr FloatKey SeVolume{"config/seVolume", 0.6f};
// Muting has an entry of its own, so the volume that was set survives it.
inline constexpr FlagKey SeMute{"config/seMute"};
inline constexpr FloatKey BgmVolume{"config/bgmVolume", 1.0f};
inline constexpr FlagKey BgmMute{"config/bgmMute"};
inline constexpr FloatKey VoiceVolume{"config/voiceVolume", 1.0f};
inline constexpr FlagKey VoiceMute{"config/voiceMute"};

// A flag without a second argument reads false until it is written. Harvest, pair offer, timeline
// and present notices therefore start on, mine and capture notices off.
inline constexpr FlagKey FarmHarvestNotice{"config/farmHarvestNotice", true};
inline constexpr FlagKey MinePickNotice{"config/minePickNotice"};
inline constexpr FlagKey AnimalCaptureNotice{"config/animalCaptureNotice"};
inline constexpr FlagKey PairOfferNotice{"config/pairOfferNotice", true};
inline constexpr FlagKey TimelineSendNotice{"config/timelineSendNotice", true};
inline constexpr FlagKey PresentSendNotice{"config/presentSendNotice", true};
// On holds notifications back at night.
inline constexpr FlagKey MidnightNotice{"config/midnightNotice", true};
// The capital A after the slash is part of the stored name. Spelled like its neighbours, it would
// no longer find saved values and would read false again.
inline constexpr FlagKey AnimalHighRarityAppearedNotice{"config/AnimalHighRarityAppearedNotice"};
inline constexpr FlagKey AnimalUnknownAppearedNotice{"config/animalUnknownAppearedNotice"};

inline constexpr FloatKey CameraHeight{"config/cameraHeight"};
// 1 skips every task animation, 2 those that were played before, anything else none.
inline constexpr IntKey SkipAnimation{"config/skipAnimation"};
inline constexpr FlagKey ConfirmedSkipAnimation{"config/confirmedSkipAnimation"};
inline constexpr IntKey ChatFontSizeSettingValue{"config/chatFontSizeSettingValue"};
inline constexpr FlagKey SkipRewardDialogSetting{"config/skipRewardDialogSetting"};
inline constexpr FlagKey SkipQuestionnaire{"config/skipQuestionnaire"};
// Stored as the enumerator's number, so renumbering InAppLanguage would change what saved values
// mean.
inline constexpr IntegerKey<InAppLanguage> TempInAppLanguage{"config/tempInAppLanguage"};
inline constexpr IntegerKey<ConfirmedMachFertilizerUseType> ConfirmedMachFertilizerUseValue{
    "config/confirmedMachFertilizerUseValue", ConfirmedMachFertilizerUseType::MoreThan5Minutes};
inline constexpr FlagKey EnableVibration{"config/enableVibration"};
inline constexpr FlagKey SkipHarvestConfirmDialog{"config/skipHarvestConfirmDialog"};

}  // namespace velmora::LocalPrefsUtil::Config
