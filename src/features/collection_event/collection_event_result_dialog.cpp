#include "features/collection_event/collection_event_result_dialog.h"

#include "context/application_context.h"
#include "context/locale/text.h"
#include "core/other_users.h"
#include "features/matching/fashion_check_dialog.h"
#include "features/ranking/ranking_scroll_item.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "rules/heartplot.h"
#include "ui/dialogs/common_receive_dialog_base.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

constexpr auto kNoticeKey = "CollectionEventResultDialogUIScript";

class CollectionEventResultDialogUIScript
    : public CommonReceiveDialogUIScriptBase<CollectionEventResultDialogRequest, CollectionEventResultDialogResponse> {
 public:
  static constexpr auto kTemplate = "collection_event_result_dialog";

  void Init() override {
    CommonReceiveDialogUIScriptBase::Init();
    // The event of the request: in one's own garden during a pair event, no running event fits the garden.
    collectionEvent = GetMasterOf<CollectionEventMB>().Get(param().collectionEventId);
    const CollectionEventRankingInfo ranking = param().collectionEventRanking.value_or(CollectionEventRankingInfo{});
    const std::string myName = UserData().userDetail ? UserData().userDetail->name : std::string();
    _resultMessageText.SetText(Text("[COLLECTION_EVENT_RESULT_DIALOG_RESULT_MESSAGE]", myName, ranking.rank));
    _eventNameText.SetText(collectionEvent ? collectionEvent->title() : std::string());
    _groupText.SetText(std::to_string(ranking.groupId));
    SetMyScoreItem(myName, param().collectionEventRanking).Subscribe();
  }

 private:
  Observable<Unit> SetMyScoreItem(std::string myName, std::optional<CollectionEventRankingInfo> ranking) {
    RankingScrollItem& row = *_myScrollItem;
    row.SetRank(ranking ? ranking->rank : 0);
    row.ShowOfferButton(false);
    row.ShowIconItem(false);
    const UserDataInfo me = UserData();
    const bool isSingle = collectionEvent == nullptr || collectionEvent->subType == CollectionEventSubType::Single;
    const UserGardenInfo* garden = GardenUtil::FindGarden(me, ApplicationContext::currentUserGardenId());
    const int64_t partnerId = garden ? garden->shareUserId : 0;
    if (isSingle || partnerId == 0) {
      row.SetNameAndDescriptionText(myName, ranking, "");
      row.SetAvatarPanel(me, std::nullopt, true);
      co_return {};
    }
    const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, partnerId);
    if (!partner) co_return {};
    row.SetNameAndDescriptionText(myName, ranking, ProfileName(*partner));
    row.SetAvatarPanel(me, *partner, true);
    row.button().SetActive(false);
    const int64_t left = garden->isParent ? garden->userId : garden->shareUserId;
    const int64_t right = garden->isParent ? garden->shareUserId : garden->userId;
    row.SetOnClickAction([left, right] {
      return FashionCheckDialogFactory::Create({.leftUserId = left, .rightUserId = right}).AsUnit();
    });
    row.button().SetActive(false);
    co_return {};
  }

  const CollectionEventMB* collectionEvent = nullptr;
  Label _resultMessageText{this, "resultMessageText"};
  Label _eventNameText{this, "eventNameText"};
  Label _groupText{this, "groupText"};
  Child<RankingScrollItem> _myScrollItem{this, "myScrollItem"};
};

}  // namespace

Observable<CollectionEventResultDialogResponse> CollectionEventResultDialogFactory::Create(
    CollectionEventResultDialogRequest request) {
  return ShowDialog<CollectionEventResultDialogUIScript>(std::move(request));
}

Observable<CollectionEventResultDialogResponse> CollectionEventResultDialogFactory::Push(
    CollectionEventResultDialogRequest request) {
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::CollectionEventResult, kNoticeKey);
}

bool CollectionEventResultDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kNoticeKey); }

}  // namespace velmora
