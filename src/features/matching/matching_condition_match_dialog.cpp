// A deck of the candidates of one condition match.

#include "features/matching/matching_dialog.h"
#include "features/matching/offer_flows.h"
#include "features/matching/swipe_deck.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// Joins the shared offer deck of the base class to the title, text and log type of a condition
// match. The base supplies the candidates and the reactions, and calls back through the overrides
// below.
class MatchingConditionMatchDialogUIScript : public MatchingSendPairOfferDialogBase {
 public:
  static constexpr auto kTemplate = "matching_condition_match_dialog";
  static constexpr float SHRINK_SCALE = 0.85f;
  static constexpr float EXPANSION_SCALE = 1.3f;

  void Init() override {
    // The base is set up first, since the steps after it use its deck and panels.
    MatchingSendPairOfferDialogBase::Init();
    _titleText.SetText(param().title);
    _contentText.SetText(param().content);
    SetCardScale(SHRINK_SCALE, EXPANSION_SCALE);
    // Not awaited: the rest of `Init` goes on without waiting for the candidates.
    RefreshUserListObservable().Subscribe();
    SetSendOfferPanel();
    WatchReturnFromBackground();
    RefreshGrayoutPanel();
  }

  void Open() override { CloseIfLeftForeignEdition(); }

 private:
  void RefreshGrayoutPanel() override { RefreshReactionGrayout(); }

  // Both logs carry the condition match id and the card count, so a judgement can be traced to its
  // match.
  void AddOfferLog(const UserDataInfo& profile) override {
    MatchingUtil::AddMatchingJudgeLog(profile, MatchingDialogType::ConditionMatch, JudgeType::Offer, matchingCardNum(),
                                      _conditionMatchId);
  }
  void AddIgnoreLog(const UserDataInfo& profile) override {
    MatchingUtil::AddMatchingJudgeLog(profile, MatchingDialogType::ConditionMatch, JudgeType::Ignore, matchingCardNum(),
                                      _conditionMatchId);
  }

  Label _titleText{this, "titleText"};
  Label _contentText{this, "contentText"};
};

}  // namespace

Observable<MatchingDialogResponse> MatchingDialogFactory::CreateConditionMatch(MatchingDialogRequest request) {
  // Asks for the matching card group to accompany the dialog.
  return ShowDialog<MatchingConditionMatchDialogUIScript>(
      std::move(request), DialogOptions{.propertyGroupType = PropertyGroupType::MatchingCard});
}

}  // namespace velmora
