/*
 * Lets the player put together a formation for one battle stage and answers with the chosen ids.
 * On opening it copies the usable objes into one sorted list and refills the slots from the
 * selection last stored for that number of slots. Taps in either list change the slots and the
 * list of secrets together, and both lists and the totals are then redrawn from that state. OK
 * answers with both id lists, after a question if slots are free, while closing answers with an
 * empty response. The destructor stores the selection and the sort order for the next time.
 */
#include "features/battle/battle_select_formation_dialog.h"

#include <map>

#include "base/lists.h"
#include "features/battle/battle_challenge_confirm_dialog.h"
#include "features/battle/battle_formation_detail_dialog.h"
#include "features/battle/cells/battle_obje_icon_item.h"
#include "features/obje/obje_status_dialog.h"
#include "features/obje/secret_obje_confirm_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/battle.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "prefs/battle.h"
#include "prefs/sort.h"
#include "rules/obje_power.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/sort_choices.h"
#include "ui/cells/icon_item.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/spot_popup_controller.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

namespace {

using Response = BattleSelectFormationDialogResponse;
// The name under which the spot pop-ups of this dialog are requested.
constexpr auto kTag = "BattleSelectFormationDialog";
namespace Sort = LocalPrefsUtil::Sort;

// The link runs from the secret to its base, so finding the secret of a base means searching the
// table. Null means that no secret exists for this obje, whether or not the player owns anything.
const ObjeMB* SecretRowOf(int64_t baseObjeId) {
  return GetMasterOf<ObjeMB>().Find([&](const ObjeMB& row) { return row.isSecret && row.baseObjeId == baseObjeId; });
}

// An obje without a master row counts as not secret.
bool IsSecret(const UserObjeInfo& obje) {
  const ObjeMB* row = GetMasterOf<ObjeMB>().Get(obje.objeId);
  return row && row->isSecret;
}

// The rule to keep: `_slots` holds base objes only, and `_secretIds` holds the owned secrets of
// those bases. Whatever fills or empties a slot has to update both, or the total power and the
// answer would count a secret whose base isn't fighting.
class BattleSelectFormationDialogUIScript : public GenericDialogBase<BattleSelectFormationDialogRequest, Response> {
 public:
  static constexpr auto kTemplate = "battle_select_formation_dialog";

  // Only the ids in the slots are stored, since `Restore` finds the secrets again from their
  // bases. The count is still 0 when `Init` found no stage, and then no selection is written.
  ~BattleSelectFormationDialogUIScript() override {
    // Whichever way the dialog went, the next one of this size starts from here.
    if (_slotCount > 0) LocalPrefsUtil::Battle::SetSelectedUserObjeIdList(_slotCount, SlotObjeIds());
    Sort::BattleSelectObjeOrderByType.Set(static_cast<int32_t>(_orderByType));
    Sort::BattleSelectObjeIsAscendingOrder.Set(_isAscendingOrder);
  }

  // The order matters: `Restore` searches `_objes`, so the list must be filled first, and the
  // panels are drawn only once the slots and the sorting are settled.
  void Init() override {
    _stage = GetMasterOf<BattleStageMB>().Get(param().battleStageId);
    // Answers like the close button, with an empty response, and returns before any button is
    // wired, so no handler can run with a null `_stage`.
    if (!_stage) return CloseAndAnswer({});
    _slotCount = GetMasterOf<BattleAreaMB>().Require(_stage->battleAreaId).maxSetObjeNum;
    // A stored value of 0 or less falls back to the default order.
    const int stored = Sort::BattleSelectObjeOrderByType.Get();
    _orderByType = stored > 0 ? static_cast<OrderByType>(stored) : OrderByType::id;
    _isAscendingOrder = Sort::BattleSelectObjeIsAscendingOrder.Get();
    // Set before `OnToggleChange` is attached below, so putting the stored value back doesn't
    // trigger a sort and a redraw while the dialog is still being set up.
    _isAscendingOrderToggle.SetOn(_isAscendingOrder);
    DrawOrder();
    for (const UserObjeInfo& obje : ApplicationContext::UserData().userObjeList) {
      const ObjeMB* row = GetMasterOf<ObjeMB>().Get(obje.objeId);
      // Secrets pass through the same filter as bases. A secret at level 0 is therefore missing
      // from `_objes`, and the dialog treats it as not owned.
      if (row && row->genre == ObjeGenreType::Original && obje.level > 0) _objes.push_back(obje);
    }
    Restore();

    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    OnTap(_okButton, [this] { return Confirm(); });
    OnTap(_autoSelectButton, [this] { AutoSelect(); });
    OnTap(_myFormationDetailButton, [this] { return OpenDetail(); });
    // Each tap moves on to the next order in the ring. The cells show `_objes` by index, so the
    // sort has to come before the redraw. The slots hold ids and aren't affected.
    OnTap(_filterButton, [this] {
      _orderByType = NextInRing(FilterConfig::battleSelectFormationOrderList, _orderByType);
      DrawOrder();
      SortList();
      RefreshSelectablePanel(true);
      Sort::BattleSelectObjeOrderByType.Set(static_cast<int32_t>(_orderByType));
    });
    OnToggleChange(_isAscendingOrderToggle, [this](bool isOn) {
      _isAscendingOrder = isOn;
      SortList();
      RefreshSelectablePanel(true);
      Sort::BattleSelectObjeIsAscendingOrder.Set(isOn);
    });

    if (const auto& avatar = ApplicationContext::UserData().userAvatar) _myThumbnailIcon->SetThumbnail(*avatar);

    _enemyAvatarIconItem->SetIconImage(IconItemType::Battle, _stage->battleAreaId);
    _enemyAvatarIconItem->SetNumText("");
    _enemyTotalPowerText.SetText(ToString(_stage->totalGP, "#,0"));
    _seedIconItemList.Show(_stage->seedIdList, [](IconItem& icon, int64_t seedId) {
      icon.SetIconImage(IconItemType::Seed, seedId);
      icon.SetNumText("");
    });
    RefreshGrayOutPanels();
    SortList();
    RefreshSelectedPanel();
    RefreshSelectablePanel(true);
    RefreshEnemyPanel();
    RefreshTotalPowerText();
    RefreshSelectedObjeNumText();
    // Started last, over a finished dialog, and tied to the bindings because the coroutine uses
    // `this` after each wait.
    ShowPopups().Subscribe().AddTo(bindings());
  }

 private:
  // Secret objes matter when the player holds a base of one, or the rival brings one.
  bool IsSecretObjeInFormation() const {
    if (!_stage->enemySecretObjeSetList.empty()) return true;
    return std::ranges::any_of(_objes, [](const UserObjeInfo& obje) { return SecretRowOf(obje.objeId) != nullptr; });
  }

  // The spot pop-ups, then once for each installation the page on secret objes, where they are involved.
  Observable<Unit> ShowPopups() {
    namespace Stored = LocalPrefsUtil::Battle;
    // Leaves before the seen flag is touched, so the page on secret objes is still due after the
    // tutorial.
    if (TutorialManager::isPlayingTutorial()) co_return {};
    co_await SpotPopupController::DisplaySpotPopupObservable(kTag);
    const std::string url = ConstBattle::SubObjeDescriptionPopupUrl();
    if (!IsSecretObjeInFormation() || url.empty() || Stored::IsSeenSubObjeDescriptionPopup.Get()) co_return {};
    co_await WebViewDialogFactory::CreatePage(ConstBattle::SubObjeDescriptionPopupTitle(), url);
    // Set only once the page has been waited for. Leaving early above, for example because there
    // is no URL yet, doesn't use up the single showing.
    Stored::IsSeenSubObjeDescriptionPopup.Set(true);
    co_return {};
  }

  // The pointer leads into `_objes`, and `SortList` moves the elements of that vector. Use it at
  // once and keep the id instead wherever a wait or a later tap lies between.
  const UserObjeInfo* Find(int64_t userObjeId) const {
    const auto found = std::ranges::find(_objes, userObjeId, &UserObjeInfo::id);
    return found == _objes.end() ? nullptr : &*found;
  }

  // Null has two meanings here: the base has no secret, or the player doesn't own it. Where the
  // difference matters, as in `RefreshSelectedPanel`, `SecretRowOf` is asked as well.
  const UserObjeInfo* OwnedSecretOf(const UserObjeInfo& base) const {
    const ObjeMB* secret = SecretRowOf(base.objeId);
    if (!secret) return nullptr;
    const auto found = std::ranges::find(_objes, secret->id, &UserObjeInfo::objeId);
    return found == _objes.end() ? nullptr : &*found;
  }

  bool IsInSlot(int64_t userObjeId) const {
    return std::ranges::any_of(_slots, [&](const auto& slot) { return slot.second == userObjeId; });
  }

  // The map is ordered by slot, so the ids come out from left to right, but gaps are lost. With
  // slots 0 and 2 filled the list has two ids, and `Restore` puts them into slots 0 and 1.
  std::vector<int64_t> SlotObjeIds() const {
    std::vector<int64_t> ids;
    for (const auto& [slot, id] : _slots) ids.push_back(id);
    return ids;
  }

  // Refills the slots from the left. `next` moves only when an obje is really placed, so ids that
  // are no longer in `_objes`, and repeated ones, leave no gap.
  void Restore() {
    int next = 0;
    for (const int64_t id : LocalPrefsUtil::Battle::GetSelectedUserObjeIdList(_slotCount)) {
      if (next >= _slotCount) break;
      const UserObjeInfo* obje = Find(id);
      if (!obje) continue;
      // A stored secret brings its base into a slot, as secrets take no slot themselves. If the
      // base's own id follows in the list, `IsInSlot` skips it and the `Contains` check below
      // keeps the secret from being added twice.
      if (IsSecret(*obje)) {
        if (!Contains(_secretIds, obje->id)) _secretIds.push_back(obje->id);
        const int64_t baseObjeId = GetMasterOf<ObjeMB>().Require(obje->objeId).baseObjeId;
        const auto base = std::ranges::find(_objes, baseObjeId, &UserObjeInfo::objeId);
        if (base != _objes.end() && !IsInSlot(base->id)) _slots[next++] = base->id;
        continue;
      }
      if (!IsInSlot(obje->id)) _slots[next++] = obje->id;
      if (const UserObjeInfo* secret = OwnedSecretOf(*obje); secret && !Contains(_secretIds, secret->id))
        _secretIds.push_back(secret->id);
    }
  }

  void DrawOrder() { _filterButton.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType))); }

  void SortList() {
    const auto key = [this](const UserObjeInfo& obje) -> int64_t {
      switch (_orderByType) {
        // The default order shares the grade key and differs only in how ties are broken below.
        case OrderByType::id:
        case OrderByType::grade: return obje.grade;
        case OrderByType::getTime: return obje.modifyAt.Ticks();
        case OrderByType::objePower: return obje.natureSet.Sum();
        case OrderByType::rank: return obje.rank;
        case OrderByType::level: return obje.level;
        case OrderByType::build: return obje.build;
        default: return obje.objeId;
      }
    };
    // The direction applies to the main key alone; ties run upwards either way. By grade, objes 12
    // and 10 of grade 3 and obje 7 of grade 5 come out as 7, 10, 12 descending and as 10, 12, 7
    // ascending.
    std::ranges::stable_sort(_objes, [&](const UserObjeInfo& a, const UserObjeInfo& b) {
      const int64_t ka = key(a), kb = key(b);
      if (ka != kb) return _isAscendingOrder ? ka < kb : ka > kb;
      // The default order breaks ties by category first.
      if (_orderByType == OrderByType::id) {
        const ObjeMB* rowA = GetMasterOf<ObjeMB>().Get(a.objeId);
        const ObjeMB* rowB = GetMasterOf<ObjeMB>().Get(b.objeId);
        const int categoryA = rowA ? static_cast<int>(rowA->category) : 0;
        const int categoryB = rowB ? static_cast<int>(rowB->category) : 0;
        if (categoryA != categoryB) return categoryA < categoryB;
      }
      return a.objeId < b.objeId;
    });
  }

  // The counterpart of the `push_back` in `SelectObje`. Does nothing for a base without an owned
  // secret.
  void RemoveSecretOf(const UserObjeInfo& base) {
    const UserObjeInfo* secret = OwnedSecretOf(base);
    if (!secret) return;
    if (const auto found = std::ranges::find(_secretIds, secret->id); found != _secretIds.end())
      _secretIds.erase(found);
  }

  // The selected list has one cell for each slot, so the slot number is also the cell index.
  void FocusSlot(int slot) const {
    _selectedInfiniteScroll->FocusIndexIfOutOfViewport(slot, {.enableAnimation = true});
  }

  // Puts the obje into the first free slot, or takes it out, with its owned secret.
  void SelectObje(const UserObjeInfo& obje, bool isScroll) {
    // Stays -1 until a slot is found, which also ends the search loop below. This method changes
    // state and may scroll, but redraws nothing; that is left to the caller.
    int affected = -1;
    if (const auto filled = std::ranges::find(_slots, obje.id, [](const auto& slot) { return slot.second; });
        filled != _slots.end()) {
      affected = filled->first;
      _slots.erase(filled);
      RemoveSecretOf(obje);
    } else {
      // Takes the lowest gap, not the end: with slots 0 and 2 of five filled, the obje goes into
      // slot 1.
      for (int slot = 0; slot < _slotCount && affected < 0; ++slot) {
        if (!_slots.contains(slot)) affected = slot;
      }
      // All slots are taken, so the selection stays as it was.
      if (affected < 0) return;
      _slots[affected] = obje.id;
      // Needs no check for duplicates, because a secret leaves `_secretIds` whenever its base
      // leaves its slot.
      if (const UserObjeInfo* secret = OwnedSecretOf(obje)) _secretIds.push_back(secret->id);
    }
    if (isScroll) FocusSlot(affected);
  }

  void Tap(int64_t userObjeId) {
    const UserObjeInfo* obje = Find(userObjeId);
    if (!obje) return;
    SelectObje(*obje, true);
    OnSelectionChanged();
  }

  // A filled slot empties; the others keep their places.
  void TapSlot(int slot) {
    const auto filled = _slots.find(slot);
    if (filled == _slots.end() || filled->second <= 0) return;
    // Looked up before the erase, which makes `filled` invalid. The pointer itself leads into
    // `_objes` and is still good afterwards.
    const UserObjeInfo* obje = Find(filled->second);
    _slots.erase(filled);
    FocusSlot(slot);
    if (obje) RemoveSecretOf(*obje);
    OnSelectionChanged();
  }

  // After a tap the visible cells are redrawn in place, so the lists neither jump nor replay their entry.
  void OnSelectionChanged() {
    RefreshGrayOutPanels();
    RefreshTotalPowerText();
    RefreshSelectedObjeNumText();
    _selectedInfiniteScroll->UpdateCurrentDisplayItems();
    _selectableInfiniteScroll->UpdateCurrentDisplayItems();
  }

  // A secret comes and goes with its base, once the player agrees.
  Observable<Unit> TapSecret(int64_t userObjeId) {
    const UserObjeInfo* obje = Find(userObjeId);
    if (!obje) co_return {};
    // From the owned obje to its secret row, and from there to the row of the base, whose name the
    // question shows.
    const ObjeMB& base = GetMasterOf<ObjeMB>().Require(GetMasterOf<ObjeMB>().Require(obje->objeId).baseObjeId);
    const char* key = Contains(_secretIds, userObjeId) ? "[BATTLE_SELECT_FORMATION_SECRET_OBJE_CONFIRM_2]"
                                                       : "[BATTLE_SELECT_FORMATION_SECRET_OBJE_CONFIRM_1]";
    const auto answer =
        co_await SecretObjeConfirmDialogFactory::Create({.isShowOKButton = true, .content = Text(key, base.name())});
    if (!answer.IsYes()) co_return {};
    // The base is searched for after the answer, so no pointer into `_objes` is held across the
    // wait. `SelectObje` then toggles the base, and the secret follows it in or out.
    const auto owned = std::ranges::find(_objes, base.id, &UserObjeInfo::objeId);
    if (owned == _objes.end()) co_return {};
    SelectObje(*owned, true);
    OnSelectionChanged();
    co_return {};
  }

  Observable<Unit> ShowStatus(int64_t userObjeId) {
    const UserObjeInfo* obje = Find(userObjeId);
    if (!obje) co_return {};
    ObjeStatusDialogRequest request{.userObje = *obje};
    // The user data lists the skills of all objes together, so those of this one are picked out.
    for (const UserObjeSkillInfo& skill : ApplicationContext::UserData().userObjeSkillList) {
      if (skill.userObjeId == userObjeId) request.userObjeSkillList.push_back(skill);
    }
    co_await ObjeStatusDialogFactory::Create(std::move(request));
    co_return {};
  }

  void AutoSelect() {
    std::vector<const UserObjeInfo*> candidates;
    for (const UserObjeInfo& obje : _objes) {
      // Secrets aren't candidates of their own, since they come in with their base.
      if (!IsSecret(obje)) candidates.push_back(&obje);
    }
    // Ranks a base together with its owned secret, so a weaker base with a strong secret can beat
    // a stronger one without.
    const auto score = [this](const UserObjeInfo* obje) {
      const UserObjeInfo* secret = OwnedSecretOf(*obje);
      return ObjeUtil::CalculateBattleNatureSet(obje->natureSet, secret ? &secret->natureSet : nullptr).Sum();
    };
    // Equal scores keep the order of the list on screen, so the current sorting decides between
    // them.
    std::ranges::stable_sort(candidates, std::greater{}, score);
    // Must be empty before the loop: `SelectObje` toggles, and an obje still in a slot would be
    // taken out instead of put in.
    _slots.clear();
    _secretIds.clear();
    // With five slots and three candidates, three are placed and two slots stay empty. Scrolling
    // is off, as several slots change at once.
    for (int i = 0; i < std::min<int>(_slotCount, std::ssize(candidates)); ++i) SelectObje(*candidates[i], false);
    RefreshSelectedPanel();
    RefreshSelectablePanel(true);
    RefreshTotalPowerText();
    RefreshSelectedObjeNumText();
    RefreshGrayOutPanels();
  }

  // OK and the detail want at least one obje.
  void RefreshGrayOutPanels() const {
    const bool isEmpty = _slots.empty();
    _okButtonGrayOutPanel.SetActive(isEmpty);
    _myFormationDetailButtonGrayOutPanel.SetActive(isEmpty);
  }

  void RefreshTotalPowerText() const {
    const auto& data = ApplicationContext::UserData();
    _myTotalPowerText.SetText(
        ToString(ObjeUtil::CalculateFormationTotalPower(ObjeUtil::CreateObjeSetMI(data, SlotObjeIds()),
                                                        ObjeUtil::CreateObjeSetMI(data, _secretIds)),
                 "#,0"));
  }

  void RefreshSelectedObjeNumText() const {
    // Counts filled slots only. Two bases with a secret each still count as 2.
    _selectedObjeNumText.SetText(Text("[FRACTION]", static_cast<int>(_slots.size()), _slotCount));
  }

  void RefreshEnemyPanel() const {
    _enemyInfiniteScroll.Show(_stage->enemyObjeSetList, [this](BattleObjeIconItem& card, const ObjeSetMI& set) {
      card.ShowEnemy(set, _stage->enemySecretObjeSetList);
    });
  }

  void RefreshSelectedPanel() {
    // Shows every slot, empty ones included, so that the cell index can serve as the slot number.
    _selectedInfiniteScroll.Show(_slotCount, [this](BattleObjeIconItem& card, int slot) {
      const auto filled = _slots.find(slot);
      const UserObjeInfo* obje = filled == _slots.end() ? nullptr : Find(filled->second);
      card.SetToggleValue(slot);
      // Cards are reused between slots, so each draw sets these states again instead of relying on
      // what the card showed before.
      card.SetClickableGrayOutPanel(false);
      card.ShowCheckImage(false);
      card.SetSelectionState(obje != nullptr);
      if (!obje) {
        card.SetEmpty();
        card.ShowSubObjeIconItem(false);
        card.SetUserObjeId(0);
        card.SetOnClickAction([this, slot] { TapSlot(slot); });
        return;
      }
      card.SetUserObjeId(obje->id);
      card.SetObjeIconImage(*obje);
      card.SetObjePowerTextColor(TextColorType::Gray);
      // Three cases follow. With no secret row the small icon is hidden; with a row but no owned
      // secret it is shown empty and locked; with an owned one it shows the secret, and the power
      // covers both objes in magenta instead of gray.
      const ObjeMB* secretRow = SecretRowOf(obje->objeId);
      card.ShowSubObjeIconItem(secretRow != nullptr);
      if (secretRow) {
        const UserObjeInfo* secret = OwnedSecretOf(*obje);
        if (secret) {
          card.subObjeIconItem().SetObjeIconImage(*secret);
          card.SetObjePowerText(std::to_string(
              ObjeUtil::CalculateTotalPower(ObjeUtil::CreateObjeSetMI(ApplicationContext::UserData(), obje->id),
                                            ObjeUtil::CreateObjeSetMI(ApplicationContext::UserData(), secret->id))));
          card.SetObjePowerTextColor(TextColorType::Magenta);
        } else {
          card.subObjeIconItem().SetEmpty();
        }
        card.subObjeIconItem().ShowLockImage(!secret);
        card.subObjeIconItem().ShowObjeInfo(false);
        card.subObjeIconItem().SetGrayOutImage(false);
        card.subObjeIconItem().SetClickableGrayOutPanel(false);
        // Only explains and changes nothing, so the answer is dropped with `AsUnit`. The request
        // doesn't ask for the OK button, unlike the one in `TapSecret`.
        card.subObjeIconItem().SetOnClickAction([] {
          return SecretObjeConfirmDialogFactory::Create(
                     {.content = Text("[BATTLE_SELECT_FORMATION_SECRET_OBJE_DETAIL]")})
              .AsUnit();
        });
      }
      card.SetOnClickAction([this, slot] { TapSlot(slot); });
    });
  }

  // The entry animation plays when asked for; taps redraw the cells in place instead.
  void RefreshSelectablePanel(bool enableAnimation) {
    // Set before `Show`, so that it already applies to the cells drawn by that call.
    _selectableInfiniteScroll->widget().Set("enableAnimation", enableAnimation);
    _selectableInfiniteScroll.Show(static_cast<int>(_objes.size()), [this](ObjeIconItem& card, int index) {
      const UserObjeInfo& obje = _objes[index];
      card.SetUserObjeId(obje.id);
      card.SetObjeIconImage(obje);
      const bool isSelected = IsInSlot(obje.id) || Contains(_secretIds, obje.id);
      card.SetSelectionState(isSelected);
      card.SetClickableGrayOutPanel(isSelected);
      // Copied for the handlers, which run long after this draw. `obje` refers to a place in
      // `_objes` that may hold another obje after a sort.
      const int64_t id = obje.id;
      if (IsSecret(obje)) {
        card.SetOnClickAction([this, id] { return TapSecret(id); });
        // A selected card lies under the gray panel, which has its own click action. Both get the
        // same handler, so a second tap takes the obje out again.
        card.SetOnGrayOutClickAction([this, id] { return TapSecret(id); });
      } else {
        card.SetOnClickAction([this, id] { Tap(id); });
        card.SetOnGrayOutClickAction([this, id] { Tap(id); });
      }
      card.SetOnHoldAction([this, id] { return ShowStatus(id); });
    });
  }

  Observable<Unit> OpenDetail() {
    const auto& data = ApplicationContext::UserData();
    co_await BattleFormationDetailDialogFactory::Create(
        {.objeSetList = ObjeUtil::CreateObjeSetMI(data, SlotObjeIds()),
         .secretObjeSetList = ObjeUtil::CreateObjeSetMI(data, _secretIds),
         .opponentObjeSetList = _stage->enemyObjeSetList,
         .opponentSecretObjeSetList = _stage->enemySecretObjeSetList,
         .seedIdList = _stage->seedIdList,
         .isMine = true});
    co_return {};
  }

  Observable<Unit> Confirm() {
    // Holds the rule of at least one obje here too, independently of the gray panel over the
    // button.
    if (_slots.empty()) co_return {};
    const int free = _slotCount - static_cast<int>(_slots.size());
    // With three of five slots filled `free` is 2 and the player is asked first; a full formation
    // goes straight to the answer.
    if (free > 0) {
      const auto answer = co_await BattleChallengeConfirmDialogFactory::Create(
          {.settableObjeNum = free, .setObjeNum = static_cast<int>(_slots.size()), .maxSetObjeNum = _slotCount});
      using enum BattleChallengeConfirmDialogResponseType;
      if (answer.responseType == MoveToObjeGacha) CloseAndAnswer({.isMoveToObjeGacha = true});
      // Also ends the method after the gacha answer above, so the dialog doesn't answer a second
      // time with the formation.
      if (answer.responseType != ChallengeBattle) co_return {};
    }
    CloseAndAnswer({.userObjeIdList = SlotObjeIds(), .secretUserObjeIdList = _secretIds});
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Button _okButton{this, "okButton"};
  Button _autoSelectButton{this, "autoSelectButton"};
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<IconItem> _enemyAvatarIconItem{this, "enemyAvatarIconItem"};
  Label _myTotalPowerText{this, "myTotalPowerText"};
  Label _enemyTotalPowerText{this, "enemyTotalPowerText"};
  RecyclingList<IconItem> _seedIconItemList{this, "seedIconItemList"};
  RecyclingList<BattleObjeIconItem> _enemyInfiniteScroll{this, "enemyInfiniteScroll"};
  RecyclingList<BattleObjeIconItem> _selectedInfiniteScroll{this, "selectedInfiniteScroll"};
  RecyclingList<ObjeIconItem> _selectableInfiniteScroll{this, "selectableInfiniteScroll"};
  Button _filterButton{this, "filterButton"};
  Label _selectedObjeNumText{this, "selectedObjeNumText"};
  Toggle _isAscendingOrderToggle{this, "isAscendingOrderToggle"};
  Widget _okButtonGrayOutPanel{this, "okButtonGrayOutPanel"};
  Button _myFormationDetailButton{this, "myFormationDetailButton"};
  Widget _myFormationDetailButtonGrayOutPanel{this, "myFormationDetailButtonGrayOutPanel"};

  // Set once in `Init`. The other methods use it without a check, because they run only after a
  // stage was found.
  const BattleStageMB* _stage = nullptr;
  int _slotCount = 0;
  // Copies of the player's objes, bases and secrets together, sorted in place by `SortList`.
  std::vector<UserObjeInfo> _objes;
  OrderByType _orderByType = OrderByType::id;
  bool _isAscendingOrder = false;
  // From slot number to the id of the player's obje, not its master id. An empty slot has no
  // entry, which is how gaps survive while the dialog is open.
  std::map<int, int64_t> _slots;
  // Ids of the player's secrets in the order they were added, which need not match the order of
  // the slots.
  std::vector<int64_t> _secretIds;
};

}  // namespace

// The only way in from other files, as the dialog class itself sits in the unnamed namespace.
Observable<Response> BattleSelectFormationDialogFactory::Create(BattleSelectFormationDialogRequest request) {
  return ShowDialog<BattleSelectFormationDialogUIScript>(std::move(request));
}

}  // namespace velmora
