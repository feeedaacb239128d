/*
 * Tells the player their final rank in a collection event, on top of the shared receive dialog.
 * The request supplies the event and the ranking, while the player's name comes from the user
 * data. Create makes the dialog itself; Push hands that same dialog to the stack of notices, where
 * IsStacked can later find it.
 */
#include "features/collection_event/collection_event_result_dialog.h"

#include "features/ranking/ranking_scroll_item.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_receive_dialog_base.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Push and IsStacked must use the same key. It holds no event id, so IsStacked cannot tell the
// result of one event from that of another.
constexpr auto kNoticeKey = "CollectionEventResultDialogUIScript";

class CollectionEventResultDialogUIScript
    : public CommonReceiveDialogUIScriptBase<CollectionEventResultDialogRequest, CollectionEventResultDialogResponse> {
 public:
  static constexpr auto kTemplate = "collection_event_result_dialog";

  void Init() override {
    // This override hides the base class's Init, which runs only because it is called here.
    CommonReceiveDialogUIScriptBase::Init();
    // The event of the request: in one's own garden during a pair event, no running event fits the garden.
    collectionEvent = GetMasterOf<CollectionEventMB>().Get(param().collectionEventId);
    // Without a ranking a default record stands in, so the rank and group texts are still filled,
    // from its default values.
    const CollectionEventRankingInfo ranking = param().collectionEventRanking.value_or(CollectionEventRankingInfo{});
    const std::string myName = UserData().userDetail ? UserData().userDetail->name : std::string();
    _resultMessageText.SetText(Text("[COLLECTION_EVENT_RESULT_DIALOG_RESULT_MESSAGE]", myName, ranking.rank));
    _eventNameText.SetText(collectionEvent ? collectionEvent->title() : std::string());
    _groupText.SetText(std::to_string(ranking.groupId));
    // Each sub type other than Single counts as an event for two. An event that is not found
    // counts as one for a single player, and its title stays empty.
    const bool isForTwo = collectionEvent && collectionEvent->subType != CollectionEventSubType::Single;
    _myScrollItem
        ->SetOwnEventRow(
            ranking.rank, isForTwo,
            [myName, shown = param().collectionEventRanking](RankingScrollItem& row, std::string_view partnerName) {
              // The callback owns copies of the name and the ranking, so it does not depend on
              // Init's locals when it runs. It passes on the optional itself, so a missing ranking
              // stays recognisable here, unlike in the texts above.
              row.SetNameAndDescriptionText(myName, shown, partnerName);
            })
        .Subscribe()
        .AddTo(bindings());
  }

 private:
  // May be null, so Init tests it at both uses.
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
