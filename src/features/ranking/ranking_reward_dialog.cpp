/*
 * Shows a table of reward bands, one list row per band with a title and its item icons. RequestOf
 * turns master rows into a request, the request opens the dialog, and Init hands its bands to a
 * recycling list that fills rows through a callback.
 */
#include "features/ranking/ranking_reward_dialog.h"

#include "features/ranking/ranking_scroll_item.h"
#include "server/context/locale/text.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

// Ranges that reach this far have no upper end.
constexpr int kOpenEndedRankTo = 1000000;

// The single place is tested first, so 1 to 1 gives one number. For 4 to 10 both ends are written
// and the place word follows the 10. For 101 to 1000000 the upper end is left out and the place
// word stands before the range sign.
std::string RankingRewardRangeText(const RankingRewardData& data) {
  const std::string position = Text("[RANKING_POSITION]");
  const std::string reward = Text("[EARN_REWARD]");
  if (data.rankFrom == data.rankTo) return Format("{0}{1}{2}", data.rankFrom, position, reward);
  if (data.rankTo >= kOpenEndedRankTo) return Format("{0}{1}～{2}", data.rankFrom, position, reward);
  return Format("{0}～{1}{2}{3}", data.rankFrom, data.rankTo, position, reward);
}

namespace {

class RankingRewardDialogUIScript : public GenericDialogBase<RankingRewardDialogRequest, RankingRewardDialogResponse> {
 public:
  static constexpr auto kTemplate = "ranking_reward_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    // The close button is bound before this return, so a dialog without bands can still be closed.
    if (param().rankingRewardDataList.empty()) return;
    _infiniteScroll.Show(param().rankingRewardDataList,
                         [](RankingRewardScrollItem& cell, const RankingRewardData& data) {
                           cell.SetName(RankingRewardRangeText(data));
                           cell.SetItemList(data.rewardItemList);
                           // Draws from the list stored by SetItemList, so it has to come after
                           // it.
                           cell.CreateSetItem();
                         });
  }

 private:
  Button _closeButton{this, "closeButton"};
  RecyclingList<RankingRewardScrollItem> _infiniteScroll{this, "infiniteScroll"};
};

}  // namespace

Observable<RankingRewardDialogResponse> RankingRewardDialogFactory::Create(RankingRewardDialogRequest request) {
  return ShowDialog<RankingRewardDialogUIScript>(std::move(request));
}

RankingRewardDialogRequest RankingRewardDialogFactory::RequestOf(
    const std::vector<CollectionEventRankingRewardItemListForEachRankMI>& bands) {
  RankingRewardDialogRequest request;
  for (const auto& band : bands)
    request.rankingRewardDataList.push_back({band.rankFrom, band.rankTo, band.rewardItemList});
  return request;
}

Observable<RankingRewardDialogResponse> RankingRewardDialogFactory::Create(
    const std::vector<CollectionEventRankingRewardItemListForEachRankMI>& bands) {
  return Create(RequestOf(bands));
}

}  // namespace velmora
