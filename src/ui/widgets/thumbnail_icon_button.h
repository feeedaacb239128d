// A user as a picture that can be tapped, on a `Thumbnail` block.
#pragma once

#include "ui/framework/ui_script.h"
#include "ui/widgets/click_binding.h"

namespace velmora {

struct UserAvatarInfo;
struct UserGardenInfo;

struct ThumbnailOptions {
  bool isShowLoadingView = false;
  // The partner's look of this moment, not a cached one.
  bool isShareUserThumbnail = false;
  // Only the player and their partners are shown; anyone else is a silhouette.
  bool isEnabledAnonymous = false;
};

class TimelineBalloon : public UIScript {
 public:
  static constexpr auto kTemplate = "timeline_balloon";

  void SetText(std::string_view message) { Label(widget()).SetText(message); }
};

class ThumbnailIconButton : public UIScript {
 public:
  static constexpr auto kTemplate = "thumbnail_icon_button";

  // The face, background and ribbon. Only the latest request counts, however late an earlier one is answered.
  void SetThumbnail(int64_t targetUserId, ThumbnailOptions options = {});
  void SetThumbnail(const UserAvatarInfo& userAvatar);
  void SetThumbnail(const UserAvatarInfo& userAvatar, std::string cacheTypeKey);
  void ResetThumbnail();

  // A null garden is none.
  void SetFrameImage(int64_t shareUserId);
  void SetFrameImage(const UserGardenInfo* garden);
  // Unless the button is expanded, only the garden on display has a mark.
  void SetRelationMarkImage(int64_t shareUserId, bool isExpandedPairButton);
  void SetRelationMarkImage(const UserGardenInfo* garden, bool isExpandedPairButton);
  void SetPenaltyImage(bool isShow) { _penaltyImage.SetActive(isShow); }
  void SetLockImage(bool isShow) { _lockImage.SetActive(isShow); }
  void SetRibbonImage(int64_t ribbonId);
  void SetBackgroundImage(int64_t backgroundId);
  void SetAvatarImage(std::string_view address) { _avatarImage.SetPicture(address); }
  // The name under the face; an empty one shows none.
  void SetName(std::string_view name);

  // Until it is given an action, it leaves its taps to what lies beneath.
  template <class Action>
  void SetOnClickAction(Action action) {
    _button.SetActive(true);
    _click.Bind(_button, std::move(action));
  }
  const Button& button() const { return _button; }

  // Emits at once; the balloon goes by itself, or with the next one.
  Observable<Unit> CreateTimelineBalloonObservable(std::string message);
  void DestroyTimelineBalloon() { _timelineBalloon.Destroy(); }

 private:
  // Gives the request's number.
  int BeginRequest(int64_t userId);
  Observable<Unit> LoadUser(int request, int64_t userId, ThumbnailOptions options);
  Observable<Unit> LoadFace(int request, Observable<std::string> face);

  Button _button{this, "thumbnailButton"};
  Image _avatarImage{this, "avatarImage"};
  Image _backGroundImage{this, "backGroundImage"};
  LazyPart _relationMarkImage{this, "relationMarkImage"};
  LazyPart _ribbonImage{this, "ribbonImage"};
  LazyPart _penaltyImage{this, "penaltyImage"};
  LazyPart _lockImage{this, "lockImage"};
  LazyPart _name{this, "name", Presence::Optional};
  Widget _timelineBalloon;
  ClickBinding _click;
  Subscription _load;
  int64_t _currentUserId = 0;
  int _latestRequest = 0;
};

// The player's own thumbnail and a partner's, both in the frame of the garden the two share.
void ShowPairThumbnails(ThumbnailIconButton& mine, ThumbnailIconButton& partners, int64_t partnerId,
                        ThumbnailOptions options = {});

}  // namespace velmora
