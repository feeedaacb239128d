/*
 * Fades whole covers in and out and dresses the garden cover with a heart, two thumbnails and a
 * name. Each fade is returned as an observable, so the caller can wait for it before going on.
 */
#include "ui/covers/dummy_canvas.h"

#include "platform/tween/tween.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/item_icon.h"

namespace velmora {
namespace {

// Shared by both fades, so that a cover leaves as fast as it came.
constexpr float kBackgroundFadeTime = 1;

}  // namespace

Observable<Unit> FadingDummyCanvas::PlayFadeInAnimationObservable() {
  return Tween::Fade(widget(), 1, kBackgroundFadeTime).Finished();
}

Observable<Unit> FadingDummyCanvas::PlayFadeOutAnimationObservable() {
  return Tween::Fade(widget(), 0, kBackgroundFadeTime).Finished();
}

void DummyGardenCanvas::SetHeartColor(GardenColorType color) {
  _heartImage.SetPicture(ItemUtil::GetIconImagePath(IconItemType::Heart, static_cast<int64_t>(color)));
}

void DummyGardenCanvas::SetThumbnailIcon(int64_t shareUserId) {
  ShowPairThumbnails(*_myThumbnailIcon, *_shareUserThumbnailIcon, shareUserId, {.isShowLoadingView = true});
}

void DummyGardenCanvas::SetNameText(int64_t shareUserId) {
  // The name may arrive later, so the callback keeps its own copy of the label and not the canvas.
  // If the partner or the detail is missing, the text stays as it was.
  ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, shareUserId)
      .Subscribe([nameText = _nameText](const std::optional<UserDataInfo>& partner) {
        if (partner && partner->userDetail) nameText.SetText(Text("[GARDEN_NAME]", partner->userDetail->name));
      });
}

}  // namespace velmora
