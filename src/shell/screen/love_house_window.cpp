/*
 * Shows a house's level and its rows of objes, takes building material to raise it, and leads into
 * the details of a tapped obje. The window draws from its own copies of the house and its groups:
 * the request supplies the first ones, and server answers replace them. RefreshPanel then redraws
 * the upper panel directly and the rows through OnUpdateItem, one row item at a time. Opening an
 * obje plays the window away, and a scope guard brings it back with groups fetched anew.
 */
#include "shell/screen/love_house_window.h"

#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "features/farm/farm_flows.h"
#include "features/obje/cells/obje_icon_item.h"
#include "features/obje/obje_detail_window.h"
#include "features/obje/obje_status_dialog.h"
#include "master/constants/garden.h"
#include "master/enums/garden_extends.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "rules/heartplot.h"
#include "rules/item.h"
#include "scene/background_loader.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/house.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/cells/scroll_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

std::vector<UserObjeSkillInfo> SkillsOf(int64_t userObjeId) {
  return Filter<UserObjeSkillInfo>(UserData().userObjeSkillList,
                                   [&](const UserObjeSkillInfo& skill) { return skill.userObjeId == userObjeId; });
}

}  // namespace

// One obje group of the house.
class ObjeGroupScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "obje_group_scroll_item";

  void SetPlaceableObjeCategory(ObjeCategoryType main, ObjeCategoryType sub) {
    const std::string color = ObjeCategoryTypeExtends::ColorName(main);
    _mainCategoryImage.SetPicture(Format("Icon/obje_category_{0}", static_cast<int>(main)));
    const bool hasSub = sub != ObjeCategoryType::None;
    _subCategoryImage.SetActive(hasSub);
    if (hasSub) {
      _subCategoryImage.SetPicture(Format("Icon/obje_category_{0}", static_cast<int>(sub)));
      const std::string subColor = ObjeCategoryTypeExtends::ColorName(sub);
      _confirmText.SetText(Text("[OBJE_GROUP_CONFIRM_TEXT_2]", color, subColor));
      SetName(Text("[OBJE_SET_NAME_2]", color, subColor));
    } else {
      _confirmText.SetText(Text("[OBJE_GROUP_CONFIRM_TEXT_1]", color));
      SetName(Text("[OBJE_SET_NAME_1]", color));
    }
  }
  void SetOpenConditionText(int index) { _openConditionText.SetText(Text("[LEVEL_OPEN_CONDITION_NUM]", index + 1)); }
  void SetStatus(int32_t value) { _statusText.SetText("+ " + Text("[HGP_NUM]", value)); }
  void ShowStatus(bool isShow) { _statusText.SetActive(isShow); }

  // `openOwn` runs for a tap on one of the player's own objes.
  void SetObjeIconItem(const UserObjeGroupInfo* group, std::function<Observable<Unit>(UserObjeInfo)> openOwn) {
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
    const int64_t shareUserId = garden ? garden->shareUserId : 0;
    size_t own = 0, partner = 0;
    // A null group, as for a row that is not open yet, runs through an empty list, so the two
    // loops after this one clear all its icons.
    for (const UserObjeInfo& obje : group ? group->userObjeList : std::vector<UserObjeInfo>{}) {
      const bool isOwn = obje.userId == ApplicationContext::userId();
      // The references pick an icon list together with its counter, so own and partner objes fill
      // their icons independently, in list order. Objes beyond the icons the template offers are
      // skipped.
      auto& icons = isOwn ? _ownIcons : _partnerIcons;
      size_t& next = isOwn ? own : partner;
      if (next >= icons.size()) continue;
      ObjeIconItem& icon = *icons[next++];
      icon.ShowRemoveIconPanel(false);
      icon.SetAvatarIcon(0, 0);
      icon.SetObjeIconImage(obje);
      icon.ShowObjeInfo(false);
      if (isOwn) {
        icon.SetOnClickAction([openOwn, obje] { return openOwn(obje); });
      } else {
        const ObjeStatusDialogRequest status{.userObje = obje, .userObjeSkillList = SkillsOf(obje.id)};
        icon.SetOnClickAction([status] { return ObjeStatusDialogFactory::Create(status).AsUnit(); });
      }
    }
    // The counters go on from where filling stopped: with three own icons and one own obje, icon 0
    // is filled and icons 1 and 2 are cleared.
    for (; own < _ownIcons.size(); ++own) Clear(*_ownIcons[own], ApplicationContext::userId(), shareUserId);
    for (; partner < _partnerIcons.size(); ++partner) Clear(*_partnerIcons[partner], shareUserId, shareUserId);
  }

 private:
  // Replacing the tap action matters as much as emptying the picture: a row item filled before
  // would otherwise still open the obje it showed then.
  static void Clear(ObjeIconItem& icon, int64_t userId, int64_t shareUserId) {
    icon.SetEmpty();
    icon.Unset(userId, shareUserId);
    icon.SetOnClickAction([] {});
  }

  static std::vector<std::shared_ptr<ObjeIconItem>> Icons(const WidgetScript* script, std::string_view name) {
    std::vector<std::shared_ptr<ObjeIconItem>> icons;
    for (const Widget& part : script->widget().FindAll(name)) icons.push_back(part.Add<ObjeIconItem>());
    return icons;
  }

  Image _mainCategoryImage{this, "mainCategoryImage"};
  Image _subCategoryImage{this, "subCategoryImage"};
  Label _statusText{this, "statusText"};
  Label _openConditionText{this, "openConditionText"};
  Label _confirmText{this, "confirmText"};
  std::vector<std::shared_ptr<ObjeIconItem>> _ownIcons = Icons(this, "ownObjeIcon");
  std::vector<std::shared_ptr<ObjeIconItem>> _partnerIcons = Icons(this, "partnerObjeIcon");
};

// The house and the groups come from separate server calls, so after a put _userHouse can be a
// level ahead of _userObjeGroupList until RefreshGroupsObservable has run.
class LoveHouseUIScript : public GenericWindowBase<LoveHouseUIRequest, LoveHouseUIResponse> {
 public:
  static constexpr auto kTemplate = "love_house_window";

  void Init() override {
    // The highest nextLevel in the table serves both as the top level of the house and as the
    // number of rows. RefreshPanel needs it, so it is found first.
    for (const HouseLevelUpTableMB& step : GetMasterOf<HouseLevelUpTableMB>())
      _objeGroupMaxCount = std::max(_objeGroupMaxCount, step.nextLevel);
    GardenManager::ShowOffPanels(false);
    _userHouse = param().userHouse;
    _userObjeGroupList = param().userObjeGroupList;
    // Taken before the first RefreshPanel, which sets the bar's width. Read later, it could give
    // an already narrowed bar, and the ratio would be applied to that.
    _progressBarWidth = _progressBar.Size().x;
    OnTap(_closeButton, [this] { return CloseWindowObservable(); });
    OnTapOnce(_backButton, [this] { return CloseWindowObservable(); });
    OnTapOnce(_screenButton, [this] { return CloseWindowObservable(); });
    OnTap(_putButton, [this] { return PutObservable(); });
    RefreshPanel(true);
    SpotPopupController::DisplaySpotPopupObservable("LoveHouseUIScript").Subscribe().AddTo(bindings());
  }

 private:
  int HeldMaterial() const { return ItemUtil::GetPossessionNum(UserData(), PropertyType::BuildingMaterial); }

  Observable<Unit> CloseWindowObservable() {
    // Ends the spot popup subscription before the closing animation. The answer is given after the
    // animation, so whoever awaits the window goes on only once it has played.
    bindings().Clear();
    co_await CloseObservable(WindowAnimationType::GardenWindow);
    Answer();
    co_return {};
  }

  Observable<Unit> PutObservable() {
    const int unit = ConstHouse::BuildingMaterialUnit();
    if (HeldMaterial() < unit) co_return {};
    const auto answer = co_await APIConnection::HousePutBuildingMaterial(unit);
    {
      const Hold blocker = UIManager::ShowTapBlocker();
      // Over the house, or over the window while the garden has none to show.
      const SceneObject effectParent = param().parent ? SceneObject(param().parent) : SceneObject(widget());
      // Compares with the level held before the put, so _userHouse must be overwritten only after
      // this.
      if (answer.userHouse.level > _userHouse.level) {
        EffectUtil::PlayLoveHouseLevelUp(effectParent);
        co_await Delay(2);
        co_await GardenManager::ReplaceGardenHousePropertyObservable();
      } else {
        EffectUtil::PlayLoveHouseExpUp(effectParent);
      }
      _userHouse = answer.userHouse;
    }
    co_await RefreshGroupsObservable();
    co_return {};
  }

  Observable<Unit> RefreshGroupsObservable() {
    const auto groups = co_await APIConnection::HouseGetObjeGroupList();
    const Hold blocker = UIManager::ShowTapBlocker();
    _userObjeGroupList = groups.userObjeGroupList;
    RefreshPanel(false);
    co_return {};
  }

  void SetInfoPanel() {
    _costButtonPanel.SetActive(true);
    const int unit = ConstHouse::BuildingMaterialUnit();
    // These starting values draw a full bar when there is no further step: at the top level, or
    // when the table has no row for the next one.
    float maximum = 1, current = 1;
    if (_userHouse.level < _objeGroupMaxCount) {
      const HouseLevelUpTableMB* step =
          GetMasterOf<HouseLevelUpTableMB>().Find(&HouseLevelUpTableMB::nextLevel, _userHouse.level + 1);
      // total is measured on the same scale as exp, num is the length of this step alone. With
      // total 500, num 200 and exp 350, 150 remain and 200 + 350 - 500 = 50, so the bar is a
      // quarter full.
      if (step) {
        _expText.SetText(Text("[REMAINING_COUNT]", step->total - _userHouse.exp));
        maximum = static_cast<float>(step->num);
        current = static_cast<float>(step->num + _userHouse.exp - step->total);
      }
      _costText.SetText(std::to_string(unit));
      _putGrayOut.SetActive(HeldMaterial() < unit);
    } else {
      _expText.SetText("");
      _costText.SetText(" - ");
      _putGrayOut.SetActive(true);
    }
    // Keeps the width between zero and the full bar even if exp lies outside the step. A num of 0
    // gives an empty bar without dividing.
    const float ratio = maximum > 0 ? std::min(current / maximum, 1.0f) : 0;
    _progressBar.SetWidth(std::max(ratio, 0.0f) * _progressBarWidth);
    _levelText.SetText(Text("[LOVE_HOUSE_LEVEL_NUM]", _userHouse.level));
  }

  void RefreshPanel(bool enableAnimation) {
    SetInfoPanel();
    _list->Clear();
    _list->widget().Set("enableAnimation", enableAnimation);
    _list.Show(_objeGroupMaxCount, [this](ObjeGroupScrollItem& row, int index) { OnUpdateItem(index, row); });
  }

  void OnUpdateItem(int index, ObjeGroupScrollItem& row) {
    if (index < 0 || index >= _objeGroupMaxCount) return;
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
    const GardenColorType color = garden ? garden->color : GardenColorType::None;
    // Row index n belongs to house level n + 1, so index 2 looks for setLevel 3. The categories
    // allowed there also depend on the garden's colour.
    const HouseLimitedObjeCategoryMB* allowed = GetMasterOf<HouseLimitedObjeCategoryMB>().Find(
        [&](const auto& category) { return category.setLevel == index + 1 && category.gardenColor == color; });
    if (!allowed) return;
    row.SetPlaceableObjeCategory(allowed->targetObjeMainCategory, allowed->targetObjeSubCategory);
    // A row is open when there is a group for it, not by comparing levels: with two groups,
    // indexes 0 and 1 are open and index 2 shows its level condition.
    const bool isOpen = index < std::ssize(_userObjeGroupList);
    row.SetGrayOutPanel(!isOpen);
    row.ShowStatus(isOpen);
    const UserObjeGroupInfo* group = isOpen ? &_userObjeGroupList[index] : nullptr;
    if (group) {
      // Combines the nature sets of the whole group, own and partner's objes alike.
      row.SetStatus(NatureSetMI::Combine(Map(group->userObjeList, &UserObjeInfo::natureSet)).GP());
    } else {
      row.SetOpenConditionText(index);
    }
    const auto self = std::static_pointer_cast<LoveHouseUIScript>(shared_from_this());
    row.SetObjeIconItem(group, [self](UserObjeInfo obje) { return self->OpenOwnObjeObservable(std::move(obje)); });
  }

  Observable<Unit> OpenOwnObjeObservable(UserObjeInfo obje) {
    co_await PlayCloseAnimationObservable(WindowAnimationType::FooterWindowLeft);
    {
      // However the detail flow ends, the house comes back.
      const auto self = std::static_pointer_cast<LoveHouseUIScript>(shared_from_this());
      // Runs on the early return and on an exception as well as at the normal end of the block.
      // The guard's callback cannot await, so the animation and the fetch are started without
      // waiting for either.
      const Hold back([self] {
        PropertyManager::SetPropertyGroup(PropertyGroupType::BuildingMaterial);
        GardenManager::ShowOffPanels(false);
        self->PlayOpenAnimationObservable(WindowAnimationType::FooterWindowLeft).Subscribe();
        self->RefreshGroupsObservable().Subscribe();
      });
      const auto loader = GardenManager::GetBackgroundLoader();
      if (!loader) co_return {};
      std::shared_ptr<GardenObjeProperty> property = co_await loader->CreateObjeObservable(obje, SkillsOf(obje.id));
      // The obje handed in is the row's copy, and time has passed while the scene object was made,
      // so the entry in the user data replaces it where one is found.
      if (const UserObjeInfo* held = FindBy(UserData().userObjeList, &UserObjeInfo::id, obje.id))
        property->userObje = *held;
      property->userObjeSkillList = SkillsOf(obje.id);
      // Held to the end of the block. Declared after the guard, it is destroyed before it, so the
      // hold on tracking ends before the house window returns.
      Hold tracking = CameraController::DisableTracking();
      World::MainCameraObject().SetPosition(property->object().Position() + CameraController::objeFocusPosition());
      // The detail flow may swap the scene object for another. Callback and coroutine share this
      // cell, so the object destroyed afterwards is the latest one, not necessarily the one made
      // here.
      auto current = std::make_shared<std::shared_ptr<GardenObjeProperty>>(property);
      ObjeDetailUIRequest request{.property = property};
      request.animationType = WindowAnimationType::FooterWindowRight;
      request.replacePropertyAction = [current](std::shared_ptr<GardenObjeProperty> replaced) {
        *current = std::move(replaced);
      };
      const ObjeDetailUIResponse answer = co_await ObjeDetailUIFactory::Create(std::move(request));
      if (*current) (*current)->object().Destroy();
      if (const auto& farm = answer.gardenFarmProperty; farm && farm->userFarm) {
        co_await CameraController::FocusOnFarmPropertyObservable(*farm);
        SeedDialogRequest seeds{.userFarm = *farm->userFarm};
        // None is passed on as category 1. Another type keeps its number, so one with the value 3
        // becomes crop category 3.
        seeds.cropCategoryType = static_cast<CropCategoryType>(
            answer.objeCategoryType == ObjeCategoryType::None ? 1 : static_cast<int>(answer.objeCategoryType));
        co_await FarmUtil::OpenSeedDialogAndPlantSeedObservable(std::move(seeds));
      }
      // Awaited inside the block, so that the camera animation is over before the guard brings the
      // window in.
      co_await CameraController::PlayAnimationObservable(0, CameraController::houseFocusPosition(), false,
                                                         Ease::OutCubic);
    }
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Button _backButton{this, "backButton"};
  Button _screenButton{this, "screenButton"};
  Button _putButton{this, "putBuildingMaterialButton"};
  Widget _putGrayOut{this, "putBuildingMaterialButtonGrayOut"};
  Widget _costButtonPanel{this, "costButtonPanel"};
  Label _levelText{this, "levelText"};
  Label _expText{this, "expText"};
  Label _costText{this, "costText"};
  Widget _progressBar{this, "progressBar"};
  RecyclingList<ObjeGroupScrollItem> _list{this, "objeGroupList"};

  UserHouseInfo _userHouse;
  std::vector<UserObjeGroupInfo> _userObjeGroupList;
  float _progressBarWidth = 0;
  int _objeGroupMaxCount = 0;
};

Observable<LoveHouseUIResponse> LoveHouseUIFactory::Create(LoveHouseUIRequest request) {
  // The currency bar shows building material while the window is open, and the answer switches it
  // to another group. A way of closing that gave no answer would leave the bar unchanged.
  const Observable<LoveHouseUIResponse> window = ShowWindow<LoveHouseUIScript>(
      std::move(request),
      {.animationType = WindowAnimationType::GardenWindow, .propertyGroupType = PropertyGroupType::BuildingMaterial});
  return window.Do([] { PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb); });
}

}  // namespace velmora
