/*
 * Shows the player's own id and resolves a typed one to a user who may be sent an offer. Init
 * binds the copy and search buttons. Search then runs as one coroutine that ends with a notice at
 * the first check that fails: no such user, the player's own id, someone they already share a
 * garden with, an unfinished tutorial, or a profile that cannot be matched. Past the checks, the
 * confirm dialog's answer decides whether the field is emptied and the callback runs.
 */
#include "features/matching/search/id_search_scroll_item.h"

#include "features/matching/search/id_search_confirm_dialog.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/widgets/text_input.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

void IdSearchScrollItem::Init(std::function<void()> onOfferSent) {
  _onOfferSent = std::move(onOfferSent);
  // The row needs the user data to be loaded: `value()` throws when there is no user.
  const UserInfo& own = ApplicationContext::UserData().user.value();
  _thumbnailIconButton->SetThumbnail(own.id, {.isShowLoadingView = true});
  _playerIdText.SetText(Text("[MY_PLAYER_ID_COLON]", own.playerId));
  OnTap(_copyButton,
        [playerId = own.playerId] { TextUtil::CopyToClipBoard(playerId, Text("[COPIED_MY_PLAYER_ID_TO_CLIPBOARD]")); });
  OnTap(_okButton, [this] { return Search(); });
}

Observable<Unit> IdSearchScrollItem::Search() {
  // As typed: which ids exist is for the server to say.
  const auto found = co_await APIConnection::UserGetUserIdFromPlayerId(_inputField.GetText());
  const int64_t targetUserId = found.targetUserId;
  const auto notice = [](std::string text) { return CommonDialogFactory::CreateNotice(std::move(text)).AsUnit(); };
  // An id below 1 is how the lookup answers that nobody has the typed player id.
  if (targetUserId < 1) co_return co_await notice(Text("[TARGET_USER_NOT_FOUND]"));
  if (targetUserId == ApplicationContext::userId()) co_return co_await notice(Text("[ID_SEARCH_FAILURE_REASON_1]"));
  const auto& gardens = ApplicationContext::UserData().userGardenList;
  if (std::ranges::find(gardens, targetUserId, &UserGardenInfo::shareUserId) != gardens.end())
    co_return co_await notice(Text("[ID_SEARCH_FAILURE_REASON_2]"));

  // Whether they may be matched is read from their profile as it is now, not as a ranking or an earlier search saw it.
  ApplicationContext::ClearUserDataInfoFromCache(targetUserId);
  const auto profile = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, targetUserId);
  // This comes before the check for a missing profile, so the name needs a fallback text here.
  if (!found.isTutorialCompleted) {
    co_return co_await notice(
        Text("[ID_SEARCH_FAILURE_REASON_3]", profile ? profile->userDetail.value().name : Text("[OTHER_PERSON]")));
  }
  if (!profile || !UserDetailExtends::CanMatching(profile->userDetail.value()))
    co_return co_await notice(Text("[INVALID_USER]"));

  const auto answer = co_await IdSearchConfirmDialogFactory::Create({.userId = targetUserId});
  // After a refusal the typed id stays in the field.
  if (!answer.isSendOffer) co_return {};
  _inputField.SetText("");
  if (_onOfferSent) _onOfferSent();
  co_return {};
}

}  // namespace velmora
