/*
 * Lists the items of a gacha box, marks those the player owns and shows the count of both. One
 * templated base does this for equipment and for obje; Init picks the mode, builds the sorted rows
 * and the owned ids, and then fills one of two scrolls. Equipment rows can also carry buttons that
 * send the partner a request through SendCoax. The plain catalog adds nothing to the base, while
 * the revival detail adds an apply button and its own answers.
 */
#include "features/gacha/gacha_catalog_dialog.h"

#include <algorithm>

#include "avatar/ui/avatar_equipment_cells.h"
#include "base/lists.h"
#include "features/coax/coax_send_confirm_dialog.h"
#include "features/gacha/gacha_revival_detail_dialog.h"
#include "features/matching/offer_flows.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/obje.h"
#include "rules/coax.h"
#include "rules/item.h"
#include "server/api/endpoints/coax.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/links/web_util.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Drops the item type, so the ids make sense only against the master table that Init has chosen.
std::vector<int64_t> IdsOf(const std::vector<ItemMI>& items) {
  std::vector<int64_t> ids;
  for (const ItemMI& item : items) ids.push_back(item.itemId);
  return ids;
}

// An equipment row that can also ask the partner for the item.
class GachaCatalogAvatarEquipmentScrollItem : public AvatarEquipmentDetailScrollItem {
 public:
  static constexpr auto kTemplate = "gacha_catalog_avatar_equipment_scroll_item";

  // Both setters go through Bind, so giving an empty callback is the way to take an action off a
  // row.
  void SetOnClickCoaxWearButton(std::function<void()> callback) { Bind(_wear, _coaxWearButton, std::move(callback)); }
  void SetOnClickCoaxPresentButton(std::function<void()> callback) {
    Bind(_present, _coaxPresentButton, std::move(callback));
  }

 private:
  // Rows are recycled, so without a button or a callback the old binding is removed; otherwise a
  // tap could act on the item the row showed before.
  void Bind(ClickBinding& binding, const Button& button, std::function<void()> callback) {
    if (!button || !callback) return binding.Unbind();
    binding.Bind(button, button.OnClick(), std::move(callback));
  }

  // Optional, so a template without these buttons still loads and Bind skips them.
  Button _coaxWearButton{this, "coaxWearButton", Presence::Optional};
  Button _coaxPresentButton{this, "coaxPresentButton", Presence::Optional};
  ClickBinding _wear, _present;
};

}  // namespace

// The items of a box and whether the player owns them. The revival's detail adds the button that revives the box.
template <class Request, class Response>
class GachaCatalogDialogUIScriptBase : public GenericDialogBase<Request, Response> {
 public:
  void Init() override {
    _gachaBox = this->param().gachaBox;
    const std::vector<ItemMI>& items = this->param().gachaItemList;
    // The first item decides for the whole list, so a list is expected to hold one type. An empty
    // list takes the obje branch and counts 0 of 0.
    _isAvatarMode = !items.empty() && items.front().itemType == ItemType::AvatarEquipment;
    const std::vector<int64_t> ids = IdsOf(items);
    int owned = 0, listed = 0;
    if (_isAvatarMode) {
      // Goes through the master table and not through the request's items, so an item named twice
      // there is still listed once.
      for (const AvatarEquipmentMB* row : GetMasterOf<AvatarEquipmentMB>().FindAll(
               [&ids](const AvatarEquipmentMB& row) { return Contains(ids, row.id); })) {
        _avatarEquipmentList.push_back(*row);
      }
      // Highest grade first, then lowest id: grades 3, 5, 5 with ids 1, 8, 2 come out as ids 2, 8,
      // 1.
      std::ranges::sort(_avatarEquipmentList, [](const AvatarEquipmentMB& a, const AvatarEquipmentMB& b) {
        return a.grade != b.grade ? a.grade > b.grade : a.id < b.id;
      });
      const std::vector<int64_t> listedIds = Map(_avatarEquipmentList, &AvatarEquipmentMB::id);
      // An entry whose number has dropped to 0 does not count as owned.
      for (const UserAvatarEquipmentInfo& held : UserData().userAvatarEquipmentList) {
        if (Contains(listedIds, held.avatarEquipmentId) && held.num > 0) _ownedIds.push_back(held.avatarEquipmentId);
      }
      listed = static_cast<int>(_avatarEquipmentList.size());
    } else {
      for (const ObjeMB* row :
           GetMasterOf<ObjeMB>().FindAll([&ids](const ObjeMB& row) { return Contains(ids, row.id); })) {
        _objeList.push_back(*row);
      }
      std::ranges::sort(_objeList, [](const ObjeMB& a, const ObjeMB& b) {
        return a.initialGrade != b.initialGrade ? a.initialGrade > b.initialGrade : a.id < b.id;
      });
      const std::vector<int64_t> listedIds = Map(_objeList, &ObjeMB::id);
      for (const UserObjeInfo& held : UserData().userObjeList) {
        // An obje needs a level above 0 as well as a number of at least 1; an entry at level 0 is
        // shown as not owned.
        if (Contains(listedIds, held.objeId) && held.num >= 1 && held.level > 0) _ownedIds.push_back(held.objeId);
      }
      listed = static_cast<int>(_objeList.size());
    }
    // Only what is listed counts as owned: an id without a master row is neither listed nor counted.
    std::ranges::sort(_ownedIds);
    // The player's list may name an id more than once, and unique removes neighbours only, hence
    // the sort before it. Held ids 4, 9, 4 become 4, 4, 9 and then 4, 9, which counts as 2 owned.
    _ownedIds.erase(std::unique(_ownedIds.begin(), _ownedIds.end()), _ownedIds.end());
    owned = static_cast<int>(_ownedIds.size());
    _possesNumText.SetText(Format("{0}/{1}{2}", owned, listed, Text("[ITEM]")));
    RefreshPanel();
    // What closing answers is left to the virtual ClosedAnswer, so a dialog built on this base can
    // give its own result.
    this->OnTapOnce(_closeButton, [this] { this->CloseAndAnswer(ClosedAnswer()); });
  }

 protected:
  const GachaBoxInfo& gachaBox() const { return _gachaBox; }
  // What the close button answers.
  virtual Response ClosedAnswer() const { return {}; }

 private:
  bool IsOwned(int64_t id) const { return Contains(_ownedIds, id); }

  // The obje scroll also serves equipment when no partner buttons are shown; the avatar scroll is
  // used just for rows that carry them. The scroll not in use is hidden.
  void RefreshPanel() {
    if (!_isAvatarMode) {
      _objeScroll.Show(
          _objeList, [this](AvatarEquipmentDetailScrollItem& row, const ObjeMB& obje) { OnUpdateObjeItem(row, obje); });
      _avatarScroll->widget().SetActive(false);
      return;
    }
    // The buttons need both the caller's consent and at least one garden shared with a partner,
    // which is a `shareUserId` above 0.
    const bool isShowCoax =
        this->param().isShowCoaxButton &&
        std::ranges::any_of(UserData().userGardenList, [](const UserGardenInfo& g) { return g.shareUserId > 0; });
    _objeScroll->widget().SetActive(!isShowCoax);
    _avatarScroll->widget().SetActive(isShowCoax);
    if (isShowCoax) {
      _avatarScroll.Show(_avatarEquipmentList,
                         [this](GachaCatalogAvatarEquipmentScrollItem& row, const AvatarEquipmentMB& equipment) {
                           OnUpdateAvatarEquipmentItem(row, equipment);
                         });
    } else {
      _objeScroll.Show(_avatarEquipmentList,
                       [this](AvatarEquipmentDetailScrollItem& row, const AvatarEquipmentMB& equipment) {
                         OnUpdateAvatarEquipmentItemExcludeCoax(row, equipment);
                       });
    }
  }

  // The part that both kinds of equipment row have in common. Every property is set on each call,
  // because a recycled row still holds the values of its last item.
  void FillEquipment(AvatarEquipmentDetailScrollItem& row, const AvatarEquipmentMB& equipment) const {
    row.SetHeaderIcon(equipment.type);
    row.SetGrade(equipment.grade);
    row.SetBrandImage(equipment.brandId);
    row.SetName(equipment.name());
    row.iconItem().SetIconImage(ItemType::AvatarEquipment, equipment.id);
    row.ShowPossessStatusPanel(true);
    row.SetPossesStatus(IsOwned(equipment.id));
    row.ShowExternalLinkIcon(!equipment.url.empty());
    // An empty action clears the link left by an earlier item; merely returning would leave the
    // row opening the wrong page.
    if (equipment.url.empty()) return row.SetOnClickRow({});
    row.SetOnClickRow([equipment] { WebUtil::OpenAvatarEquipmentExternalLink(equipment); });
  }

  void OnUpdateAvatarEquipmentItemExcludeCoax(AvatarEquipmentDetailScrollItem& row,
                                              const AvatarEquipmentMB& equipment) const {
    FillEquipment(row, equipment);
    row.ShowButton(false);
  }

  void OnUpdateAvatarEquipmentItem(GachaCatalogAvatarEquipmentScrollItem& row, const AvatarEquipmentMB& equipment) {
    FillEquipment(row, equipment);
    row.ShowButton(true);
    // The actions copy the equipment, since they run after this reference is gone, and Subscribe
    // starts the flow with nothing waiting for its end.
    row.SetOnClickCoaxPresentButton([this, equipment] { SendCoax(CoaxType::Present, equipment).Subscribe(); });
    row.SetOnClickCoaxWearButton([this, equipment] { SendCoax(CoaxType::Wear, equipment).Subscribe(); });
  }

  // Obje rows have no link and no partner buttons, so the row action is cleared and both are
  // hidden explicitly.
  void OnUpdateObjeItem(AvatarEquipmentDetailScrollItem& row, const ObjeMB& obje) const {
    row.SetGrade(obje.initialGrade);
    row.SetName(obje.name());
    row.ShowPossessStatusPanel(true);
    row.SetPossesStatus(IsOwned(obje.id));
    row.iconItem().SetIconImage(Format("IconImage/Obje/{0}/Icon/first", obje.id));
    row.ShowExternalLinkIcon(false);
    row.ShowButton(false);
    row.SetOnClickRow({});
  }

  // Checks, asks and then sends, leaving early at the first step that fails. The equipment comes
  // by value because the flow is suspended at each co_await, and a reference to the caller's copy
  // might not last until it resumes.
  Observable<Unit> SendCoax(CoaxType type, AvatarEquipmentMB equipment) {
    const std::string title = Text("[CONFIRM]");
    const int64_t gardenId = ApplicationContext::currentUserGardenId();
    // Tested before anything is fetched or asked, so a refused request ends with its reason and
    // the confirmation never opens.
    const std::string_view refusal =
        CoaxUtil::GetSendRefusalKey(UserData(), gardenId, _gachaBox, UserData().userTaskList);
    if (!refusal.empty()) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(title, Text(refusal));
      co_return {};
    }
    const auto* garden = FindBy(UserData().userGardenList, &UserGardenInfo::id, gardenId);
    if (!garden) co_return {};
    // Copied out before the next co_await, because the garden pointer leads into the player's
    // data, which may change while the flow waits.
    const int64_t shareUserId = garden->shareUserId;
    const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, shareUserId);
    // If the partner's data or details are absent, the name is empty and the flow still goes on.
    const std::string name = partner && partner->userDetail ? partner->userDetail->name : std::string();
    // The confirmation takes pointers to equipment, so it gets the master table's row and not the
    // address of this flow's copy.
    const AvatarEquipmentMB* master = GetMasterOf<AvatarEquipmentMB>().Get(equipment.id);
    const auto confirmed = co_await CoaxSendConfirmDialogFactory::Create({.shareUserId = shareUserId,
                                                                          .shareUserName = name,
                                                                          .gachaBox = _gachaBox,
                                                                          .avatarEquimpentList = {master},
                                                                          .type = type});
    // None is the answer for not sending, so nothing has reached the server at this point.
    if (confirmed.coaxType == CoaxType::None) co_return {};
    const std::vector<ItemGachaBoxSetMI> entries = {
        {.item = {.itemType = ItemType::AvatarEquipment, .itemId = equipment.id}, .GachaBoxId = _gachaBox.id}};
    // The notice that follows waits for this call, so it is not shown while the request is still
    // under way.
    co_await APIConnection::CoaxSend(gardenId, type, entries, {.onMediumError = &MatchingUtil::OnErrorAction});
    co_await CommonDialogFactory::CreateWithTitleAndContent(
        title, Text(type == CoaxType::Present ? "[SENT_COAX_PRESENT]" : "[SENT_COAX_WEAR]", name));
    co_return {};
  }

  Label _possesNumText{this, "possesNumText"};
  Button _closeButton{this, "closeButton"};
  RecyclingList<GachaCatalogAvatarEquipmentScrollItem> _avatarScroll{this, "avatarInfiniteScroll"};
  RecyclingList<AvatarEquipmentDetailScrollItem> _objeScroll{this, "infiniteScroll"};

  GachaBoxInfo _gachaBox;
  // Set once in Init; it tells which of the two item lists below is filled, and the other stays
  // empty.
  bool _isAvatarMode = false;
  std::vector<AvatarEquipmentMB> _avatarEquipmentList;
  std::vector<ObjeMB> _objeList;
  // Sorted and without duplicates once Init has counted it, so its size is the number of listed
  // items owned.
  std::vector<int64_t> _ownedIds;
};

class GachaCatalogDialogUIScript
    : public GachaCatalogDialogUIScriptBase<GachaCatalogDialogRequest, GachaCatalogDialogResponse> {
 public:
  static constexpr auto kTemplate = "gacha_catalog_dialog";
};

class GachaRevivalDetailDialogUIScript
    : public GachaCatalogDialogUIScriptBase<GachaRevivalDetailDialogRequest, GachaRevivalDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "gacha_revival_detail_dialog";

  // The base's Init runs first, so the list, the count and the close button are set up before the
  // apply button is added.
  void Init() override {
    GachaCatalogDialogUIScriptBase::Init();
    OnTap(_applyButton, [this] { return Apply(); });
  }

 private:
  // Closing applies nothing.
  GachaRevivalDetailDialogResponse ClosedAnswer() const override { return {.result = CommonDialogResultType::No}; }

  // Checks the item and asks the player, but spends nothing itself: the caller learns the decision
  // from the answer Yes and has to act on it.
  Observable<Unit> Apply() {
    const ItemMI revivalItem{.itemType = ItemType::Property,
                             .itemId = static_cast<int64_t>(PropertyType::GachaRevivalItem)};
    const std::string name = TextUtil::GetItemName(revivalItem);
    // With none of the item left, the player is told what is missing and the dialog stays open.
    if (ItemUtil::GetPossessionNum(UserData(), PropertyType::GachaRevivalItem) < 1) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), Text("[MISSING]", name));
      co_return {};
    }
    const auto answer = co_await CommonDialogFactory::CreateConfirm(Text("[GACHA_REVIVAL_CONFIRM_CONTENT]", name, 1));
    // Any other answer closes just the confirmation, so the player is back at the item list and
    // can still apply or close.
    if (answer.IsYes()) CloseAndAnswer({.result = CommonDialogResultType::Yes});
    co_return {};
  }

  Button _applyButton{this, "applyButton"};
};

// The request is moved into the dialog, which reads it in Init through `param()`.
Observable<GachaCatalogDialogResponse> GachaCatalogDialogFactory::Create(GachaCatalogDialogRequest request) {
  return ShowDialog<GachaCatalogDialogUIScript>(std::move(request));
}

Observable<GachaRevivalDetailDialogResponse> GachaRevivalDetailDialogFactory::Create(
    GachaRevivalDetailDialogRequest request) {
  return ShowDialog<GachaRevivalDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora
