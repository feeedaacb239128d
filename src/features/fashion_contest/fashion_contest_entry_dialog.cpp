// Asks whether to enter this outfit: the contest's banner, theme and pick-up brands, the outfit's card and, in a
// contest for two, the partner's beside it, the garden's parent on the left.

#include "features/fashion_contest/fashion_contest_entry_dialog.h"

#include "avatar/avatar_animation_asset.h"
#include "avatar/avatar_thumbnail_manager.h"
#include "avatar/thumbnail_cache.h"
#include "features/fashion_contest/fashion_contest_dialog_base.h"
#include "master/tables/contest.h"
#include "server/context/locale/addressable_asset_util.h"
#include "services/core/other_users.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// A list cell that adds nothing to the icon cell but its own template, which is how the list of
// pick-up brands finds its look.
class EntryBrandItem : public IconItem {
 public:
  static constexpr auto kTemplate = "fashion_contest_brand_scroll_item";
};

// Both buttons and the destruction of the dialog end in DisposeCache, since the pictures drawn
// here are cached under keys that this dialog collects. The pictures arrive later than Init,
// through subscriptions tied to bindings().
class FashionContestEntryDialogUIScript
    : public GenericDialogBase<FashionContestEntryDialogRequest, FashionContestEntryDialogResponse> {
 public:
  static constexpr auto kTemplate = "fashion_contest_entry_dialog";

  // The buttons are wired before the contest is checked, so a request without a contest still
  // gives a dialog that can be answered and closed. In that case no banner, brand or card is
  // filled in.
  void Init() override {
    const FashionContestEntryDialogRequest& request = param();
    // The cached pictures are dropped before the answer goes out, so whoever continues after it,
    // such as the entry flow that draws under the same kind of key, starts without this dialog's
    // copies.
    OnTapOnce(_okButton, [this] {
      DisposeCache();
      CloseAndAnswer({.result = CommonDialogResultType::Yes});
    });
    OnTapOnce(_closeButton, [this] {
      DisposeCache();
      CloseAndAnswer({.result = CommonDialogResultType::No});
    });
    if (!request.fashionContest) return;
    const FashionContestMB& contest = *request.fashionContest;
    SetNextEntryInfo(contest);
    // A lone entrant stands on the right, so the left panel is hidden and isLeft is false whatever
    // isParent says.
    if (request.isSingleContest) {
      _leftPanel.SetActive(false);
      SetMyPanel(request.userAvatar, contest, request.targetUserGardenId, false);
    } else {
      // The two calls get opposite sides, so the cards cannot land on the same one. With isParent
      // true the player is on the left and the partner on the right; with false they swap.
      SetMyPanel(request.userAvatar, contest, request.targetUserGardenId, request.isParent);
      SetShareUserPanel(request.shareUserId, request.shareUserFashionContestAvatar, contest, !request.isParent);
    }
    _themeText.SetText(contest.theme());
  }

 protected:
  // Covers a dialog that goes away without either button. After a button the key list is already
  // empty, and this second call does nothing.
  void OnDestroy() override { DisposeCache(); }

 private:
  void SetNextEntryInfo(const FashionContestMB& contest) {
    _bannerImage.SetPicture(FashionContestText::BannerAddress(contest.id));
    targetPickUpBrandIdList = contest.pickUpBrandIdList;
    _pickupBrandInfiniteScroll.Show(targetPickUpBrandIdList, [](EntryBrandItem& cell, int32_t brandId) {
      // Brand 12, for instance, asks for the sprite address of "IconImage/Brand/12".
      cell.SetIconImage(AddressableAssetUtil::GetSpriteAddress(Format("IconImage/Brand/{0}", brandId)));
    });
  }

  // Draws the player's outfit and puts it on the given side. The key combines contest and garden,
  // and it is noted before the drawing starts, so DisposeCache also covers a picture that is not
  // finished when the dialog ends.
  void SetMyPanel(const UserAvatarInfo& userAvatar, const FashionContestMB& contest, int64_t gardenId, bool isLeft) {
    std::string key = AvatarThumbnailManager::FashionContestQueueKey(contest.id, gardenId);
    cacheTypeKeyList.push_back(key);
    // Always drawn from the outfit at hand: the copy the server holds is the one entered before.
    const std::string uniqueKey = AvatarThumbnailManager::GetUserThumbnailUniqueKey(userAvatar);
    // The callback runs later, so it takes the keys, the side and the background id by value
    // instead of referring to this method's arguments.
    AvatarThumbnailManager::CreateUserThumbnailTextureObservable(
        userAvatar, uniqueKey, AvatarThumbnailManager::kPixelWidth, AvatarThumbnailManager::kPixelHeight, key)
        .Subscribe([this, isLeft, key, uniqueKey,
                    backgroundId = userAvatar.backgroundId](const ThumbanilCacheContainer& thumbnail) {
          SetAvatarImage(AvatarThumbnailManager::SpriteOf(key, uniqueKey, thumbnail, false), isLeft);
          SetCardImage(backgroundId, isLeft);
        })
        .AddTo(bindings());
  }

  // Shows the partner in the outfit entered for the contest or, failing that, in the current
  // avatar of their profile. The profile is fetched in both cases, and the choice between them is
  // made when it arrives.
  void SetShareUserPanel(int64_t shareUserId, std::optional<UserFashionContestAvatarInfo> entered,
                         const FashionContestMB& contest, bool isLeft) {
    const int64_t contestId = contest.id;
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, shareUserId)
        .Subscribe([this, entered, contestId, isLeft](const std::optional<UserDataInfo>& profile) {
          // A record alone is not enough: one whose topsId is 0 counts as not entered, and the
          // profile's avatar is used instead.
          const bool isEntered = entered && entered->topsId > 0;
          // With neither an entered outfit nor a profile avatar there is nothing to draw, and the
          // partner's card stays as it was.
          if (!isEntered && !(profile && profile->userAvatar)) return;
          const UserAvatarInfo outfit = isEntered ? entered->ToUserAvatarInfo() : *profile->userAvatar;
          const auto show = [this, isLeft, backgroundId = outfit.backgroundId](const std::string& sprite) {
            SetAvatarImage(sprite, isLeft);
            SetCardImage(backgroundId, isLeft);
          };
          // The current avatar is drawn without a contest key, so nothing is added to the list for
          // DisposeCache.
          if (!isEntered) {
            AvatarThumbnailManager::GetShareUserThumbnailSpriteObservable(outfit, false, false, true)
                .Subscribe(show)
                .AddTo(bindings());
            return;
          }
          std::string key = AvatarThumbnailManager::FashionContestQueueKey(contestId, entered->userGardenId);
          cacheTypeKeyList.push_back(key);
          // Whatever is cached under this contest and garden goes first, so an older picture under
          // the same key is not in place when the new one is requested.
          AvatarThumbnailManager::DisposeCache(key);
          AvatarThumbnailManager::CreateUserThumbnailSpriteObservable(outfit, false, key, contestId,
                                                                      entered->userGardenId, false)
              .Subscribe(show)
              .AddTo(bindings());
        })
        .AddTo(bindings());
  }

  // The left one faces the right one.
  void SetAvatarImage(const std::string& sprite, bool isLeft) const {
    (isLeft ? _leftAvatarImage : _rightAvatarImage).SetPicture(sprite);
  }
  // After the avatar: the card's background comes with the avatar drawn on it.
  void SetCardImage(int64_t backgroundId, bool isLeft) const {
    // A background id of 0 or less leaves the card image untouched.
    if (backgroundId > 0)
      (isLeft ? _leftAvatarCardImage : _rightAvatarCardImage).SetPicture(AvatarCardAddress(backgroundId));
  }

  // Clearing the list makes repeated calls harmless: each noted key is released here once.
  void DisposeCache() {
    for (const std::string& key : cacheTypeKeyList) AvatarThumbnailManager::DisposeCache(key);
    cacheTypeKeyList.clear();
  }

  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
  Image _bannerImage{this, "bannerImage"};
  Image _leftAvatarCardImage{this, "leftCardImage"};
  Image _leftAvatarImage{this, "leftAvatarImage"};
  Image _rightAvatarCardImage{this, "rightCardImage"};
  Image _rightAvatarImage{this, "rightAvatarImage"};
  Widget _leftPanel{this, "leftPanel"};
  RecyclingList<EntryBrandItem> _pickupBrandInfiniteScroll{this, "pickupBrandInfiniteScroll"};
  Label _themeText{this, "themeText"};

  // Keys of the pictures requested for this dialog, filled by both panel methods and emptied by
  // DisposeCache.
  std::vector<std::string> cacheTypeKeyList;
  std::vector<int32_t> targetPickUpBrandIdList;
};

}  // namespace

Observable<FashionContestEntryDialogResponse> FashionContestEntryDialogFactory::Create(
    FashionContestEntryDialogRequest request) {
  return ShowDialog<FashionContestEntryDialogUIScript>(std::move(request));
}

}  // namespace velmora
