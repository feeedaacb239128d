/*
 * Runs the dress-up window by joining several parts around one shared outfit. Init opens the
 * outfit and the parts on it, binds the controls, and then moves to the slot the caller asked for.
 * The current tab value steers the rest: it decides the visible panel, the camera focus, the
 * avatar's background and what a refresh lists. The parts reach back through hooks, which ask for
 * a new listing, hide item panels or lend the window's bindings. Leaving first settles unsaved
 * changes, then stores the order, puts the card away and answers with the chosen footer tab.
 */
#include "features/dress_up/avatar_window.h"

#include "base/lists.h"
#include "base/observable_ops.h"
#include "features/dress_up/dress_up_contests.h"
#include "features/dress_up/dress_up_decks.h"
#include "features/dress_up/dress_up_history.h"
#include "features/dress_up/dress_up_outfit.h"
#include "features/dress_up/dress_up_parts_panel.h"
#include "features/dress_up/dress_up_poses_pets.h"
#include "features/dress_up/dress_up_tabs.h"
#include "features/settings/avatar_option_settings_dialog.h"
#include "master/master_record.h"
#include "rules/garden_progress.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/settings.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/framework/overlays.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using namespace DressUpTabs;

}  // namespace

// Binds the dress-up window together: its tabs and the footer that leaves it, the outfit on the avatar with its
// history, the fashion and face list, the poses and pets, the decks and the contests. What each of them does is in its
// own part.
class AvatarUIScript : public WindowWithLockedUIBase<AvatarUIRequest, AvatarUIResponse> {
 public:
  static constexpr auto kTemplate = "avatar_window";

  void Init() override {
    WithLockedUI::Init();
    widget().BringToFront();
    // The outfit takes the player first, because the background, the camera focus and the other
    // parts reach the avatar through it.
    _outfit.Open(param().player);
    _parts.Open(param().initialAvatarEquipmentType, param().initialAvatarEquipmentId);
    _contests.Open(param().isShowOshamasEntryButton);
    _contests.Refresh();
    _outfit.Show(_outfit.player().currentUserAvatar, false);
    _parts.RefreshList();
    _outfit.player().ShowBackground(true, false, GardenPlayer::kAnimationTime);
    // From here on PutCardAway has something to undo.
    _isCardShown = true;
    _outfit.player().SetAvatarBackgroundImage(_outfit.saved().backgroundId);

    const Binder bind{*this};
    _parts.Bind(bind);
    BindOutfitControls();
    _posesAndPets.Bind();
    BindTabs();
    BindFooter();
    OnTap(_screenShotButton, [this] { return TakeScreenShot(); });
    _decks.Bind(bind);
    OnTap(_avatarPartsOptionSettingsButton, [] { return OpenOptionSettings(); });
    _contests.Bind(bind);
    _parts.BindLock(bind);

    _decks.Refresh();
    _parts.InitFavorites();
    SubscribeBadges();
    ActivateBadges();
    // Has to follow BindTabs, which opens the first slot of the starting tab and would otherwise
    // replace the slot asked for.
    OpenInitialSlot();
    SpotPopupController::DisplaySpotPopupObservable("AvatarUIScript").Subscribe().AddTo(bindings());
    // Stays at the end, since OpenInitialSlot still reads the type that the parts panel was opened
    // with.
    _parts.ForgetInitialItem();
  }

  // Whatever closes the window, such as a flow that closes them all, the avatar leaves its card for the garden.
  void Close() override { PutCardAway(); }

 private:
  // Binds a part's taps and toggles on the window's terms.
  struct Binder {
    // The binder in Init is a local object: a part may use it while it binds, but must not keep a
    // reference to it.
    AvatarUIScript& window;

    template <class Action>
    void OnTap(const Button& button, Action action) const {
      window.OnTap(button, std::move(action));
    }
    template <class Action>
    void OnToggle(const Toggle& toggle, Action action) const {
      window.OnToggle(toggle, std::move(action));
    }
  };

  void BindOutfitControls() {
    OnTap(_changeButton, [this] { return Save(); });
    // The flag gives the direction: true steps back, false steps forward.
    OnTap(_history.undoButton(), [this] { _history.Step(true); });
    OnTap(_history.redoButton(), [this] { _history.Step(false); });
    OnTap(_history.resetButton(), [this] { _history.Reset(); });
  }

  void BindTabs() {
    for (const Toggle& tab : _tabList) {
      OnToggleChange(tab, [this, tab](bool isOn) {
        // A toggle also reports being switched off, and the tab being left must not open itself
        // again.
        if (isOn) ChooseTab(tab.Value());
      });
    }
    for (const std::vector<Toggle>* slots : {&_avatarFashionToggleList, &_avatarFacePartsToggleList}) {
      for (const Toggle& slot : *slots) {
        OnToggleChange(slot, [this, slot](bool isOn) {
          // The toggle's value in the template is the number of its AvatarEquipmentType;
          // OpenInitialSlot finds slots by the same number.
          if (isOn) _parts.Show(static_cast<AvatarEquipmentType>(slot.Value()));
        });
      }
    }
    OnToggleChange(_poseToggle, [this](bool isOn) {
      if (isOn) ShowOtherTab(kPose);
    });
    OnToggleChange(_petToggle, [this](bool isOn) {
      if (isOn) ShowOtherTab(kPet);
    });
    // The tab that is on in the template is applied as if it had been chosen.
    const auto shown = FindIf(_tabList, [](const Toggle& tab) { return tab.IsOn(); });
    ChooseTab(shown ? shown->Value() : kFashion);
  }

  void BindFooter() {
    for (const Button& button : _footerDummyButtonList) {
      OnTap(button, [this, value = button.Value()] { return Leave(value); });
    }
    // A tap beside the window counts as leaving by the first footer tab, so the template needs at
    // least one.
    OnTap(_screenButton, [this] { return Leave(_footerDummyButtonList.at(0).Value()); });
    // This button does not leave the window. It goes back to the first tab and its first slot and
    // scrolls the list to the start.
    OnTap(_footerDummyAvatarButton, [this] {
      _tabList.at(0).SetOn(true);
      _avatarFashionToggleList.at(0).SetOn(true);
      _parts.ScrollToStart();
    });
  }

  void OpenInitialSlot() {
    const AvatarEquipmentType initial = _parts.initialType();
    if (initial == AvatarEquipmentType::None) return;
    const std::vector<Toggle>* groups[] = {&_avatarFashionToggleList, &_avatarFacePartsToggleList};
    // The groups pair with the tabs by index, so there must be no more than two tabs. For a slot
    // of the face group, index 0 finds nothing and index 1 matches, and that tab is opened.
    for (int tab = 0; tab < std::ssize(_tabList); ++tab) {
      const auto slot =
          FindIf(*groups[tab], [initial](const Toggle& toggle) { return toggle.Value() == static_cast<int>(initial); });
      if (!slot) continue;
      // Switching the tab on can run ChooseTab, which opens that tab's first slot, so the
      // requested slot has to be set afterwards.
      _tabList[tab].SetOn(true);
      // Setting a toggle that is already on brings no change to react to, so its list is shown
      // directly.
      if (slot->IsOn()) {
        _parts.Show(initial);
      } else {
        slot->SetOn(true);
      }
      return;
    }
  }

  // Tabs and panels.

  void ChooseTab(int value) {
    // The tab value must be set before the parts panel shows a slot, because that panel reads it
    // through its tab hook.
    ShowTab(value);
    const std::vector<Toggle>& slots = value == kFace ? _avatarFacePartsToggleList : _avatarFashionToggleList;
    _parts.Show(static_cast<AvatarEquipmentType>(slots.at(0).Value()));
    slots.at(0).SetOn(true);
  }

  void ShowOtherTab(int value) {
    // Poses and pets have no slots to choose from. RefreshPanel picks the list by the tab value,
    // which is why this call comes first.
    ShowTab(value);
    RefreshPanel();
  }

  void ShowTab(int value) {
    _currentTabValue = value;
    // Panels are matched to tabs by index: with value 1, only the panel at index 1 stays active.
    for (int index = 0; index < std::ssize(_togglePanelList); ++index)
      _togglePanelList[index].SetActive(index == value);
    ChangeFocusPosition(value);
    SetAvatarBackground(value);
  }

  // Lists the tab shown again.
  void RefreshPanel() {
    if (_currentTabValue == kPose) return _posesAndPets.ShowPoses();
    if (_currentTabValue == kPet) return _posesAndPets.ShowPets();
    // Fashion and face share the parts panel, which lists its present type again.
    _parts.Show(_parts.type());
  }

  void ChangeFocusPosition(int tab) {
    // The offsets are relative to the avatar. With the avatar at (2, 0, 5) and an offset of (0, 1,
    // -3), the camera goes to (2, 1, 2). A value that is not fashion, face or pose gets the pet's
    // offset.
    const Vec3 offset = tab == kFashion ? CameraController::avatarFocusPosition()
                        : tab == kFace  ? CameraController::avatarFaceFocusPosition()
                        : tab == kPose  ? CameraController::avatarPoseFocusPosition()
                                        : CameraController::avatarPetFocusPosition();
    CameraController::PlayAnimationObservable(UIConfig::focusAnimationTime,
                                              _outfit.player().object().Position() + offset, false, Ease::OutCubic)
        .Subscribe()
        .AddTo(bindings());
  }

  void SetAvatarBackground(int tab) const {
    // The face tab is the one without the background. _isCardShown stays as it is, since leaving
    // from that tab must still put the card away.
    _outfit.player().ShowBackground(tab != kFace, true, GardenPlayer::kAnimationTime);
  }

  void HideItemPanels() {
    _parts.HideItemPanels();
    _posesAndPets.HidePlaces();
  }

  void ShowListOf(int tab) const {
    // Counts on fashion and face having the lowest tab values, as both use this panel.
    _avatarPartsPanel.SetActive(tab <= kFace);
    _avatarPosePanel.SetActive(tab == kPose);
    _petPanel.SetActive(tab == kPet);
  }

  // The item panels of the slot shown, once the outfit has changed as a whole.
  void ShowWornItem() {
    _outfit.SetChanged();
    // Poses and pets have no worn item to show, but the outfit has been marked as changed by then
    // on those tabs too.
    if (_currentTabValue > kFace) return;
    _parts.ShowWorn(_currentTabValue == kFace);
  }

  // Badges, settings, the screenshot and saving.

  void SubscribeBadges() {
    _contests.SubscribeBadges();
    std::vector<PetMB> pets;
    for (const PetMB& pet : GetMasterOf<PetMB>()) pets.push_back(pet);
    // The pets are copied into the function because it is called after this method has returned.
    // The user data is read anew on each call, so the badge follows what can be scouted at that
    // moment.
    _petToggle.SubscribeShowFunc([pets] {
      return std::ranges::any_of(pets, [](const PetMB& pet) { return PetUtil::CanScoutPet(UserData(), pet); });
    });
  }

  void ActivateBadges() const {
    _contests.ActivateBadges();
    _petToggle.ActivateBadge();
  }

  Observable<Unit> Save() {
    // An unchanged outfit ends here, with nothing saved and the contest badge left alone.
    if (!_outfit.isChanged()) co_return {};
    co_await _outfit.Save();
    _contests.ActivateFashionContestBadge();
    co_return {};
  }

  // The settings are sent as the dialog leaves them, changed or not.
  static Observable<Unit> OpenOptionSettings() {
    AvatarOptionSettingsDialogRequest request;
    // Without stored settings the dialog starts from the request's defaults.
    if (UserData().userOptionSettings) request.userOptionSettingsInfo = *UserData().userOptionSettings;
    const AvatarOptionSettingsDialogResponse answer =
        co_await AvatarOptionSettingsDialogFactory::Create(std::move(request));
    co_await APIConnection::OptionSettingsUpdate(answer.userOptionSettingsInfo);
    co_return {};
  }

  Observable<Unit> TakeScreenShot() {
    GardenManager::ShowOffFooter();
    Hold blocker = UIManager::ShowTapBlocker();
    _outfit.player().ShowBackground(true, false, GardenPlayer::kAnimationTime);
    widget().SetActive(false);
    // Brings back focus, background, footer and window when it is released, which happens however
    // the coroutine ends. It owns a reference to the window, so the window still exists at that
    // point.
    const auto shown =
        std::make_shared<Hold>(Hold([self = std::static_pointer_cast<AvatarUIScript>(shared_from_this())] {
          self->ChangeFocusPosition(self->_currentTabValue);
          self->SetAvatarBackground(self->_currentTabValue);
          GardenManager::ShowOnFooter();
          self->widget().SetActive(true);
        }));
    // Shared with the callback below, so that taps are let through after the delay while the
    // screenshot panel is still awaited. Kept by the coroutine alone, the blocker would cover that
    // panel until the end.
    auto released = std::make_shared<Hold>(std::move(blocker));
    // All three must finish before the window returns: the delay, the camera move and the
    // screenshot panel.
    co_await WhenAll(Delay(1).Do([released] { released->Release(); }),
                     CameraController::PlayAnimationObservable(
                         UIConfig::focusAnimationTime,
                         _outfit.player().object().Position() + CameraController::avatarScreenShotFocusPosition(),
                         false, Ease::OutCubic),
                     ScreenShotPanelFactory::Create({.isAvatarScreenShot = true}).Select([] { return Unit{}; }));
    co_return {};
  }

  // Leaving.

  Observable<Unit> Leave(int value) {
    // A no keeps both the window and the changes. After a yes the changes are dropped before the
    // card is put away, so the garden does not get an outfit that was never saved.
    if (_outfit.isChanged()) {
      if (!(co_await CommonDialogFactory::CreateConfirm(Text("[NO_CHANGES_SAVED_CONFIRM]"))).IsYes()) co_return {};
      _outfit.DropChanges();
    }
    _parts.SaveOrder();
    // Close calls this too; the flag inside makes the second call do nothing.
    PutCardAway();
    AnswerAndStay({.selectedTabValue = value});
    co_return {};
  }

  // The card and the veil fade out, and the avatar and its pet go back among the garden's things.
  void PutCardAway() {
    // Reads and clears the flag in one step, so the fade runs once even if the window is first
    // left and then closed.
    if (std::exchange(_isCardShown, false)) _outfit.player().ShowBackground(false, false, GardenPlayer::kAnimationTime);
  }

  // Parts of the template.
  std::vector<Widget> _togglePanelList = All<Widget>(this, "togglePanel");
  Widget _avatarPartsPanel{this, "avatarPartsPanel"};
  Widget _avatarPosePanel{this, "avatarPosePanel"};
  Widget _petPanel{this, "petPanel"};
  std::vector<Toggle> _tabList = All<Toggle>(this, "partsTab");
  Toggle _poseToggle{this, "poseToggle"};
  ToggleWithValueAndBadge _petToggle{this, "petToggle"};
  std::vector<Toggle> _avatarFashionToggleList = All<Toggle>(this, "fashionSlotToggle");
  std::vector<Toggle> _avatarFacePartsToggleList = All<Toggle>(this, "faceSlotToggle");
  Button _changeButton{this, "changeButton"};
  Button _avatarPartsOptionSettingsButton{this, "avatarPartsOptionSettingsButton"};
  Button _screenShotButton{this, "screenShotButton"};
  std::vector<Button> _footerDummyButtonList = All<Button>(this, "footerDummyButton");
  Button _footerDummyAvatarButton{this, "footerDummyAvatarButton"};
  Button _screenButton{this, "screenButton"};

  // Its parts.
  DressUpOutfit _outfit{this, DressUpOutfit::Hooks{.setThumbnail =
                                                       [this] {
                                                         if (param().setThumbnailAction) param().setThumbnailAction();
                                                       },
                                                   .afterFailure = [this] { RefreshPanel(); },
                                                   .bindings = [this]() -> Lifetime& { return bindings(); }}};
  // The order of these members matters: they are constructed from top to bottom, and each part
  // takes references to parts declared above it.
  DressUpHistory _history{this, _outfit, [this] { ShowWornItem(); }};
  // The hooks look things up when they are called, so the panel sees the present tab. They must
  // not be called during construction, as _currentTabValue is declared further down and is not
  // initialised yet.
  DressUpPartsPanel _parts{this, _outfit, _history,
                           DressUpPartsPanel::Hooks{.tab = [this] { return _currentTabValue; },
                                                    .hideItemPanels = [this] { HideItemPanels(); },
                                                    .showListOf = [this](int tab) { ShowListOf(tab); },
                                                    .refreshPanel = [this] { RefreshPanel(); },
                                                    .bindings = [this]() -> Lifetime& { return bindings(); }}};
  DressUpPosesAndPets _posesAndPets{
      this, _outfit,
      DressUpPosesAndPets::Hooks{.hideItemPanels = [this] { HideItemPanels(); },
                                 .showListOf = [this](int tab) { ShowListOf(tab); },
                                 .afterScout = [this] { _petToggle.ActivateBadge(); },
                                 .bindings = [this]() -> Lifetime& { return bindings(); }}};
  DressUpDecks _decks{this, _outfit, _history,
                      DressUpDecks::Hooks{.refreshPanel = [this] { RefreshPanel(); },
                                          .bindings = [this]() -> Lifetime& { return bindings(); }}};
  DressUpContests _contests{this, _outfit, _parts};

  int _currentTabValue = kFashion;
  bool _isCardShown = false;  // Until the window is left or closed.
};

Observable<AvatarUIResponse> AvatarUIFactory::Create(AvatarUIRequest request) {
  return ShowWindow<AvatarUIScript>(std::move(request));
}

}  // namespace velmora
