/*
 * Shows a user by id and sends them a pair offer on request. Init fills in the thumbnail and name
 * and wires the buttons; the OK button runs Offer, which checks for a matching card, calls the
 * server, logs the judgement and closes with isSendOffer true. The close button answers false.
 */
#include "features/matching/search/id_search_confirm_dialog.h"

#include "features/matching/offer_flows.h"
#include "features/shop/open_shop.h"
#include "rules/item.h"
#include "server/api/endpoints/pair.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class IdSearchConfirmDialogUIScript
    : public GenericDialogBase<IdSearchConfirmDialogRequest, IdSearchConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "id_search_confirm_dialog";

  void Init() override {
    const int64_t userId = param().userId;
    _thumbnailIconButton->SetThumbnail(userId, {.isShowLoadingView = true});
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, userId)
        .Subscribe([this](const std::optional<UserDataInfo>& user) {
          // The name stays unset if no user data comes back, and the buttons work either way.
          if (user) _userNameText.SetText(user->userDetail.value().name);
        })
        .AddTo(bindings());
    OnTap(_closeButton, [this] { CloseAndAnswer({.isSendOffer = false}); });
    OnTap(_okButton, [this] { return Offer(); });
  }

 private:
  Observable<Unit> Offer() {
    // Without a card no offer is sent. The dialog stays open whether or not the shop was visited,
    // so the player can tap OK again after getting a card.
    if (!ItemUtil::HasProperty(ApplicationContext::UserData(), PropertyType::MatchingCard)) {
      if ((co_await CommonDialogFactory::CreateConfirm(Text("[MATCHING_FAILURE_REASON]"))).IsYes())
        co_await ShopUtil::OpenMatchingCardShopDialogObservable();
      co_return {};
    }
    const int64_t userId = param().userId;
    // The server tells the offered player's game of it: the broker lets a player publish to partners alone.
    const auto offer = co_await APIConnection::PairOffer(userId, std::nullopt);
    // The offer has already gone out here, so a missing profile only skips the log entry, and the
    // player is still told of the offer. The number of cards left comes from the server's answer.
    if (const auto profile = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, userId)) {
      MatchingUtil::AddMatchingJudgeLog(*profile, MatchingDialogType::IdSearch, JudgeType::Offer,
                                        offer.restMatchingCardNum, 0);
    }
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), Text("[PAIR_OFFERED]"));
    // Follows the awaited message, so the caller gets its answer only once the player has
    // dismissed that.
    CloseAndAnswer({.isSendOffer = true});
    co_return {};
  }

  Child<ThumbnailIconButton> _thumbnailIconButton{this, "thumbnailIconButton"};
  Label _userNameText{this, "userNameText"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<IdSearchConfirmDialogResponse> IdSearchConfirmDialogFactory::Create(IdSearchConfirmDialogRequest request) {
  return ShowDialog<IdSearchConfirmDialogUIScript>(std::move(request),
                                                   {.propertyGroupType = PropertyGroupType::MatchingCard});
}

}  // namespace velmora
