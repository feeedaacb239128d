// The flows behind the developer's own shortcuts, in three groups: accounts and pairs, progress, and the device.
#pragma once

#include <cstdint>

#include "base/observable.h"

namespace velmora::DevelopActions {

// Accounts and pairs.
Observable<Unit> SwitchOrCreateAccount();
Observable<Unit> ReloadGarden();
Observable<Unit> PairAutomatically();
Observable<Unit> PairWithTypedId();
Observable<Unit> CoupleCurrentPair();
Observable<Unit> BuddyCurrentPair();
Observable<Unit> ResetLogin();
Observable<Unit> ResetMatching();
void DeleteEveryLocalSetting();
void ForgetTermsOfUse();
Observable<Unit> OpenTestAccountTool();

// Progress and items.
Observable<Unit> SkipTasks();
Observable<Unit> CompleteOldestQuest();
Observable<Unit> CompleteQuestById();
Observable<Unit> ClearBattle();
Observable<Unit> HarvestRepeatedly();
Observable<Unit> AppearMaterials();
Observable<Unit> AppearAnimal();
Observable<Unit> RaiseGardenPoints();
Observable<Unit> ChangeVipLevel();
Observable<Unit> RaiseOneObje();
Observable<Unit> RaiseEveryObje();
Observable<Unit> RunDayChange();

// The device.
void UnlockEveryPart();
void FreeAssets();
void CollectMemory();
Observable<Unit> FlipAgeVerified();
Observable<Unit> FlipShakeFlag();
void StepSkipAnimation();
Observable<Unit> FlipSkipGuidanceShown();
Observable<Unit> ShowReviewMode();
Observable<Unit> ShowRegisterTime();
Observable<Unit> FlipDebugConsole();
// What the allocator has handed out and not taken back, large blocks of their own included, in whole megabytes.
int64_t UsedMemoryMegabytes();
Observable<Unit> ShowMemory();
Observable<Unit> ShowAnalyticsApp();
Observable<Unit> ShowSocialNetworkState();

}  // namespace velmora::DevelopActions
