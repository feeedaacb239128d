/*
 * Fills a user's thumbnail from the profile cache or from avatar data at hand, and dresses it with
 * a frame, marks, a name and a short-lived balloon. Each load begins in BeginRequest, which raises
 * a shared counter; the coroutines carry their number and compare it after each wait, so an
 * outdated answer changes nothing. Frames and relation marks are found apart from this, through
 * the garden that the player shares with the user.
 */
#include "ui/widgets/thumbnail_icon_button.h"

#include "base/format.h"
#include "master/constants/system.h"
#include "platform/tween/tween.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/locale/addressable_asset_util.h"
#include "services/core/other_users.h"
#include "ui/framework/ui_hooks.h"

namespace velmora {
namespace {

constexpr float kVisibleTime = 5;
constexpr float kFadeTime = 0.1f;
constexpr auto kAnonymousAvatar = "Icon/anonymous";
// The part of the thumbnail cache that a face goes to unless it is given another.
constexpr auto kDefaultThumbnailQueue = "default";

const UserGardenInfo* GardenSharedWith(int64_t userId) {
  return GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), userId);
}

// A mark is made for its first picture; given none, a made one stays shown and empty.
void ShowMark(const LazyPart& mark, std::string_view address) {
  if (const Widget part = mark.ShowFor(!address.empty())) Image(part).SetPicture(address);
}

std::string_view RelationMark(const UserGardenInfo& garden) {
  // A couple's heart comes before the buddy's sprout. The expiry is compared only at this call, so
  // a mark already shown stays until it is set again.
  if (garden.isCouple) return "Icon/heart";
  return garden.buddyExpirationTime > QenEnv::Now() ? "Icon/sprout" : "";
}

}  // namespace

// Every new picture must start here. Asking again for the same user leaves the old pictures up
// until the new ones come; only a change of user clears them.
int ThumbnailIconButton::BeginRequest(int64_t userId) {
  // A setting decides whether the earlier load is dropped here; if it runs on, its older number
  // still keeps its answer out.
  if (ConstSettings::IsEnabledUseLoadThumbnailDispose() > 0) _load.Dispose();
  // A recycled row must not show its last user while the next one loads.
  if (std::exchange(_currentUserId, userId) != userId) {
    for (const Image& image : {_avatarImage, _backGroundImage}) image.SetPicture("");
    ShowMark(_ribbonImage, "");
  }
  return ++_latestRequest;
}

void ThumbnailIconButton::SetThumbnail(int64_t targetUserId, ThumbnailOptions options) {
  const int request = BeginRequest(targetUserId);
  // The player and anyone who shares a garden with them are not strangers.
  const bool isStranger = targetUserId != ApplicationContext::userId() && !GardenSharedWith(targetUserId);
  if (options.isEnabledAnonymous && isStranger) {
    SetAvatarImage(kAnonymousAvatar);
    SetRibbonImage(0);
    // No load is started, but BeginRequest has already raised the number, so a late answer cannot
    // replace the silhouette.
    return;
  }
  _load = LoadUser(request, targetUserId, options).Subscribe();
}

void ThumbnailIconButton::SetThumbnail(const UserAvatarInfo& userAvatar) {
  SetThumbnail(userAvatar, kDefaultThumbnailQueue);
}

// The avatar data has no ribbon: one already shown stays for the same user and is cleared by
// BeginRequest for another.
void ThumbnailIconButton::SetThumbnail(const UserAvatarInfo& userAvatar, std::string cacheTypeKey) {
  const int request = BeginRequest(userAvatar.userId);
  SetBackgroundImage(userAvatar.backgroundId);
  const auto face = UIHooks().makeFaceThumbnail(userAvatar, cacheTypeKey);
  _load = LoadFace(request, face).Subscribe();
}

Observable<Unit> ThumbnailIconButton::LoadUser(int request, int64_t userId, ThumbnailOptions options) {
  const std::optional<UserDataInfo> user =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, userId, options.isShowLoadingView);
  // Another request may have begun during the wait. A user without an avatar or details also ends
  // here, with whatever BeginRequest left on show.
  if (request != _latestRequest || !user || !user->userAvatar || !user->userDetail) co_return {};

  // Both references point into `user`, which lives in the coroutine's frame, so they hold until it
  // ends.
  const UserAvatarInfo& avatar = *user->userAvatar;
  const std::vector<int64_t>& ribbonIdList = user->userDetail->selectedRibbonIdList;
  SetBackgroundImage(avatar.backgroundId);
  // Only the first of the selected ribbons is shown.
  SetRibbonImage(ribbonIdList.empty() ? 0 : ribbonIdList.front());
  co_return co_await LoadFace(request, options.isShareUserThumbnail
                                           ? UIHooks().makeShareUserFaceThumbnail(avatar)
                                           : UIHooks().makeFaceThumbnail(avatar, kDefaultThumbnailQueue));
}

Observable<Unit> ThumbnailIconButton::LoadFace(int request, Observable<std::string> face) {
  const std::string address = co_await face;
  // Checked again, as the face is a second wait in which the row may have been given to someone
  // else.
  if (request == _latestRequest) SetAvatarImage(address);
  co_return {};
}

void ThumbnailIconButton::ResetThumbnail() {
  // Raises the number, so that loads still on their way are ignored. If the current id is already
  // 0 it clears no pictures, which is why they are emptied again below. The lock, the balloon and
  // the tap action are left alone.
  BeginRequest(0);
  for (const Image& image : {_avatarImage, _backGroundImage}) image.SetPicture("");
  for (const LazyPart* mark : {&_ribbonImage, &_relationMarkImage}) ShowMark(*mark, "");
  // `nullptr` selects the garden overload; a literal 0 would fit the id overload equally well and
  // not compile.
  SetFrameImage(nullptr);
  SetName("");
  SetPenaltyImage(false);
}

void ThumbnailIconButton::SetName(std::string_view name) {
  if (const Widget part = _name.ShowFor(!name.empty())) Label(part).SetText(name);
}

void ThumbnailIconButton::SetFrameImage(int64_t shareUserId) { SetFrameImage(GardenSharedWith(shareUserId)); }

void ThumbnailIconButton::SetFrameImage(const UserGardenInfo* garden) {
  // Colour 0 stands for no garden.
  widget().Set("gardenColor", garden ? static_cast<int>(garden->color) : 0);
}

void ThumbnailIconButton::SetRelationMarkImage(int64_t shareUserId, bool isExpandedPairButton) {
  SetRelationMarkImage(GardenSharedWith(shareUserId), isExpandedPairButton);
}

void ThumbnailIconButton::SetRelationMarkImage(const UserGardenInfo* garden, bool isExpandedPairButton) {
  const bool isMarked = garden && (isExpandedPairButton || garden->id == ApplicationContext::currentUserGardenId());
  ShowMark(_relationMarkImage, isMarked ? RelationMark(*garden) : "");
}

void ThumbnailIconButton::SetRibbonImage(int64_t ribbonId) {
  // Ids below 1 mean no ribbon; id 7 asks for "Image/Ribbon/7".
  ShowMark(_ribbonImage,
           ribbonId < 1 ? "" : AddressableAssetUtil::GetSpriteAddress(Format("Image/Ribbon/{0}", ribbonId)));
}

void ThumbnailIconButton::SetBackgroundImage(int64_t backgroundId) {
  // Without a background there is no picture to ask for.
  _backGroundImage.SetPicture(backgroundId < 1
                                  ? ""
                                  : AddressableAssetUtil::GetSpriteAddress(
                                        Format("Avatar/AvatarEquipments/Background/Thumbnail/{0}", backgroundId)));
}

Observable<Unit> ThumbnailIconButton::CreateTimelineBalloonObservable(std::string message) {
  if (!widget()) co_return {};
  // The last balloon goes first, so that two never overlap.
  DestroyTimelineBalloon();
  const auto balloon = UIManager::CreateContent<TimelineBalloon>(widget());
  balloon->SetText(message);
  _timelineBalloon = balloon->widget();
  // The callback holds its own balloon's handle. Reading the field instead would destroy a newer
  // balloon that has taken its place by then.
  Tween::Fade(_timelineBalloon, 0, kFadeTime).SetDelay(kVisibleTime).OnComplete([faded = _timelineBalloon] {
    faded.Destroy();
  });
  co_return {};
}

void ShowPairThumbnails(ThumbnailIconButton& mine, ThumbnailIconButton& partners, int64_t partnerId,
                        ThumbnailOptions options) {
  mine.SetThumbnail(ApplicationContext::userId(), options);
  // Both frames are looked up by the partner's id, since a garden is found through the one it is
  // shared with.
  mine.SetFrameImage(partnerId);
  partners.SetThumbnail(partnerId, options);
  partners.SetFrameImage(partnerId);
}

}  // namespace velmora
