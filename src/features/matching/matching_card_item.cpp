/*
 * Fills a partner's card from a profile and moves it under the finger. `SetProfile` is the usual
 * way in: it stores the profile, then sets the buttons, tags, texts, picture and emblem from it.
 * The swipe card turns drag steps into an offset, a tilt and the strength of three stamps, and
 * reports its distance from home through callbacks. It does not decide what a swipe means: the
 * owner of the callbacks calls `MoveToInitialPosition` or `MoveToOutOfScreen`. The list row adds
 * two buttons whose actions can be replaced.
 */
#include "features/matching/matching_card_item.h"

#include "avatar/avatar_animation_asset.h"
#include "avatar/avatar_thumbnail_manager.h"
#include "base/lists.h"
#include "features/matching/matching_shadowban_user_confirm_dialog.h"
#include "features/profile/emblem_reward_dialog.h"
#include "features/profile/profile_detail_dialog.h"
#include "master/constants/user.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/matching.h"
#include "rules/avatar.h"
#include "server/context/locale/addressable_asset_util.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

namespace Thumbnails = AvatarThumbnailManager;

constexpr float kMaxDragX = 400;
// Positive y is upwards, as the flight of an `Up` card shows, so a card can be pulled only 80
// units below zero.
constexpr float kMinDragY = -80;
constexpr float kMaxDragY = 400;
// Leaves a little upward play when the super offer is off, instead of the full 400.
constexpr float kMaxDragYWithoutSuperLike = 80;
// At the widest drag of 400 this gives a rotation of 16.
constexpr float kTiltPerUnit = 0.04f;
// A stamp reaches full strength at 150 units, well before the drag limit; at 75 it is half
// visible.
constexpr float kFullStampDistance = 150;
constexpr float kSpringBackSeconds = 0.1f;
constexpr float kFlyOutSeconds = 0.5f;
// Far enough, in the units of the card's parent, for a card to have left the canvas from anywhere on it.
constexpr Vec2 kOutOfScreen{1500, 2200};

std::string EmblemAddress(int emblemLevel) {
  return Format("IconImage/Property/{0}", static_cast<int>(PropertyTypeExtends::Emblem(emblemLevel)));
}

}  // namespace

void MatchingCardItem::SetUserDetail(const UserDetailInfo& userDetail, const UserOptionSettingsInfo& options) {
  _nameText.SetText(userDetail.name);
  _profileText.SetText(TextUtil::GetProfileText(userDetail, options, true, false));
  SetRibbonImage();
}

// Reads the stored profile rather than an argument, so `SetUserDataProfile` has to come first.
// Without a user detail the id list is empty and all slots are hidden.
void MatchingCardItem::SetRibbonImage() {
  const std::vector<int64_t> ids =
      _userDataProfile.userDetail ? _userDataProfile.userDetail->selectedRibbonIdList : std::vector<int64_t>();
  for (size_t slot = 0; slot < _ribbonImageList.size(); ++slot) {
    const Image& image = _ribbonImageList[slot];
    // Hidden first, so that a slot with no id, a zero id or no picture address does not keep the
    // ribbon of an earlier user.
    image.SetActive(false);
    if (slot >= ids.size() || ids[slot] == 0) continue;
    const std::string address = AddressableAssetUtil::GetSpriteAddress(Format("Image/Ribbon/{0}", ids[slot]));
    if (address.empty()) continue;
    image.SetPicture(address);
    image.SetActive(true);
  }
}

// Loads the avatar's picture asynchronously and sets the background along with it when it arrives.
void MatchingCardItem::SetAvatarThumbnail(const UserAvatarInfo& userAvatar) {
  // Drops the load still under way, so that a late picture of the previous avatar or deck does not
  // replace the new one.
  _loadSprite.Dispose();
  _currentBackgroundId = userAvatar.backgroundId;
  const int64_t backgroundId = userAvatar.backgroundId;
  _loadSprite =
      Thumbnails::CreateUserThumbnailSpriteObservable(
          userAvatar, false, Thumbnails::AvatarDeckQueueKey(userAvatar.userId, userAvatar.deckNo))
          .Subscribe([this, backgroundId](const std::string& sprite) {
            _avatarImage.SetPicture(sprite);
            // The background is set only while the id captured at the start is still the current
            // one. Ids below 1 mean no background and give an empty address.
            if (_currentBackgroundId != backgroundId) return;
            _avatarBackgroundImage.SetPicture(
                backgroundId < 1 ? "" : AddressableAssetUtil::GetSpriteAddress(AvatarCardAddress(backgroundId)));
          })
          .AddTo(widget());
}

void MatchingCardItem::BindEmblemDetail(int emblemLevel) {
  _onEmblemDetailButtonClick.Bind(_emblemDetailButton, [emblemLevel] {
    return EmblemRewardDialogFactory::Create({.emblemLevel = emblemLevel}).AsUnit();
  });
}

// Without a picture address the panel stays as it was; after `ClearEmblem` that means the button
// remains hidden.
void MatchingCardItem::SetEmblem(int emblemLevel) {
  BindEmblemDetail(emblemLevel);
  const std::string address = AddressableAssetUtil::GetSpriteAddress(EmblemAddress(emblemLevel));
  if (address.empty()) return;
  _emblemDetailButton.SetActive(true);
  EffectUtil::PlayEmblemEffect(_emblemPanel, address, 0, 0);
  BindEmblemDetail(emblemLevel);
}

// The button shows only if the deck in the profile's avatar is found in the deck list; a profile
// without an avatar looks for number 0.
void MatchingCardItem::SetDeckChangeButton(const UserDataInfo& profile) {
  const std::vector<UserAvatarDeckInfo> decks = profile.userAvatarDeckList;
  const int32_t shownNo = profile.userAvatar ? profile.userAvatar->deckNo : 0;
  const UserAvatarDeckInfo* shown = FindBy(decks, &UserAvatarDeckInfo::deckNo, shownNo);
  _deckChangeButton.SetActive(shown != nullptr);
  if (!shown) return;
  _deckChangeButton.SetText(TextUtil::GetDeckTagName(*shown));
  // The handler owns copies of the list and of the current number, and `mutable` lets it advance
  // that number between taps. If deck 3 follows deck 1, the first tap shows 3 and the second asks
  // for the one after 3. The stored profile is not changed by this.
  _onDeckChangeButtonClick.Bind(_deckChangeButton, [this, decks, deckNo = shownNo]() mutable {
    const UserAvatarDeckInfo* next = AvatarUtil::GetNextUserAvatarDeck(decks, deckNo);
    if (!next) return;
    const UserAvatarDeckInfo deck = *next;
    _deckChangeButton.SetText(TextUtil::GetDeckTagName(deck));
    SetAvatarThumbnail(deck);
    deckNo = deck.deckNo;
  });
}

void MatchingCardItem::SetDetailButton(const UserDataInfo& profile) {
  _detailButton.SetActive(true);
  _onDetailButtonClick.Bind(
      _detailButton, [profile] { return ProfileDetailDialogFactory::Create({.userDataProfile = profile}).AsUnit(); });
}

void MatchingCardItem::ShowShadowBanMark(bool isShow) {
  _shadowBanButton.SetActive(isShow);
  _onShadowBanButtonClick.Bind(_shadowBanButton, [] {
    return MatchingShadowbanUserConfirmDialogFactory::Create(
               {.content = Text("[MATCHING_SHADOWBAN_INFORMATION_CONTENT]"), .isShowOKButton = false})
        .AsUnit();
  });
}

void MatchingCardItem::ShowMatchingBoostMark(bool isShow) {
  _matchingBoostButton.SetActive(isShow);
  _onMatchingBoostButtonClick.Bind(_matchingBoostButton, [] {
    // The same words in every language.
    return CommonDialogFactory::CreateInformation("マッチングブーストでGET").AsUnit();
  });
}

// Values are positions in the master's list of choices. With three choices, the values 0 and 2
// show tags 0 and 2, while a value of 5 shows nothing because it has no text. A missing master row
// hides all tags.
void MatchingCardItem::ShowPurposeTag(const std::vector<int32_t>& profileValueList) {
  const ProfileMB* purpose = GetMasterOf<ProfileMB>().Get(ConstUserProfile::PurposeProfileId());
  const std::vector<std::string> choices = purpose ? purpose->choicesList() : std::vector<std::string>();
  for (size_t index = 0; index < _purposeTagImageList.size(); ++index) {
    const bool isShown = Contains(profileValueList, static_cast<int32_t>(index)) && index < choices.size();
    _purposeTagImageList[index].SetActive(isShown);
    if (isShown) _purposeTagImageList[index].SetText(choices[index]);
  }
}

void MatchingCardItem::SetProfile(const UserDataInfo& profile) {
  // Must precede `SetUserDetail`, which draws the ribbons from the stored profile.
  SetUserDataProfile(profile);
  SetDetailButton(profile);
  SetDeckChangeButton(profile);
  const auto* purpose =
      FindBy(profile.userProfileList, &UserProfileInfo::profileId, ConstUserProfile::PurposeProfileId());
  ShowPurposeTag(purpose ? purpose->GetProfileValueAsList() : std::vector<int32_t>());
  // The user detail is required: `value()` throws if it is absent. Missing option settings are
  // replaced by defaults.
  SetUserDetail(profile.userDetail.value(), profile.userOptionSettings.value_or(UserOptionSettingsInfo{}));
  if (profile.userAvatar) SetAvatarThumbnail(*profile.userAvatar);
  // Comes before `SetEmblem`, because a user at level 0 never reaches that call and would
  // otherwise keep the last emblem.
  ClearEmblem();
  if (profile.userDetail->emblemLevel > 0) SetEmblem(profile.userDetail->emblemLevel);
}

// A row of a list is filled again for another user: the emblem it showed goes with the user it was.
void MatchingCardItem::ClearEmblem() {
  // The detail button may be a child of the same panel and has to survive; the other children are
  // the emblem's effect and go.
  for (const Widget& child : _emblemPanel.Children()) {
    if (child != _emblemDetailButton) child.Destroy();
  }
  _emblemDetailButton.SetActive(false);
  _onEmblemDetailButtonClick.Unbind();
}

// Prefers the user record, then the detail; with neither, it gives the id of a default
// `UserDetailInfo`.
int64_t MatchingCardItem::UserId() const {
  return _userDataProfile.user ? _userDataProfile.user->id
                               : _userDataProfile.userDetail.value_or(UserDetailInfo{}).userId;
}

const Widget& MatchingCardItem::StampOf(SwipeAnimationType type) const {
  switch (type) {
    case SwipeAnimationType::Right: return _offerImage;
    case SwipeAnimationType::Left: return _ignoreImage;
    case SwipeAnimationType::Up: return _superOfferImage;
  }
  return _offerImage;
}

MatchingSwipeItem::MatchingSwipeItem() {
  widget().SendToBack();
  // Home is wherever the template places the card at construction. Later returns and reported
  // distances are measured from it.
  _intinalPosition = widget().Offset();
  _dragArea.OnDrag().Subscribe([this](Vec2 step) { OnDrag(step); }).AddTo(widget());
  _dragArea.OnDragEnd().Subscribe([this] { OnEndDrag(); }).AddTo(widget());
}

// Adds one drag step to the current offset and redraws the tilt and the stamps from the result.
// The limits apply to the offset itself: a card at x 390 with a step of 30 stops at 400.
void MatchingSwipeItem::OnDrag(Vec2 step) {
  if (!_isDragEnabled) return;
  const Vec2 current = widget().Offset();
  const Vec2 moved{std::clamp(current.x + step.x, -kMaxDragX, kMaxDragX),
                   std::clamp(current.y + step.y, kMinDragY, _enableSuperLike ? kMaxDragY : kMaxDragYWithoutSuperLike)};
  widget().SetOffset(moved);
  // A card dragged to the right leans to the left, as one held at its foot does.
  widget().SetRotation(kTiltPerUnit * moved.x);
  // The super offer wins only when the card is further up than sideways. At x 50 and y 120 its
  // stamp has alpha 0.8 and the other two are hidden; at x 120 and y 50 the offer stamp has 0.8
  // instead.
  const bool isSuper = moved.y > std::abs(moved.x) && _enableSuperLike;
  _superOfferImage.SetAlpha(isSuper ? std::clamp(moved.y / kFullStampDistance, 0.f, 1.f) : 0);
  _offerImage.SetAlpha(isSuper ? 0 : std::clamp(moved.x / kFullStampDistance, 0.f, 1.f));
  _ignoreImage.SetAlpha(isSuper ? 0 : std::clamp(-moved.x / kFullStampDistance, 0.f, 1.f));
  if (_onDragAction) _onDragAction(_intinalPosition - moved);
}

void MatchingSwipeItem::OnEndDrag() {
  // Only reports the distance; the card stays where it was released until the owner moves it.
  if (_isDragEnabled && _onEndDragAction) _onEndDragAction(_intinalPosition - widget().Offset());
}

// Undoes all that a drag changes: offset, tilt and the three stamps, together and over the same
// time.
void MatchingSwipeItem::MoveToInitialPosition() {
  const auto ease = [](Tween tween) { return tween.SetEase(Ease::InOutCubic); };
  ease(Tween::Shift(widget(), _intinalPosition, kSpringBackSeconds));
  ease(Tween::Rotate(widget(), 0, kSpringBackSeconds));
  for (const Widget* stamp : {&_offerImage, &_superOfferImage, &_ignoreImage})
    ease(Tween::Fade(*stamp, 0, kSpringBackSeconds));
}

// Flies on from where the card was released: a card let go at x 200 and sent right ends at x 1700
// with its y unchanged. The end action may be empty.
Tween MatchingSwipeItem::MoveToOutOfScreen(SwipeAnimationType type, std::function<void()> onEndAction) {
  const Vec2 at = widget().Offset();
  const Vec2 away = type == SwipeAnimationType::Right  ? Vec2{at.x + kOutOfScreen.x, at.y}
                    : type == SwipeAnimationType::Left ? Vec2{at.x - kOutOfScreen.x, at.y}
                                                       : Vec2{at.x, at.y + kOutOfScreen.y};
  return Tween::Shift(widget(), away, kFlyOutSeconds).OnComplete([onEndAction = std::move(onEndAction)] {
    if (onEndAction) onEndAction();
  });
}

void MatchingListDisplayScrollItem::ShowGrayoutPanel(bool isShow) {
  _acceptButtonGrayoutPanel.SetActive(isShow);
  _denyButtonGrayoutPanel.SetActive(isShow);
}

void MatchingListDisplayScrollItem::SetOnAcceptButtonClickAction(std::function<Observable<Unit>()> action) {
  _onAcceptButtonClickCallback = std::move(action);
  // The handler looks the action up at the moment of the tap, and an empty one yields a flow that
  // ends at once.
  _acceptClick.Bind(_acceptButton, [this]() -> Observable<Unit> {
    return _onAcceptButtonClickCallback ? _onAcceptButtonClickCallback() : Observable<Unit>::Return();
  });
}

void MatchingListDisplayScrollItem::SetOnDenyButtonClickAction(std::function<Observable<Unit>()> action) {
  _onDenyButtonClickCallback = std::move(action);
  _denyClick.Bind(_denyButton, [this]() -> Observable<Unit> {
    return _onDenyButtonClickCallback ? _onDenyButtonClickCallback() : Observable<Unit>::Return();
  });
}

}  // namespace velmora
