/*
 * Lets the player pick one gacha ticket and hands its id back once a second dialog has confirmed
 * the draw. The request's tickets are filtered and sorted into one list, which feeds the rows, the
 * total and the check on the OK button. Taps on a row change only the selected id, and the rows
 * and the grey panel are then refreshed from it. After a visit to the shop the same refresh runs
 * again, this time on the current user data.
 */
#include "features/gacha/select_gacha_ticket_dialog.h"

#include <algorithm>

#include "base/lists.h"
#include "base/string_util.h"
#include "features/shop/open_shop.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Whoever owns what the row shows, with the ticket's count and end.
class SelectGachaTicketItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "select_gacha_ticket_item";

  void SetNumText(int num) const { _numText.SetText(Format("{0}", num)); }
  void SetOwnerText(std::string_view text) const { _ownerText.SetText(text); }
  void SetSelectionState(bool isSelected) const { _toggle.SetOn(isSelected); }
  // The picture and the frame take separate ids, because a ticket of the player's own has a real
  // user for the picture but 0 for the frame.
  void SetThumbnail(int64_t targetUserId, int64_t shareUserId) {
    _thumbnailIcon->SetThumbnail(targetUserId, {.isShowLoadingView = true, .isEnabledAnonymous = true});
    _thumbnailIcon->SetFrameImage(shareUserId);
  }
  void SetEndDateText(std::string_view text) const { _endDateText.SetText(text); }

  // The ticket that the row shows now; a recycled row shows another.
  int64_t shownTicketId = 0;

 private:
  Toggle _toggle{this, "toggle"};
  Label _numText{this, "numText"};
  Label _ownerText{this, "ownerText"};
  Child<ThumbnailIconButton> _thumbnailIcon{this, "thumbnailIcon"};
  Label _endDateText{this, "endDateText"};
};

}  // namespace

// Received tickets come after the player's own; in each group the latest expiry comes first.
std::vector<UserGachaTicketInfo> GetSelectableUserGachaTicketList(std::vector<UserGachaTicketInfo> tickets,
                                                                  DateTime now) {
  // The list was taken by value, so dropping and reordering tickets leaves the caller's copy
  // alone.
  std::erase_if(tickets, [now](const UserGachaTicketInfo& ticket) { return !ItemUtil::IsRunning(ticket, now); });
  // The lesser key is sorted first. The second sort is stable, so it keeps this date order inside
  // each group: own tickets ending on days 5 and 7 and a received one ending on day 9 come out as
  // 7, 5, 9.
  std::ranges::stable_sort(tickets, std::greater{}, &UserGachaTicketInfo::endDate);
  // The key is a bool and true is greater than false, so owner id 0, the player's own tickets,
  // moves to the front.
  std::ranges::stable_sort(tickets, std::greater{},
                           [](const UserGachaTicketInfo& ticket) { return ticket.ownerUserId == 0; });
  return tickets;
}

// The selection is kept as a ticket id, not as a row index, so it still means the same ticket
// after the list is rebuilt in another order.
class SelectGachaTicketDialogUIScript
    : public GenericDialogBase<SelectGachaTicketDialogRequest, SelectGachaTicketDialogResponse> {
 public:
  static constexpr auto kTemplate = "select_gacha_ticket_dialog";

  void Init() override {
    // Sorting works on a copy, so the order in the shared user data stays as it is. The share ids
    // are then collected in order of garden id.
    std::vector<UserGardenInfo> gardens = UserData().userGardenList;
    std::ranges::sort(gardens, {}, &UserGardenInfo::gardenId);
    for (const UserGardenInfo& garden : gardens) {
      // Gardens without a positive share id have no partner to look up and are left out.
      if (garden.shareUserId > 0) _shareUserIdList.push_back(garden.shareUserId);
    }
    // Must be set before RefreshPanel, which compares the selected ticket's count with it.
    _costNum = param().gachaBoxDetail.requiredItem.num;
    CloseOnTap(_closeButton, {});
    // With the shop closed the button is greyed and gets no tap handler at all.
    _buyTicketButtonGlayOutPanel.SetActive(!param().isShopOpened);
    if (param().isShopOpened) OnTap(_buyTicketButton, [this] { return BuyTickets(); });
    OnTap(_okButton, [this] { return Confirm(); });
    RefreshPanel(param().userGachaTicketList);
  }

 private:
  Observable<Unit> BuyTickets() {
    co_await ShopUtil::OpenGachaTicketShopDialogObservable().Maybe();
    // The request holds the tickets as they were when the dialog opened, so the list is read anew
    // from the user data to pick up what was bought.
    RefreshPanel(UserData().userGachaTicketList);
    co_return {};
  }

  Observable<Unit> Confirm() {
    const auto answer =
        co_await CommonDialogFactory::CreateConfirm(param().gachaBoxDetail.display, param().gachaBox.name);
    // Any answer but yes leaves this dialog open with its selection unchanged.
    if (answer.IsYes()) CloseAndAnswer({.userGachaTicketId = _selectedGachaTicketId});
    co_return {};
  }

  void RefreshPanel(const std::vector<UserGachaTicketInfo>& tickets) {
    _selectableUserGachaTicketList = GetSelectableUserGachaTicketList(tickets, QenEnv::Now());
    // The first ticket is preselected only while nothing is chosen, so a refresh after the shop
    // does not override the player's choice. With an empty list the id stays 0.
    if (_selectedGachaTicketId == 0 && !_selectableUserGachaTicketList.empty()) {
      _selectedGachaTicketId = _selectableUserGachaTicketList.front().id;
    }
    _infiniteScroll.Show(static_cast<int>(_selectableUserGachaTicketList.size()),
                         [this](SelectGachaTicketItem& row, int index) { OnUpdateItem(row, index); });
    SetGrayOutPanel();
    SetTotalNum();
  }

  void SetGrayOutPanel() const {
    // The lookup gives null when the selected id is not in the list, for example when the list is
    // empty, and the button is then greyed.
    const auto* selected = FindBy(_selectableUserGachaTicketList, &UserGachaTicketInfo::id, _selectedGachaTicketId);
    // One ticket must cover the whole cost, as counts are not pooled. With a cost of 5 and tickets
    // counting 3 and 4, the total reads 7 and the button is still grey.
    _okButtonGlayOutPanel.SetActive(!selected || selected->num < _costNum);
  }

  void SetTotalNum() const {
    int total = 0;
    for (const UserGachaTicketInfo& ticket : _selectableUserGachaTicketList) total += ticket.num;
    _numText.SetText(Format("{0}", total));
  }

  // Fills a row for the ticket at this index. Rows are reused, so each visible part has to be set
  // on every call, or it would keep the previous ticket's value.
  void OnUpdateItem(SelectGachaTicketItem& row, int index) {
    if (index < 0 || index >= std::ssize(_selectableUserGachaTicketList)) return;
    const UserGachaTicketInfo ticket = _selectableUserGachaTicketList[index];
    // Set before the owner's name is requested, because the callback compares its own ticket id
    // with this one.
    row.shownTicketId = ticket.id;
    row.iconItem().SetItem(ticket);
    // The count goes into the row's own label, so the icon's number is blanked after SetItem.
    row.iconItem().SetNumText("");
    row.SetNumText(ticket.num);
    // Clears the name left by the previous ticket until the new one arrives.
    row.SetOwnerText("");
    // A name that arrives after the row was given to another ticket is not written into it.
    const std::weak_ptr<SelectGachaTicketItem> weakRow =
        std::static_pointer_cast<SelectGachaTicketItem>(row.shared_from_this());
    ItemUtil::GetOwnerInfoTextObservable(ticket.ownerUserId, _shareUserIdList, true)
        .Subscribe([weakRow, id = ticket.id](const std::string& text) {
          if (const auto shown = weakRow.lock(); shown && shown->shownTicketId == id) shown->SetOwnerText(text);
        })
        .AddTo(row.lifetime());
    // The subscription is tied to the row's lifetime, not to the ticket's turn in it, which is why
    // the callback needs the id check.
    row.SetSelectionState(ticket.id == _selectedGachaTicketId);
    // Owner id 0 stands for the player. For user 42, an own ticket gives 42 for the picture and 0
    // for the frame.
    const int64_t owner = ticket.ownerUserId != 0 ? ticket.ownerUserId : UserData().user->id;
    row.SetThumbnail(owner, ticket.ownerUserId);
    row.SetEndDateText(
        StringUtil::GetDateTextUpToMinutes(ForeignVersionUtil::ConvertDateToLocalIfNeeded(ticket.endDate)));
    row.SetOnClickAction([this, id = ticket.id] { Select(id); });
  }

  void Select(int64_t id) {
    if (id == _selectedGachaTicketId) return;
    // Stored before the rows are updated, since OnUpdateItem sets each toggle by comparing with
    // this id.
    _selectedGachaTicketId = id;
    _infiniteScroll->UpdateCurrentDisplayItems();
    SetGrayOutPanel();
  }

  Label _numText{this, "numText"};
  Button _closeButton{this, "closeButton"};
  Button _okButton{this, "okButton"};
  Button _buyTicketButton{this, "buyTicketButton"};
  RecyclingList<SelectGachaTicketItem> _infiniteScroll{this, "infiniteScroll"};
  Widget _okButtonGlayOutPanel{this, "okButtonGlayOutPanel"};
  Widget _buyTicketButtonGlayOutPanel{this, "buyTicketButtonGlayOutPanel"};

  // Row indices point into this list, so it is replaced only together with a new Show call in
  // RefreshPanel.
  std::vector<UserGachaTicketInfo> _selectableUserGachaTicketList;
  std::vector<int64_t> _shareUserIdList;
  // 0 means that no ticket is chosen yet.
  int64_t _selectedGachaTicketId = 0;
  int _costNum = 0;
};

Observable<SelectGachaTicketDialogResponse> SelectGachaTicketDialogFactory::Create(
    SelectGachaTicketDialogRequest request) {
  return ShowDialog<SelectGachaTicketDialogUIScript>(std::move(request));
}

}  // namespace velmora
