/*
 * Shows the player the outcome of an Oshamas event: a message with name and place, the event's
 * name, the group and the player's own row. A request enters through the factory, which either
 * shows the dialog directly or hands it to the stackable queue under a shared key. Init then
 * resolves the event and fills every label from the request and the user data.
 */
#include "features/oshamas/oshamas_result_dialog.h"

#include "features/fashion_contest/oshamas_state.h"
#include "features/ranking/ranking_scroll_item.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_receive_dialog_base.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Push and IsStacked must use the same key, or a queued result would not be found.
constexpr auto kNoticeKey = "OshamasResultDialogUIScript";

class OshamasResultDialogUIScript
    : public CommonReceiveDialogUIScriptBase<OshamasResultDialogRequest, OshamasResultDialogResponse> {
 public:
  static constexpr auto kTemplate = "oshamas_result_dialog";

  // An oshamasId of 0 counts as none given and takes the open event, while 7 is looked up in the
  // master table.
  void Init() override {
    CommonReceiveDialogUIScriptBase::Init();
    // The event of the request, since the queue may show the result after the event has expired; without one, the
    // event open now.
    oshamas = param().oshamasId < 1 ? OshamasUtil::GetOpenedOshamas() : GetMasterOf<OshamasMB>().Get(param().oshamasId);
    // Without a ranking in the request, the labels and the row show the values of a default
    // OshamasRankingInfo.
    oshamasRanking = param().oshamasRanking.value_or(OshamasRankingInfo{});
    const std::string myName = UserData().userDetail ? UserData().userDetail->name : std::string();
    _resultMessageText.SetText(Text("[COLLECTION_EVENT_RESULT_DIALOG_RESULT_MESSAGE]", myName, oshamasRanking.rank));
    _eventNameText.SetText(oshamas ? oshamas->name() : std::string());
    _groupText.SetText(std::to_string(oshamasRanking.groupId));
    // With no event found this is false, so the row is set up as for a single player.
    const bool isForTwo = oshamas && oshamas->type != OshamasType::Single;
    _myScrollItem
        ->SetOwnEventRow(
            oshamasRanking.rank, isForTwo,
            [myName, shown = std::optional(oshamasRanking)](RankingScrollItem& row, std::string_view partnerName) {
              // The name and ranking are captured by value, so the callback does not depend on
              // Init's locals still existing.
              row.SetNameAndDescriptionText(myName, shown, partnerName);
            },
            // The result of a pair is theirs together: without the partner it shows the place alone.
            RankingScrollItem::WithoutPartnerProfile::ShowRankOnly)
        .Subscribe()
        .AddTo(bindings());
  }

 private:
  // Stays null when no event is found, so check it before reading the name or type.
  const OshamasMB* oshamas = nullptr;
  OshamasRankingInfo oshamasRanking;
  Label _resultMessageText{this, "resultMessageText"};
  Label _eventNameText{this, "eventNameText"};
  Label _groupText{this, "groupText"};
  Child<RankingScrollItem> _myScrollItem{this, "myScrollItem"};
};

}  // namespace

Observable<OshamasResultDialogResponse> OshamasResultDialogFactory::Create(OshamasResultDialogRequest request) {
  return ShowDialog<OshamasResultDialogUIScript>(std::move(request));
}

Observable<OshamasResultDialogResponse> OshamasResultDialogFactory::Push(OshamasResultDialogRequest request) {
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::OshamasResult, kNoticeKey);
}

bool OshamasResultDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kNoticeKey); }

}  // namespace velmora
