// The one way for the rest of the app to reach the garden: its screen, its avatars and its reloads.
//
// It may be called in any scene. While no garden screen is bound nothing happens, flows emit at once and getters
// answer null.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/hold.h"
#include "scene/garden_window.h"

namespace velmora {

class GardenFarmProperty;
class GardenObjeProperty;
struct AreaMB;
struct UserAreaInfo;
struct UserDataInfo;
struct UserFarmInfo;
struct UserObjeInfo;
struct UserObjeSkillInfo;

namespace GardenManager {

void Init(std::shared_ptr<GardenWindow> gardenUIScript);
// Clears the garden, and destroys the avatars and the screen.
void Dispose();
void SetActive(bool isActive);

// The avatars.
std::shared_ptr<GardenPlayer> GetPlayer();
std::shared_ptr<GardenPlayer> GetPair();
std::shared_ptr<GardenMQPublisher> GetGardenMQPublisher();
bool IsPairLoggedIn();
bool CanShowAvatar();
void SetCanShowAvatar(bool canShow);
void AddPairPlayer(float x = 0, float y = 0, float z = 0, bool isLoveArea = false);
void RemovePairPlayer();
Hold DisableInput();

// The screen.
void Sync();
void ShowOffPanels(bool isShowHeader = true);
void ShowOnPanels();
// Hides them and the header, whatever else asks for them meanwhile.
Hold HidePanelsForTaskAnimation();
void ShowOnFooter();
void ShowOffFooter();
void ShowOnArrowButton();
void ShowOffArrowButton();
void ExpandPairButton(bool expands);
void PlayCurrentGardenPairButtonSelectedAnimation();
void SetMyThumbanilFrameImage(int64_t shareUserId);
void SetMyThumbnail();
void RefreshPairButton();
void RefreshTopLeftButtonPosition();
// Over the pair button of the garden on display.
void CreateTimelineBalloon(const std::string& message);
void SetGardenPowerPanel(bool isShowHGP);
void SetGpPanelOperatingStatus(bool isOperating);
void ActivateFooterTab(FooterTabType type, int footerUITabValue = 0, int64_t footerUIInitialValue = 0,
                       FooterCustomActionType footerCustomActionType = FooterCustomActionType::None);
// Marks the tab whose screen shows, without opening or closing anything.
void LightFooterTab(FooterTabType type);
void UpdateLockStateUIByTutorialId();
void UpdateLockStateUIByTask();
void RefreshAfterTask();
void SetReadyToShowStackDialog(bool isReady);
void SetIsNeedCheckTriggerTutorial(bool isNeed);
void SetReadyToShowFashionContestBalloon(bool isReady);
Observable<Unit> PlayFadeInAnimationObservable(float focusTime);
Observable<Unit> ChangeGardenObservable(const UserGardenInfo& userGarden);
// Fetches the user data, then builds the garden anew or, without force, reloads what has changed.
Observable<Unit> RefreshObservable(bool isForce = true);
Observable<Unit> RefreshDateObservable();
// Announces the own avatar to the partner if they are connected, as on coming into their garden; tells whether they
// are.
Observable<bool> GreetPartnerObservable(int64_t shareUserId);

// Badges: all of them, all of them after a server's answer, or one.
void ActivateBadge(bool isActivatePicturebookBadge = true);
void ActivateBadge(const UserDataInfo& userData);
void ActivateBadge(GardenBadge badge);
inline void ActivateHomeTabBadge() { ActivateBadge(GardenBadge::HomeTab); }
inline void ActivateObjeBoxTabBadge() { ActivateBadge(GardenBadge::ObjeBoxTab); }
inline void ActivateAvatarTabBadge() { ActivateBadge(GardenBadge::AvatarTab); }
inline void ActivateChatTabBadge() { ActivateBadge(GardenBadge::ChatTab); }
inline void ActivateGachaTabBadge() { ActivateBadge(GardenBadge::GachaTab); }
inline void ActivateQuestButtonBadge() { ActivateBadge(GardenBadge::QuestButton); }
inline void ActivateTaskButtonBadge() { ActivateBadge(GardenBadge::TaskButton); }
inline void ActivatePicturebookButtonBadge() { ActivateBadge(GardenBadge::PicturebookButton); }
inline void ActivatePresentBoxBadge() { ActivateBadge(GardenBadge::PresentBox); }
inline void ActivateFashionContestButtonBadge() { ActivateBadge(GardenBadge::FashionContestButton); }
inline void ActivateNewsButtonBadge() { ActivateBadge(GardenBadge::NewsButton); }
inline void ActivateBattleButtonBadge() { ActivateBadge(GardenBadge::BattleButton); }
inline void ActivateCalendarEventButtonBadge() { ActivateBadge(GardenBadge::CalendarEventButton); }
inline void ActivateShopButtonBadge() { ActivateBadge(GardenBadge::ShopButton); }
inline void ActivateGardenPowerPanelBadge() { ActivateBadge(GardenBadge::GardenPowerPanel); }
inline void ActivateReceivedPairOfferButtonBadge() { ActivateBadge(GardenBadge::ReceivedPairOfferButton); }
inline void ActivateRushEventButtonBadge() { ActivateBadge(GardenBadge::RushEventButton); }
inline void ActivateLockableFieldObjectBadge() { ActivateBadge(GardenBadge::LockableFieldObject); }
inline void ActivateOshamaButtonBadge() { ActivateBadge(GardenBadge::OshamasButton); }
inline void ActivateAnimalButton() { ActivateBadge(GardenBadge::AnimalButton); }

// Bringing the garden in line with the user data.
std::shared_ptr<BackgroundLoader> GetBackgroundLoader();
// Every reload below. A failure is shown to the player and leads back to the title.
Observable<Unit> RefreshBackgroundObservable();
Observable<Unit> ReloadFarmObservable();
Observable<Unit> ReloadElementObservable();
Observable<Unit> ReloadCloudObservable();
Observable<Unit> ReloadObjeObservable();
Observable<Unit> ReloadMineObservable();
Observable<Unit> ReloadHouseObservable();
Observable<Unit> ReloadTreasureBoxObservable();
Observable<Unit> ReloadLockableFieldObjectObservable();
void ReloadAnimal();
void ReloadFeedSpace();

// The gate for refreshes that the player did not ask for. A flow that shows a preview in the garden holds it shut.
bool CanReload();
Hold HoldReloads();
// Keeps the gate shut after the flow that held it, until another flow gives its hold back.
void LeaveReloadsHeld(Hold hold);

// Puts an obje, or for an empty record an empty field, in the slot of `property`; without an area, the obje takes the
// temporary base in place of the one there. Without a garden, or for an empty record without an area, it emits null.
Observable<std::shared_ptr<GardenObjeProperty>> ReplaceGardenObjePropertyObservable(
    const GardenObjeProperty& property, const UserObjeInfo& userObje,
    const std::vector<UserObjeSkillInfo>& userObjeSkillList, const std::optional<UserAreaInfo>& userArea);
inline Observable<Unit> ReplaceGardenHousePropertyObservable() { return ReloadHouseObservable(); }

// The plot of the garden shown that has the farm's slot; null without a garden or such a plot.
std::shared_ptr<GardenFarmProperty> GetGardenFarmProperty(const UserFarmInfo& userFarm);

constexpr int GetAreaIndex(int64_t areaId) { return static_cast<int32_t>(areaId) % 100 - 1; }
constexpr int GetObjeSlotIndex(int slotNumber) { return slotNumber % 100 - 1; }
// The areas that completing the task will open.
std::vector<const AreaMB*> GetNextAreaList(int64_t userGardenId, int64_t taskId);

}  // namespace GardenManager
}  // namespace velmora
