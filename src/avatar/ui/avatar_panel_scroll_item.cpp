/*
 * Fills an avatar card and plays its animations. The SetAvatarPanel variants all end in the
 * longest overload, which differs by queue key and cache options, drops any load under way and
 * subscribes to a new thumbnail. `_cacheTypeKey` remembers the key last used, so that DisposeCache
 * knows what to drop. Taps are held as subscriptions that are replaced, not added to, when a
 * callback is set again. The animations are coroutines that change the card itself and leave it in
 * its final state.
 */
#include "avatar/ui/avatar_panel_scroll_item.h"

#include "avatar/avatar_animation_asset.h"
#include "avatar/avatar_thumbnail_manager.h"
#include "base/lists.h"
#include "base/observable_ops.h"
#include "platform/tween/tween.h"
#include "records/user/contest.h"
#include "rules/avatar.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"

namespace velmora {
namespace {

namespace Thumbnails = AvatarThumbnailManager;

constexpr float kFadeTime = 0.3f;
constexpr float kHeartStayTime = 0.5f;
constexpr float kMoveTime = 0.3f;
// The cards that were not chosen wait this long before they move and fade.
constexpr float kNotSelectedDelay = 0.1f;
constexpr float kScaleTime = 0.2f;
constexpr float kScaleUpValue = 1.2f;
// Measured from the start of the sequence, so the card begins to grow while it is still moving.
constexpr float kScaleDelay = 0.1f;
constexpr float kLongerScaleDelay = 0.2f;

}  // namespace

void AvatarPanelScrollItem::SetAvatarPanel(const UserAvatarInfo& userAvatar) {
  SetAvatarPanel(userAvatar, Thumbnails::kDefaultQueueKey, 0, 0, false, true);
}

void AvatarPanelScrollItem::SetAvatarPanel(const UserAvatarInfo& userAvatar, std::string cacheTypeKey, int64_t eventId,
                                           int64_t userGardenId, bool isInitSetEmptySprite, bool isUseRemoteCache) {
  _cacheTypeKey = std::move(cacheTypeKey);
  // Comes before everything else, the early return for an empty outfit included. Otherwise a
  // picture still loading for the previous user could arrive later and cover the new content.
  _avatarLoad.Dispose();
  // Blanks the old avatar while the new one loads. Without the flag the previous picture stays
  // until the new one is there.
  if (isInitSetEmptySprite && _emptySprite) SetAvatarImage("");
  // An outfit without a face, hair or clothes belongs to nobody known, such as a partner whose profile is gone: the
  // card stays empty.
  if (userAvatar.countoursId == 0 && userAvatar.hairId == 0 && userAvatar.topsId == 0) {
    // A card that is used again may still show the previous user's background, so that is cleared
    // too.
    SetBackgroundImage("");
    return SetAvatarImage("");
  }

  // Avatar and background are set together when the thumbnail arrives, so the new background never
  // appears behind the old avatar. The card address is worked out now and kept by value; if that
  // picture doesn't exist, the background stays as it is.
  const auto show = [this, card = AvatarCardAddress(userAvatar.backgroundId)](const std::string& sprite) {
    SetAvatarImage(sprite);
    if (Pictures::Exists(card)) SetBackgroundImage(card);
  };
  // The callback captures `this`, so the subscription is tied to the item's lifetime as well as
  // held for disposal by the next call.
  _avatarLoad = Thumbnails::CreateUserThumbnailSpriteObservable(userAvatar, false, _cacheTypeKey, eventId, userGardenId,
                                                                isUseRemoteCache)
                    .Subscribe(show)
                    .AddTo(*this);
}

void AvatarPanelScrollItem::SetAvatarPanelFashionContest(const UserAvatarInfo& userAvatar, int64_t fashionContestId,
                                                         int64_t userGardenId) {
  SetAvatarPanel(userAvatar, Thumbnails::FashionContestQueueKey(fashionContestId, userGardenId), fashionContestId,
                 userGardenId, false, true);
}

void AvatarPanelScrollItem::SetAvatarPanelOshamas(const UserAvatarInfo& userAvatar, int64_t oshamasId,
                                                  int64_t userGardenId, int64_t slotNo, bool isUseRemoteCache) {
  // The slot is part of the key along with user and garden, so the same user in two slots has two
  // queues. This variant blanks the card while it loads.
  SetAvatarPanel(userAvatar, Thumbnails::OshamasQueueKey(oshamasId, userAvatar.userId, userGardenId, slotNo), oshamasId,
                 userGardenId, true, isUseRemoteCache);
}

void AvatarPanelScrollItem::SetAvatarPanelOshamas(const UserOshamasAvatarInfo& entry, int64_t oshamasId,
                                                  int64_t userGardenId, int64_t slotNo, bool isUseRemoteCache) {
  SetAvatarPanelOshamas(entry.ToUserAvatarInfo(), oshamasId, userGardenId, slotNo, isUseRemoteCache);
}

void AvatarPanelScrollItem::SetAvatarImage(std::string_view address) const {
  _avatarImage.SetPicture(address);
  // The placeholder is shown exactly when the address is empty, which is why passing "" is the way
  // to empty the card.
  _emptySprite.SetActive(address.empty());
}

void AvatarPanelScrollItem::SetBackgroundImage(std::string_view address) const { _backgroundImage.SetPicture(address); }

void AvatarPanelScrollItem::DisposeCache() {
  // Stops the load first, so that a late picture can't fill the card again after it has been
  // emptied.
  _avatarLoad.Dispose();
  SetAvatarImage("");
  Thumbnails::DisposeCache(_cacheTypeKey);
}

void AvatarPanelScrollItem::ShowVoteButton(bool isShow) const {
  _voteButton.SetActive(isShow);
  // PlayVoteButtonAnimationObservable fades the button to 0 and leaves it active. Without setting
  // the alpha here, a button shown again after a vote would stay invisible.
  _voteButton.SetAlpha(isShow ? 1 : 0);
}

void AvatarPanelScrollItem::ShowScore(bool isShow, float score) const {
  _scorePanel.SetActive(isShow);
  _scoreText.SetText(ToString(score));
}

void AvatarPanelScrollItem::ShowExtraInfo(bool isShow, AvatarPanelExtraInfoType infoType, float value) const {
  const bool isWinRate = infoType == AvatarPanelExtraInfoType::WinRate;
  _extraInfoPanel.SetActive(isShow);
  _extraInfoTitleText.SetText(isWinRate ? Text("[WIN_RATE]") : Text("[OSHAMAS_EQUIPMENT_BONUS]"));
  // A win rate is shown with one decimal, so 12.34 becomes "12.3%"; a bonus gets a plus sign and
  // no fixed decimals, so 5 becomes "+5%".
  _extraInfoValueText.SetText(Format(isWinRate ? "{0:0.0}%" : "+{0}%", value));
}

void AvatarPanelScrollItem::ShowAvatarTag(bool isShow, int64_t slotNo) const {
  _avatarTag.SetActive(isShow);
  _avatarTag.SetText(Text("[AVATAR_DECK_TAG]") + ToString(slotNo));
}

void AvatarPanelScrollItem::SetInfoText(std::string_view infoText) const { _infoText.SetText(infoText); }

void AvatarPanelScrollItem::SetOnClickPanelAction(std::function<void()> callback) {
  // The old taps go first, so that one tap never runs two callbacks. An empty callback just leaves
  // the panel without an action.
  _panelTaps.Dispose();
  if (callback) _panelTaps = OnTap(_panelButton, std::move(callback));
}

void AvatarPanelScrollItem::SetDeckChangeButton(int32_t avatarDeckNo, std::vector<UserAvatarDeckInfo> decks,
                                                int64_t fashionContestId, int64_t userGardenId,
                                                DeckCallback onDeckChanged) {
  _deckChangeTaps.Dispose();
  // A number that is not among the decks hides the button, and with the earlier taps disposed
  // nothing reacts. The card's picture is not set here; it changes only on a tap.
  const UserAvatarDeckInfo* shown = FindBy(decks, &UserAvatarDeckInfo::deckNo, avatarDeckNo);
  _deckChangeButton.SetActive(shown != nullptr);
  if (!shown) return;
  _deckChangeButton.SetText(TextUtil::GetDeckTagName(*shown));

  // `mutable` lets the callback advance its own copy of `avatarDeckNo`, so each tap steps on from
  // the deck shown last. The decks are moved in as well, after the last use of `shown`, which
  // points into them.
  _deckChangeTaps = OnTap(_deckChangeButton, [=, this, decks = std::move(decks)]() mutable {
    const UserAvatarDeckInfo deck = *AvatarUtil::GetNextUserAvatarDeck(decks, avatarDeckNo);
    avatarDeckNo = deck.deckNo;
    _deckChangeButton.SetText(TextUtil::GetDeckTagName(deck));
    SetAvatarPanel(deck, Thumbnails::AvatarDeckQueueKey(deck.userId, deck.deckNo), fashionContestId, userGardenId,
                   false, true);
    // Runs last, when the label and the card have already been switched to the new deck.
    if (onDeckChanged) onDeckChanged(deck);
  });
}

Observable<Unit> AvatarPanelScrollItem::PlayFadeAnimationObservable(float alpha, float duration) {
  co_return co_await Tween::Fade(widget(), alpha, duration).Finished();
}

Observable<Unit> AvatarPanelScrollItem::PlayVoteAnimationObservable(Vec2 offset, bool isSelected,
                                                                    bool isScaleAnimationDelay) {
  // Waits for the slowest of the three. For a chosen card that is the heart, with 0.3 + 0.5 + 0.3
  // = 1.1 seconds; for another card it is the panel, with 0.1 + 0.3 = 0.4 seconds.
  co_await WhenAll(PlayVoteButtonAnimationObservable(), PlayHeartImageAnimationObservable(isSelected),
                   PlayAvatarPanelAnimationObservable(offset, isSelected, isScaleAnimationDelay));
  co_return {};
}

Observable<Unit> AvatarPanelScrollItem::PlayVoteButtonAnimationObservable() {
  co_return co_await Tween::Fade(_voteButton, 0, kFadeTime).Finished();
}

Observable<Unit> AvatarPanelScrollItem::PlayHeartImageAnimationObservable(bool isSelected) {
  // Finishes at once, so that the heart doesn't hold up WhenAll for a card that was not chosen.
  if (!isSelected) co_return {};
  // Made transparent before it is activated, or it would flash at full strength before fading in.
  _heartImage.SetAlpha(0);
  _heartImage.SetActive(true);
  co_return co_await Tween::Sequence(_heartImage)
      .Append(Tween::Fade(_heartImage, 1, kFadeTime))
      .AppendInterval(kHeartStayTime)
      .Append(Tween::Fade(_heartImage, 0, kFadeTime))
      .Finished();
}

Observable<Unit> AvatarPanelScrollItem::PlayAvatarPanelAnimationObservable(Vec2 offset, bool isSelected,
                                                                           bool isScaleAnimationDelay) {
  const Widget& card = widget();
  // The target is relative to where the card is now, and nothing moves it back, so playing this
  // twice shifts the card twice.
  const Tween move = Tween::Shift(card, card.Offset() + offset, kMoveTime);
  const Tween sequence = Tween::Sequence(card);
  if (isSelected) {
    // The card grows to 1.2 during the move and returns to 1 after it. With the longer delay
    // growing ends at 0.2 + 0.2 = 0.4 seconds, later than the move, which takes 0.3.
    sequence.Append(move)
        .Insert(isScaleAnimationDelay ? kLongerScaleDelay : kScaleDelay, Tween::Scale(card, kScaleUpValue, kScaleTime))
        .Append(Tween::Scale(card, 1, kScaleTime));
  } else {
    // Join runs the fade alongside the move. The card ends shifted and with alpha 0, so a screen
    // that uses it again has to restore both.
    sequence.AppendInterval(kNotSelectedDelay).Append(move).Join(Tween::Fade(card, 0, kFadeTime));
  }
  co_return co_await sequence.Finished();
}

}  // namespace velmora
