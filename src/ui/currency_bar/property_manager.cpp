/*
 * Owns the app's single currency bar and animates it from group to group. The functions of
 * PropertyManager reach it through one shared handle. PlayPropertyAnimation is the way into a
 * change: it drops the one under way and starts Change, which slides the rows out, refills the
 * slots, slides them back and only then arms the taps. A tap opens the currency's dialog and
 * afterwards plays the change again. Between changes, a check on each update swaps clover and
 * heart in the sub row.
 */
#include "ui/currency_bar/property_manager.h"

#include "platform/tween/tween.h"
#include "server/context/application_context.h"
#include "ui/currency_bar/property_header_item.h"
#include "ui/framework/layers.h"
#include "ui/framework/locked_ui.h"
#include "ui/framework/ui_hooks.h"

namespace velmora {
namespace {

constexpr float kMovingTime = 0.2f;
// Measured from a row's resting place, to which Slide returns it with an offset of zero.
constexpr Vec2 kOutOfView{0, 140};

class PropertyUIScript : public GenericUIWithLockedUIBase {
 public:
  static constexpr auto kTemplate = "property_panel";

  void Init() {
    GenericUIWithLockedUIBase::Init();
    // The current group starts as None, so this first call is not dropped as a repeat.
    PlayPropertyAnimation(PropertyGroupType::CloverHeartCoinOrb, false, false);
    OnUpdate([this] {
      // The false has no influence: while not operating, UpdateSubPanel replaces it with the
      // camera's answer.
      if (!_isOperating) UpdateSubPanel(false);
    });
  }

  PropertyGroupType currentPropertyGroupType() const { return _currentPropertyGroupType; }
  void SetOperatingStatus(bool isOperating) { _isOperating = isOperating; }

  // The id is kept because Change calls Sync again after refilling the slots; a later Sync with 0
  // goes back to counting all running tickets.
  void Sync(int64_t userGachaTicketId) {
    _userGachaTicketId = userGachaTicketId;
    for (const auto& unit : Units()) {
      unit->SetNum(AmountHeld(unit->currency(), userGachaTicketId));
      unit->UpdateIcon();
    }
  }

  void SetHeartColor() {
    for (const auto& unit : _subUnits) unit->UpdateIcon();
  }

  void PlayPropertyAnimation(PropertyGroupType type, bool isForceChange, bool isOnlySubPanel) {
    // A repeat is ignored even while the change to that group is still sliding.
    if (type == _currentPropertyGroupType && !isForceChange) return;
    _currentPropertyGroupType = type;
    // A change that is cut short may have left the main panel half way.
    const bool movesMainPanel = !isOnlySubPanel || _change.IsActive();
    // Two changes at once would refill the same unit lists and pull the same rows.
    _change.Dispose();
    _change = Change(type, movesMainPanel).Subscribe().AddTo(*this);
  }

  void UpdateSubPanel(bool isLove) {
    if (_currentPropertyGroupType != PropertyGroupType::CloverHeartCoinOrb) return;
    // While the two garden ids are equal, the sub row stays as it is.
    if (ApplicationContext::currentUserGardenId() == ApplicationContext::userGardenId()) return;
    if (!_isOperating) isLove = UIHooks().isMainCameraInLoveArea();
    // A new change disposes the slots, which would lose the action of a tap in progress.
    if (isLove == _isShowHeart || std::ranges::any_of(_subUnits, &PropertyHeaderItem::isClicking)) return;
    // Set before the animation, as Change picks the sub currencies by this field.
    _isShowHeart = isLove;
    // Forced because the group stays the same, and limited to the sub row because the main
    // currencies do not change.
    PlayPropertyAnimation(PropertyGroupType::CloverHeartCoinOrb, true, true);
  }

 private:
  using UnitList = std::vector<std::shared_ptr<PropertyHeaderItem>>;

  Observable<Unit> Change(PropertyGroupType type, bool movesMainPanel) {
    // Slots on their way out must not react, since they are about to show other currencies.
    for (const auto& unit : Units()) unit->Dispose();
    co_await Slide(kOutOfView, movesMainPanel);
    Fill(_mainUnitRow, _mainUnits, MainCurrenciesOf(type));
    Fill(_subUnitRow, _subUnits, SubCurrenciesOf(type, _isShowHeart));
    Sync(_userGachaTicketId);
    co_await Slide({}, movesMainPanel);
    for (const auto& unit : Units()) {
      // The currency is copied now, so the tap visits what the slot showed when it was armed.
      unit->SetOnClickAction([this, type, currency = unit->currency()] { Visit(currency, type).Subscribe(); });
    }
    co_return {};
  }

  Observable<Unit> Slide(Vec2 offset, bool movesMainPanel) {
    const Tween slide = Tween::Sequence(widget()).Append(Tween::Shift(_subUnitRow, offset, kMovingTime));
    if (movesMainPanel) slide.Join(Tween::Shift(_mainUnitRow, offset, kMovingTime));
    return slide.Finished();
  }

  Observable<Unit> Visit(BarCurrency currency, PropertyGroupType groupToRestore) {
    co_await OpenDialogOf(currency).Maybe();
    // A slot's action lasts for one tap, so without this forced replay of the same group the slots
    // would stay dead after the visit.
    PlayPropertyAnimation(groupToRestore, true, false);
    co_return {};
  }

  // Keeps the slots that fit and changes only the difference: from three currencies to one, the
  // two rightmost are destroyed; from one to three, two are added. The widget is destroyed before
  // its script is let go.
  static void Fill(const Widget& row, UnitList& units, const std::vector<BarCurrency>& currencies) {
    for (; units.size() > currencies.size(); units.pop_back()) units.back()->widget().Destroy();
    while (units.size() < currencies.size()) units.push_back(UIManager::CreateContent<PropertyHeaderItem>(row));
    for (size_t slot = 0; slot < units.size(); ++slot) units[slot]->SetCurrency(currencies[slot]);
  }

  UnitList Units() const {
    UnitList units = _mainUnits;
    units.insert(units.end(), _subUnits.begin(), _subUnits.end());
    return units;
  }

  Widget _mainUnitRow{this, "mainUnits"};
  Widget _subUnitRow{this, "subUnits"};

  UnitList _mainUnits;
  UnitList _subUnits;
  Subscription _change;
  PropertyGroupType _currentPropertyGroupType = PropertyGroupType::None;
  int64_t _userGachaTicketId = 0;
  bool _isShowHeart = false;
  bool _isOperating = false;
};

Widget bar;

std::shared_ptr<PropertyUIScript> Bar() { return bar.Get<PropertyUIScript>(); }

}  // namespace

namespace PropertyManager {

void Init() {
  // An earlier bar would otherwise stay on screen under the new one with nothing left to reach it.
  Dispose();
  bar = UIManager::CreateContent<PropertyUIScript>(UIManager::PropertyParent())->widget();
  Bar()->Init();
}

void Dispose() { bar.Destroy(); }

void SetPropertyGroup(PropertyGroupType type, bool isForceChange) {
  if (bar) Bar()->PlayPropertyAnimation(type, isForceChange, false);
}

PropertyGroupType GetCurrentPropertyGroupType() {
  return bar ? Bar()->currentPropertyGroupType() : PropertyGroupType::None;
}

void Sync(int64_t userGachaTicketId) {
  if (bar) Bar()->Sync(userGachaTicketId);
}

void SetHeartColor() {
  if (bar) Bar()->SetHeartColor();
}

void SetOperatingStatus(bool isOperating) {
  if (bar) Bar()->SetOperatingStatus(isOperating);
}

void SetPropertySubPanel(bool isShowHeart) {
  // The argument counts only while operating; otherwise the camera's position overrides it.
  if (bar) Bar()->UpdateSubPanel(isShowHeart);
}

void UpdateLockStateUIByTutorialId() {
  if (bar) Bar()->UpdateLockStateUIByTutorialId();
}

void UpdateLockStateUIByTaskId(int64_t taskId) {
  if (bar) Bar()->UpdateLockStateUIByTaskId(taskId);
}

void UnlockAllUI() {
  if (bar) Bar()->UnlockAllUI();
}

}  // namespace PropertyManager
}  // namespace velmora
