// The card that shows a user's avatar on its background, alone or beside their partner's, with the parts that
// contests, rankings and profiles switch on. Cards only show and animate; their screens decide what a tap does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/user/avatar.h"
#include "ui/cells/scroll_item.h"

namespace velmora {

struct UserOshamasAvatarInfo;

enum class AvatarPanelExtraInfoType { EquipmentPointBonus, WinRate };

// Binds to the block `AvatarPanel`, whose optional parts all start hidden.
class AvatarPanelScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "avatar_panel_scroll_item";
  using DeckCallback = std::function<void(const UserAvatarDeckInfo&)>;

  // Each takes the place of a picture that is still loading.
  void SetAvatarPanel(const UserAvatarInfo& userAvatar);
  void SetAvatarPanel(const UserAvatarInfo& userAvatar, std::string cacheTypeKey, int64_t eventId, int64_t userGardenId,
                      bool isInitSetEmptySprite, bool isUseRemoteCache);
  void SetAvatarPanelFashionContest(const UserAvatarInfo& userAvatar, int64_t fashionContestId, int64_t userGardenId);
  void SetAvatarPanelOshamas(const UserAvatarInfo& userAvatar, int64_t oshamasId, int64_t userGardenId, int64_t slotNo,
                             bool isUseRemoteCache);
  void SetAvatarPanelOshamas(const UserOshamasAvatarInfo& entry, int64_t oshamasId, int64_t userGardenId,
                             int64_t slotNo, bool isUseRemoteCache);
  void SetAvatarImage(std::string_view address) const;
  void SetBackgroundImage(std::string_view address) const;
  // Empties the card and drops its whole cache type, also for other cards.
  void DisposeCache();

  void ShowVoteButton(bool isShow) const;
  void ShowScore(bool isShow, float score) const;
  void ShowExtraInfo(bool isShow, AvatarPanelExtraInfoType infoType, float value) const;
  void ShowAvatarTag(bool isShow, int64_t slotNo) const;
  void SetInfoText(std::string_view infoText) const;
  void SetOnClickPanelAction(std::function<void()> callback);
  // Shows a button that steps through the decks, starting from `avatarDeckNo`.
  void SetDeckChangeButton(int32_t avatarDeckNo, std::vector<UserAvatarDeckInfo> decks, int64_t fashionContestId,
                           int64_t userGardenId, DeckCallback onDeckChanged = {});

  // Each starts on subscription and emits when its tweens end.
  Observable<Unit> PlayFadeAnimationObservable(float alpha, float duration);
  // The next three together.
  Observable<Unit> PlayVoteAnimationObservable(Vec2 offset, bool isSelected, bool isScaleAnimationDelay);
  Observable<Unit> PlayVoteButtonAnimationObservable();
  Observable<Unit> PlayHeartImageAnimationObservable(bool isSelected);
  // Moves the card's Offset.
  Observable<Unit> PlayAvatarPanelAnimationObservable(Vec2 offset, bool isSelected, bool isScaleAnimationDelay);

 private:
  Button _panelButton{this, "panelButton"};
  Label _infoText{this, "infoText", Presence::Optional};
  Image _avatarImage{this, "avatarImage", Presence::Optional};
  Image _backgroundImage{this, "backgroundImage", Presence::Optional};
  Widget _emptySprite{this, "emptySprite", Presence::Optional};
  Widget _heartImage{this, "heartImage"};
  Widget _voteButton{this, "voteButton"};
  Widget _scorePanel{this, "scorePanel", Presence::Optional};
  Label _scoreText{this, "scoreText"};
  Widget _extraInfoPanel{this, "extraInfoPanel", Presence::Optional};
  Label _extraInfoTitleText{this, "extraInfoTitleText", Presence::Optional};
  Label _extraInfoValueText{this, "extraInfoValueText", Presence::Optional};
  Label _avatarTag{this, "avatarTag", Presence::Optional};
  Button _deckChangeButton{this, "deckChangeButton"};

  std::string _cacheTypeKey;
  Subscription _avatarLoad;
  Subscription _panelTaps;
  Subscription _deckChangeTaps;
};

// A couple's entry. What is shown once for the two lies on the right-hand card.
class AvatarPanelPairScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "avatar_panel_pair_scroll_item";

  AvatarPanelScrollItem& leftAvatarPanel() const { return *_leftAvatarPanel; }
  AvatarPanelScrollItem& rightAvatarPanel() const { return *_rightAvatarPanel; }

  void ShowVoteButton(bool isShow) const { _rightAvatarPanel->ShowVoteButton(isShow); }
  void ShowScore(bool isShow, int32_t score) const { _rightAvatarPanel->ShowScore(isShow, static_cast<float>(score)); }
  void SetInfoText(std::string_view infoText) const { _rightAvatarPanel->SetInfoText(infoText); }

 private:
  Child<AvatarPanelScrollItem> _leftAvatarPanel{this, "leftAvatarPanel"};
  Child<AvatarPanelScrollItem> _rightAvatarPanel{this, "rightAvatarPanel"};
};

}  // namespace velmora
