// The presents just taken from one partner, with the partner's face and a line naming them.

#include "features/present/present_receive_dialog.h"

#include "base/format.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

// The name the partner had when the pair ended, if they have changed it since.
std::string NameAtParting(const UserDetailInfo& detail, DateTime pairWithdrawnDateTime) {
  const bool isRenamedSince = pairWithdrawnDateTime > QenEnv::Epoch() && pairWithdrawnDateTime < detail.renameTime;
  return TextUtil::ShownUserName(isRenamedSince ? detail.beforeName : detail.name);
}

class PresentReceiveDialogUIScript
    : public GenericDialogBase<PresentReceiveDialogRequest, PresentReceiveDialogResponse> {
 public:
  static constexpr auto kTemplate = "present_receive_dialog";

  void Init() override {
    CloseOnTap(_okButton);
    SetShareUserInfo();
    _list.Show(param().rewardItemList, [](ScrollItem& cell, const ItemMI& item) {
      cell.SetName(TextUtil::GetItemName(item.itemType, item.itemId));
      // The count goes under the name: beside it, a late width leaves the two on top of each other.
      cell.SetDescription(Format("x{0}", item.num));
      cell.iconItem().SetItem(item);
      cell.iconItem().ShowNumText(false);
    });
  }

 private:
  void SetShareUserInfo() {
    const int64_t partner = param().shareUserId;
    _thumbnail->SetThumbnail(partner, {.isShowLoadingView = true});
    _thumbnail->SetFrameImage(partner);
    const char* key = param().isForcePick ? "[PRESENT_RECEIVE_DIALOG_CONTENT_1]" : "[PRESENT_RECEIVE_DIALOG_CONTENT_2]";
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partner)
        .Subscribe([this, key](const std::optional<UserDataInfo>& data) {
          const std::string name =
              data && data->userDetail ? NameAtParting(*data->userDetail, param().pairWithdrawnDateTime) : "";
          _contentText.SetText(Text(key, name));
        })
        .AddTo(bindings());
  }

  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  Label _contentText{this, "contentText"};
  RecyclingList<ScrollItem> _list{this, "list"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<PresentReceiveDialogResponse> PresentReceiveDialogFactory::Create(PresentReceiveDialogRequest request) {
  return ShowDialog<PresentReceiveDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
