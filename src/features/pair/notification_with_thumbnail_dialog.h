// News of a partner, shown with their picture.
#pragma once

#include <functional>
#include <string>

#include "ui/framework/view_params.h"

namespace velmora {

struct NotificationWithThumbnailDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::string title;
  std::function<std::string(std::string)> getContentTextFunc;  // Is given the partner's name.
  bool isUseShareUserCache = true;
};

struct NotificationWithThumbnailDialogResponse {};

namespace NotificationWithThumbnailDialogFactory {
Observable<NotificationWithThumbnailDialogResponse> Create(NotificationWithThumbnailDialogRequest request);

VELMORA_ENUM(DialogType, int32_t, Present = 0, RankingPresentReceived = 1, RankingPresentCompleted = 2,
             UserNameChanged = 3, ShadowbanFromChatRestriction = 4, Shadowban = 5);

// These three answer unseen, and forget the stored notice, when the partner or the present is gone.
Observable<NotificationWithThumbnailDialogResponse> PushPresent(NotificationWithThumbnailDialogRequest request);
Observable<NotificationWithThumbnailDialogResponse> PushRankingReceived(NotificationWithThumbnailDialogRequest request);
Observable<NotificationWithThumbnailDialogResponse> PushRankingCompleted(
    NotificationWithThumbnailDialogRequest request);

Observable<NotificationWithThumbnailDialogResponse> PushUserNameChanged(NotificationWithThumbnailDialogRequest request);
Observable<NotificationWithThumbnailDialogResponse> PushShadowbanFromChatRestriction(
    NotificationWithThumbnailDialogRequest request);
Observable<NotificationWithThumbnailDialogResponse> PushShadowban(NotificationWithThumbnailDialogRequest request);
bool IsStacked(DialogType type, int64_t shareUserId);
}  // namespace NotificationWithThumbnailDialogFactory

}  // namespace velmora
