// Tells the user that the partner has asked for equipment as a present, and which.

#include "features/coax/coax_receive_dialog.h"

#include "avatar/ui/avatar_equipment_cells.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "services/core/other_users.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

#include "base/lists.h"
#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "server/api/endpoints/coax.h"
#include "server/context/application_context.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

// Draws only what the request holds: the partner's picture, a message with the partner's name and
// one row per equipment id. Deciding whether there is anything to announce is left to ShowIfDue,
// which fills the id list beforehand.
class CoaxReceiveDialogUIScript : public GenericDialogBase<CoaxReceiveDialogRequest, CoaxReceiveDialogResponse> {
 public:
  static constexpr auto kTemplate = "coax_receive_dialog";

  void Init() override {
    const int64_t partner = param().shareUserId;
    _thumbnailIcon->SetFrameImage(partner);
    _thumbnailIcon->SetThumbnail(partner, {.isShowLoadingView = true});
    // The name may come later than the rest of the window. The callback holds the label alone, and
    // without user details the label keeps the text it had.
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partner)
        .Subscribe([text = _receiveMessageText](const std::optional<UserDataInfo>& data) {
          if (data && data->userDetail) text.SetText(Text("[COAX_RECEIVE_TEXT]", data->userDetail->name));
        })
        .AddTo(bindings());
    CloseOnTap(_okButton);
    _list.Show(param().avatarEquipmentIdList, [](CoaxReceiveScrollItem& cell, int64_t id) {
      const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(id);
      if (!row) return;
      cell.SetName(row->name());
      cell.SetBrandImage(row->brandId);
      cell.SetHeaderIcon(row->type);
      cell.SetGrade(row->grade);
      cell.iconItem().SetIconImage(IconItemType::AvatarEquipment, id);
      cell.ShowPossessStatusPanel(false);
      cell.ShowExternalLinkIcon(false);
      cell.ShowButton(false);
      cell.ShowGrayoutPanel(false);
    });
  }

 private:
  Button _okButton{this, "okButton"};
  Label _receiveMessageText{this, "receiveMessageText"};
  RecyclingList<CoaxReceiveScrollItem> _list{this, "list"};
  Child<ThumbnailIconButton> _thumbnailIcon{this, "thumbnailIcon"};
};

// Push and IsStacked must build the same key, or a queued notice would not be found again. The
// partner's id is part of it, so notices for two partners are told apart.
std::string Key(int64_t shareUserId) { return NoticeKey("CoaxReceiveDialogUIScript", shareUserId); }

// Takes the request by value because the coroutine goes on using it after its waits. The cheap
// local checks come first, so no server call is made for a notice that is not due or has no
// garden.
Observable<CoaxReceiveDialogResponse> ShowIfDue(CoaxReceiveDialogRequest request) {
  if (!PartnerNotice::IsDue(request.shareUserId)) co_return {};
  // The first garden with this partner, also the one without a partner when the wishes were stored under nobody.
  const UserGardenInfo* garden =
      FindBy(ApplicationContext::UserData().userGardenList, &UserGardenInfo::shareUserId, request.shareUserId);
  if (!garden) co_return {};
  // Only the garden's id is needed, and it is read before the wait, so the pointer into the user
  // data is not used afterwards.
  const CoaxGetApiResponse response = co_await APIConnection::CoaxGet(garden->id);

  const auto stored = LocalPrefsUtil::StackableDialog::CoaxPresentReceivedUserCoaxIdList(request.shareUserId);
  // A copy taken before the notice opens, used both to pick what to show and to decide what to
  // forget. With 4 and 5 stored and 5 and 6 listed by the server, only 5 is shown, and both 4 and
  // 5 are removed afterwards.
  const std::vector<int64_t> newIds = stored.Get();
  const auto coaxes =
      Filter(response.userCoaxList, [&](const UserCoaxInfo& coax) { return Contains(newIds, coax.id); });
  // With no match, no window opens and the stored ids stay as they are.
  if (coaxes.empty()) co_return {};

  // Replaces whatever list the caller passed in with the equipment of the matching requests.
  request.avatarEquipmentIdList = Map(coaxes, &UserCoaxInfo::itemId);
  // Waiting for the window to close keeps the ids stored until the notice has been shown.
  co_await CoaxReceiveDialogFactory::Create(request);
  // Every id read is forgotten, also one the server no longer lists; one stored while the notice showed stays.
  stored.RemoveEach(newIds);
  co_return {};
}

}  // namespace

// Shows the given ids at once, without the due check and without touching the stored ids. Both
// belong to the queued path through Push.
Observable<CoaxReceiveDialogResponse> CoaxReceiveDialogFactory::Create(CoaxReceiveDialogRequest request) {
  return ShowDialog<CoaxReceiveDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

Observable<CoaxReceiveDialogResponse> CoaxReceiveDialogFactory::Push(CoaxReceiveDialogRequest request) {
  // The request is copied into ShowIfDue, not moved, because the key is read from it in the same
  // call and the order of the arguments is not fixed.
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::CoaxReceive, Key(request.shareUserId));
}

bool CoaxReceiveDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
