// The base of the dialogs in which the player goes through proposed partners one card at a time: a swipe or a button
// makes an offer (right), a super offer (up) or a pass (left). The candidates come from the server ten at a time.
#pragma once

#include <memory>
#include <vector>

#include "features/matching/matching_card_item.h"
#include "features/matching/matching_dialog.h"
#include "ui/framework/view_base.h"

namespace velmora {

class MatchingSendPairOfferDialogBase : public GenericDialogBase<MatchingDialogRequest, MatchingDialogResponse> {
 public:
  static constexpr float THRESHOLD_VALUE = 200;
  static constexpr int MAX_CARD_COUNT = 2;
  static constexpr int REFIND_CARD_REMAINING_COUNT = 2;
  static constexpr float ANIMATION_TIME = 0.5f;
  static constexpr float SHRINK_SCALE = 1.0f;
  static constexpr float EXPANSION_SCALE = 1.55f;
  static constexpr int FIND_COUNT = 10;

  void Init() override;

  // Fetches the candidates afresh and lays the deck again. The notice queue calls it when offers arrive.
  Observable<Unit> RefreshUserListObservable();

  // The front card, when the deck's tab is shown.
  std::shared_ptr<MatchingSwipeItem> GetCurrentMatchingSwipeItem() const;
  const std::vector<UserDataInfo>& offerUserList() const { return _offerUserList; }

 protected:
  virtual int SEND_OFFER_PANEL_INDEX() const { return 0; }
  virtual void RefreshGrayoutPanel() = 0;
  virtual void AddOfferLog(const UserDataInfo& profile) = 0;
  virtual void AddIgnoreLog(const UserDataInfo& profile) = 0;

  void SetCardScale(float shrinkScale, float expansionScale);
  void SetSendOfferPanel();
  void SetAlertMessage();
  // Shows the three buttons' gray-outs, then hides them again while a card can be answered.
  void RefreshReactionGrayout();
  bool IsDeckShown() const { return _currentToggleValue == SEND_OFFER_PANEL_INDEX(); }
  // Closes and answers once, with the garden that the player is to move to, or 0.
  void CloseWith(int64_t userGardenId);
  // In the foreign edition a return from the background closes the dialog, once it is on top and no tutorial plays.
  void CloseIfLeftForeignEdition();
  void WatchReturnFromBackground();

  bool canMatching() const { return _canMatching; }
  int matchingCardNum() const;

  int _currentToggleValue = 0;
  int64_t _conditionMatchId = 0;
  bool _isApplicationQuitInForeignVersion = false;
  std::vector<UserDataInfo> _offerUserList;

  Button _closeButton{this, "closeButton"};
  Widget _cardParent{this, "cardParent"};
  Button _ignoreButton{this, "ignoreButton"};
  Button _offerButton{this, "offerButton"};
  Button _superOfferButton{this, "superOfferButton", Presence::Optional};
  Widget _ignoreButtonGrayoutPanel{this, "ignoreButtonGrayoutPanel"};
  Widget _offerButtonGrayoutPanel{this, "offerButtonGrayoutPanel"};
  Widget _superOfferButtonGrayoutPanel{this, "superOfferButtonGrayoutPanel", Presence::Optional};
  Label _alertText{this, "alertText"};

 private:
  void CreateMatchingSwipeItemIfPossible();
  std::shared_ptr<MatchingSwipeItem> CreateMatchingSwipeItem(const UserDataInfo& profile);
  void OnEndDrag(std::shared_ptr<MatchingSwipeItem> card, Vec2 move);
  Observable<Unit> ReturnAfter(Observable<Unit> flow, std::shared_ptr<MatchingSwipeItem> card);
  void FlyOut(std::shared_ptr<MatchingSwipeItem> card, SwipeAnimationType type);
  void React(const UserDataInfo& profile, SwipeAnimationType type);
  Observable<Unit> OnClickReactionButtonObservable(SwipeAnimationType type);
  Observable<Unit> PlaySwipeAnimationObservable(std::shared_ptr<MatchingSwipeItem> card, SwipeAnimationType type);
  Observable<Unit> Offer(UserDataInfo profile, bool isPairOfferSuper);
  Observable<Unit> Ignore(UserDataInfo profile);
  void OnReactionEndAction(const std::shared_ptr<MatchingSwipeItem>& card);
  void DestroyMatchingSwipeItem(const std::shared_ptr<MatchingSwipeItem>& card);
  void RefindUserIfNeeded();
  Observable<Unit> Refind();

  float _shrinkScale = SHRINK_SCALE;
  float _expansionScale = EXPANSION_SCALE;
  int _userListIndex = 0;
  bool _canMatching = false;
  std::vector<std::shared_ptr<MatchingSwipeItem>> _matchingSwipeItemList;
};

// Appends those of `addingList` whose user is not yet in `addedList`, in their order.
void AddUserDataProfileList(std::vector<UserDataInfo>& addedList, const std::vector<UserDataInfo>& addingList);

}  // namespace velmora
