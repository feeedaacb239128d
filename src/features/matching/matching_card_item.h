// The card of a possible partner: `MatchingCardItem` shows one, `MatchingSwipeItem` follows a finger and flies off,
// and `MatchingListDisplayScrollItem` is a row of the received offers with its accept and deny buttons.
#pragma once

#include <functional>
#include <vector>

#include "platform/tween/tween.h"
#include "records/user/user_data.h"
#include "ui/cells/generic_item.h"
#include "ui/widgets/click_binding.h"

namespace velmora {

// The reaction with which a card leaves.
VELMORA_ENUM(SwipeAnimationType, int32_t, Right = 0, Left = 1, Up = 2);

// Base of the swipe card and the list row. It holds the profile shown and the widgets that display
// it, which derived cards reach directly. Callers may use `SetProfile` or the single setters, but
// the latter leave the rest of the card untouched.
class MatchingCardItem : public GenericItemUIScript {
 public:
  void SetUserDetail(const UserDetailInfo& userDetail, const UserOptionSettingsInfo& userOptionSettings);
  void SetRibbonImage();
  void SetAvatarThumbnail(const UserAvatarInfo& userAvatar);
  void SetEmblem(int emblemLevel);
  void SetDeckChangeButton(const UserDataInfo& userDataProfile);
  void SetDetailButton(const UserDataInfo& userDataProfile);
  // The age mark and the super offer frame are not touched by `SetProfile`, so a card that is
  // filled again needs them set separately.
  void ShowAgeVerificateMark(bool isShow) { _ageVerificationImage.SetActive(isShow); }
  void ShowSuperOfferFrame(bool isShow) { _superOfferFrame.SetActive(isShow); }
  void ShowShadowBanMark(bool isShow);
  void ShowMatchingBoostMark(bool isShow);
  // Tag i shows exactly when the list holds i.
  void ShowPurposeTag(const std::vector<int32_t>& profileValueList);

  // Fills every part from a profile, as the deck and the received offers do.
  void SetProfile(const UserDataInfo& userDataProfile);

  // Only stores the profile and redraws nothing. The ribbons and `UserId` read it from here.
  void SetUserDataProfile(UserDataInfo profile) { _userDataProfile = std::move(profile); }
  const UserDataInfo& GetUserDataProfile() const { return _userDataProfile; }
  int64_t UserId() const;
  // The address now on the widget, which can lag behind the profile while a thumbnail is still
  // loading.
  std::string GetAvatarImage() const { return _avatarImage.Address(); }
  std::string GetBackgroundImage() const { return _avatarBackgroundImage.Address(); }
  const Widget& GetOfferImage() const { return _offerImage; }
  const Widget& GetSuperOfferImage() const { return _superOfferImage; }
  const Widget& GetIgnoreImage() const { return _ignoreImage; }
  // Maps a way of leaving to its stamp: right to the offer, left to the refusal, up to the super
  // offer.
  const Widget& StampOf(SwipeAnimationType type) const;

 protected:
  Label _nameText{this, "nameText"};
  Label _profileText{this, "profileText"};
  Label _deckButtonText{this, "deckButtonText"};
  Image _avatarBackgroundImage{this, "avatarBackgroundImage"};
  Image _avatarImage{this, "avatarImage"};
  Widget _offerImage{this, "offerImage"};
  Widget _superOfferImage{this, "superOfferImage"};
  Widget _ignoreImage{this, "ignoreImage"};
  Button _emblemDetailButton{this, "emblemDetailButton"};
  Button _detailButton{this, "detailButton"};
  Button _deckChangeButton{this, "deckChangeButton"};
  Widget _emblemPanel{this, "emblemPanel"};
  Widget _ageVerificationImage{this, "ageVerificationImage"};
  Button _shadowBanButton{this, "shadowBanButton"};
  Button _matchingBoostButton{this, "matchingBoostButton"};
  // The order of the widgets matters, since a tag's place is the profile value it stands for.
  std::vector<Label> _purposeTagImageList = All<Label>(this, "purposeTag");
  // Filled by place from the selected ribbon ids; ids beyond the number of widgets are not shown.
  std::vector<Image> _ribbonImageList = All<Image>(this, "ribbonImage");
  // Optional because not every template that uses this class needs to contain the frame.
  Widget _superOfferFrame{this, "superOfferFrame", Presence::Optional};

 private:
  void BindEmblemDetail(int emblemLevel);
  void ClearEmblem();

  // Background of the avatar requested last, compared when a thumbnail arrives.
  int64_t _currentBackgroundId = 0;
  ClickBinding _onEmblemDetailButtonClick;
  ClickBinding _onDetailButtonClick;
  ClickBinding _onShadowBanButtonClick;
  ClickBinding _onMatchingBoostButtonClick;
  ClickBinding _onDeckChangeButtonClick;
  // The one thumbnail load in progress. `SetAvatarThumbnail` disposes of it before starting the
  // next.
  Subscription _loadSprite;
  UserDataInfo _userDataProfile;
};

// A card that can be dragged. It reports movement to its owner, who judges the swipe and then
// sends the card home or off the screen.
class MatchingSwipeItem : public MatchingCardItem {
 public:
  static constexpr auto kTemplate = "matching_swipe_item";

  MatchingSwipeItem();

  // Affects both the height a card can be dragged to, 400 instead of 80, and whether the super
  // offer stamp can appear.
  void SetEnableSuperLike(bool isEnabled) { _enableSuperLike = isEnabled; }
  // Switching this off during a drag freezes the card where it is and also suppresses the end
  // callback.
  void SetDragEnabled(bool isEnabled) { _isDragEnabled = isEnabled; }
  bool IsDragEnabled() const { return _isDragEnabled; }
  // Both get the home position minus the current one, so a card dragged to the right gives a negative x.
  void SetOnEndDrag(std::function<void(Vec2)> action) { _onEndDragAction = std::move(action); }
  // Called after the card has been moved, on each accepted step, so the owner sees the limited
  // position and not the raw finger movement.
  void SetOnDrag(std::function<void(Vec2)> action) { _onDragAction = std::move(action); }

  void OnDrag(Vec2 step);
  void OnEndDrag();
  void MoveToInitialPosition();
  // Returns the tween of the flight. The end action runs when it completes and may be empty.
  Tween MoveToOutOfScreen(SwipeAnimationType type, std::function<void()> onEndAction);

 private:
  DragArea _dragArea{this, "dragArea"};
  // Read once in the constructor and not updated afterwards.
  Vec2 _intinalPosition;
  std::function<void(Vec2)> _onEndDragAction;
  std::function<void(Vec2)> _onDragAction;
  bool _isDragEnabled = true;
  bool _enableSuperLike = false;
};

// A row with buttons in place of the swipe. Being refilled for other users, it relies on the base
// class to clear the previous emblem.
class MatchingListDisplayScrollItem : public MatchingCardItem {
 public:
  static constexpr auto kTemplate = "matching_list_display_scroll_item";

  // Changes only the two overlays; the button actions stay bound.
  void ShowGrayoutPanel(bool isShow);
  // The action may return a flow; it is called only while it is set.
  void SetOnAcceptButtonClickAction(std::function<Observable<Unit>()> action);
  void SetOnDenyButtonClickAction(std::function<Observable<Unit>()> action);
  const Widget& GetMatchingSwipteItemRT() const { return _matchingSwipeItemRT; }
  const Widget& GetCanvasGroup() const { return widget(); }

 private:
  Button _acceptButton{this, "acceptButton"};
  Button _denyButton{this, "denyButton"};
  Widget _acceptButtonGrayoutPanel{this, "acceptButtonGrayoutPanel"};
  Widget _denyButtonGrayoutPanel{this, "denyButtonGrayoutPanel"};
  Widget _matchingSwipeItemRT{this, "matchingSwipeItemRT"};
  // Kept as members because the click handlers call them through `this`; setting a new action
  // replaces the old one.
  std::function<Observable<Unit>()> _onAcceptButtonClickCallback;
  std::function<Observable<Unit>()> _onDenyButtonClickCallback;
  ClickBinding _acceptClick;
  ClickBinding _denyClick;
};

}  // namespace velmora
