#include "features/obje/obje_detail_window.h"

#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "base/observable_ops.h"
#include "features/feature_hooks.h"
#include "features/obje/cells/obje_icon_item.h"
#include "features/obje/obje_build_up_reward_dialog.h"
#include "features/obje/obje_grade_up_reward_dialog.h"
#include "features/obje/obje_status_dialog.h"
#include "features/obje/skill_detail_dialog.h"
#include "features/shop/open_shop.h"
#include "master/constants/obje.h"
#include "master/constants/shop.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/material.h"
#include "rules/condition.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "rules/obje_growth.h"
#include "rules/obje_power.h"
#include "rules/shop.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "scene/garden_window.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/obje.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/current_player.h"
#include "services/util/item_icon.h"
#include "ui/cells/icon_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"
#include "ui/widgets/stage_parts.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

constexpr int kRankSprites = 5;
constexpr int kBuildSprites = 7;
constexpr PropertyType kDropsShown[] = {PropertyType::DropGreenS, PropertyType::DropYellowS, PropertyType::DropRedS,
                                        PropertyType::DropBlueS, PropertyType::DropLightS};

std::string SpriteOf(std::string_view family, int value, int count) {
  return value < 1 ? std::string() : Format("{0}{1}", family, std::min(value, count));
}

void ShowSprite(const Image& image, std::string_view family, int value, int count) {
  const std::string sprite = SpriteOf(family, value, count);
  image.SetActive(!sprite.empty());
  if (!sprite.empty()) image.SetPicture(sprite);
}

void ShowStars(std::span<const Image> stars, int lit) {
  for (int position = 0; position < std::ssize(stars); ++position)
    stars[position].SetPicture(position < lit ? "Icon/star" : "Icon/star_empty");
}

int Held(PropertyType property) { return ItemUtil::GetPossessionNum(UserData(), property); }

int RequiredDrops(int64_t needExp, int64_t dropExp) {
  if (dropExp >= needExp) return 1;
  return static_cast<int>((needExp + dropExp - 1) / std::max<int64_t>(dropExp, 1));
}

std::vector<ObjeLevelUpTableMB> CurveOf(const ObjeMB& obje) {
  std::vector<ObjeLevelUpTableMB> rows;
  for (const ObjeLevelUpTableMB& row : GetMasterOf<ObjeLevelUpTableMB>()) {
    if (row.type == obje.levelUpType) rows.push_back(row);
  }
  return rows;
}

PropertyGroupType PipiaGroupOf(ObjeCategoryType category) {
  switch (category) {
    case ObjeCategoryType::Farm: return PropertyGroupType::PipiaGreen;
    case ObjeCategoryType::Mine: return PropertyGroupType::PipiaYellow;
    case ObjeCategoryType::Space: return PropertyGroupType::PipiaRed;
    case ObjeCategoryType::Special: return PropertyGroupType::PipiaBlue;
    default: return PropertyGroupType::None;
  }
}

}  // namespace

class ObjeDetailUIScript : public GenericWindowBase<ObjeDetailUIRequest, ObjeDetailUIResponse> {
 public:
  static constexpr auto kTemplate = "obje_detail_window";
  static constexpr int LEVEL_UP_TOGGLE_VALUE = 0, RANK_UP_TOGGLE_VALUE = 1, GRADE_UP_TOGGLE_VALUE = 2,
                       BUILD_UP_TOGGLE_VALUE = 3;

  void Init() override {
    widget().BringToFront();
    GardenManager::ShowOffPanels(true);
    _property = param().property;
    _userObje = _property->userObje;
    _userObjeSkillList = _property->userObjeSkillList;
    _obje = &GetMasterOf<ObjeMB>().Require(_userObje.objeId);
    RefreshUserObje(_userObje);
    _userArea = AreaHolding();
    const AreaMB* area = _userArea ? GetMasterOf<AreaMB>().Get(_userArea->areaId) : nullptr;
    const bool isLove = area && area->isLove;
    GardenManager::SetGpPanelOperatingStatus(true);
    GardenManager::SetGardenPowerPanel(isLove);

    SetStatusPanel();
    SetLevelUpPanel();
    SetRankUpPanel();
    SetGradeUpPanel();
    SetBuildUpPanel();
    SetToggleChangeAction();
    SubscribeShowBadgeFunc();
    ActivateBadge();
    SetLockToggle();

    OnTapOnce(_closeButton, [this] { return LeaveObservable({.resultType = ObjeDetailDialogResultType::None}); });
    OnTapOnce(_screenButton, [this] { return LeaveObservable({.resultType = ObjeDetailDialogResultType::None}); });
    OnTapOnce(_footerDummyButton, [this] { return LeaveObservable({.resultType = ObjeDetailDialogResultType::None}); });
    OnTap(_infoButton, [this] { return OpenStatusObservable(); });
    _previousButton.SetActive(param().isActivateChangeButton);
    _nextButton.SetActive(param().isActivateChangeButton);
    if (param().isActivateChangeButton) {
      OnTapOnce(_previousButton, [this] {
        return LeaveObservable({.resultType = ObjeDetailDialogResultType::MoveToPreviousObje, .tabType = CurrentTab()});
      });
      OnTapOnce(_nextButton, [this] {
        return LeaveObservable({.resultType = ObjeDetailDialogResultType::MoveToNextObje, .tabType = CurrentTab()});
      });
    }
    for (const Toggle& tab : _toggleList) {
      if (tab.Value() == static_cast<int>(param().tabType)) tab.SetOn(true);
    }
    SpotPopupController::DisplaySpotPopupObservable("ObjeDetailUIScript").Subscribe().AddTo(bindings());
  }

  void Open() override {
    if (std::exchange(_isFirstTimeOpen, false)) return;
    RefreshLevelUpPanel();
    RefreshRankUpPanel();
    RefreshStatusPanel();
    RefreshGradeUpPanel();
    ActivateBadge();
  }

  // After a failed request, or a change made on the partner's device.
  void RefreshAll() {
    const UserObjeInfo* held = FindBy(UserData().userObjeList, &UserObjeInfo::id, _userObje.id);
    if (!held) return;
    RefreshUserObje(*held);
    RefreshStatusPanel();
    RefreshLevelUpPanel();
    RefreshRankUpPanel();
    RefreshGradeUpPanel();
    RefreshBuildUpPanel();
    ActivateBadge();
  }

 private:
  ObjeDetailTabType CurrentTab() const { return static_cast<ObjeDetailTabType>(std::max(_currentToggleValue, 0)); }

  ApiErrorAction RefreshAllOnError() {
    const auto self = std::static_pointer_cast<ObjeDetailUIScript>(shared_from_this());
    return [self] { self->RefreshAll(); };
  }

  std::optional<UserAreaInfo> AreaHolding() const {
    for (const UserAreaInfo& area : UserData().userAreaList) {
      if (AreaUtil::GetPlacedUserObjeId(UserData(), area.id, _property->GetSlotNumber()) == _userObje.id) return area;
    }
    return std::nullopt;
  }

  void RefreshUserObje(const UserObjeInfo& userObje) {
    _userObje = userObje;
    _userObjeSkillList = Filter<UserObjeSkillInfo>(
        UserData().userObjeSkillList, [&](const UserObjeSkillInfo& skill) { return skill.userObjeId == _userObje.id; });
    _dropProperty = PropertyTypeExtends::Drop(_obje->category, DropSizeType::S);
  }

  // Status.

  void SetStatusPanel() {
    _nameText.SetText(_obje->name());
    ShowSprite(_categoryImage, "Icon/obje_category_", static_cast<int>(_obje->category), 5);
    RefreshStatusPanel();
  }

  void RefreshStatusPanel() {
    _levelText.SetText(Format("{0:#,0}", _userObje.level));
    ShowSprite(_rankImage, "Icon/obje_rank_", _userObje.rank, kRankSprites);
    ShowSprite(_buildImage, "Icon/obje_build_", _userObje.build, kBuildSprites);
    _totalText.SetText(Format("{0:#,0}", ObjeUtil::CalculateTotalPower(_userObje.natureSet, _userObjeSkillList)));
    _bigText.SetText(Format("{0:#,0}", _userObje.natureSet.big));
    _freshText.SetText(Format("{0:#,0}", _userObje.natureSet.fresh));
    _harvestText.SetText(Format("{0:#,0}", _userObje.natureSet.harvest));
    _luckText.SetText(Format("{0:#,0}", _userObje.natureSet.luck));
    ShowStars(_statusGradeImageList, _userObje.grade);
  }

  // Tabs, badges, lock.

  void SetToggleChangeAction() {
    for (const Toggle& tab : _toggleList) {
      tab.OnValue()
          .Where([](bool isOn) { return isOn; })
          .Subscribe([this, value = tab.Value()](bool) {
            if (value == _currentToggleValue) return;
            _currentToggleValue = value;
            SetPropertyGroup();
            for (int index = 0; index < std::ssize(_panelList); ++index) _panelList[index].SetActive(index == value);
          })
          .AddTo(bindings());
    }
  }

  void SetPropertyGroup() const {
    switch (_currentToggleValue) {
      case BUILD_UP_TOGGLE_VALUE: return PropertyManager::SetPropertyGroup(PipiaGroupOf(_obje->category));
      case GRADE_UP_TOGGLE_VALUE: return PropertyManager::SetPropertyGroup(PropertyGroupType::RainbowCoin);
      default: return PropertyManager::SetPropertyGroup(PropertyGroupType::Coin);
    }
  }

  // The predicates live in the script's own parts, so they hold it by a plain pointer.
  void SubscribeShowBadgeFunc() {
    const std::function<bool()> predicates[] = {
        [this] { return ObjeUtil::CanLevelUp(UserData(), _userObje); },
        [this] { return ObjeUtil::CanRankUp(UserData(), _userObje); },
        [this] {
          return ObjeUtil::CanGradeUp(UserData(), _userObje) || ObjeUtil::ExistsReceivableGradeUpRewardItem(_userObje);
        },
        [this] {
          return ObjeUtil::CanBuildUp(UserData(), _userObje) || ObjeUtil::ExistsReceivableBuildUpRewardItem(_userObje);
        }};
    for (int index = 0; index < std::ssize(_toggleList) && index < 4; ++index)
      _toggleList[index].SubscribeShowFunc(predicates[index]);
    _gradeUpRewardButton.SubscribeShowFunc(
        std::function<bool()>([this] { return ObjeUtil::ExistsReceivableGradeUpRewardItem(_userObje); }));
    _buildUpRewardButton.SubscribeShowFunc(
        std::function<bool()>([this] { return ObjeUtil::ExistsReceivableBuildUpRewardItem(_userObje); }));
  }

  void ActivateBadge() const {
    _gradeUpRewardButton.ActivateBadge();
    _buildUpRewardButton.ActivateBadge();
    for (const ToggleWithValueAndBadge& tab : _toggleList) tab.ActivateBadge();
  }

  void SetLockToggle() {
    _lockToggle.SetActive(_obje->genre == ObjeGenreType::Original);
    _lockToggle.SetOn(_userObje.isLocked);
    OnToggle(_lockToggle, [this](bool isOn) { return OnLockChangedObservable(isOn); });
  }

  Observable<Unit> OnLockChangedObservable(bool isOn) {
    _lockImage.SetPicture(isOn ? "Icon/lock" : "Icon/unlock");
    if (isOn == _userObje.isLocked) co_return {};
    const auto response = co_await APIConnection::ObjeUpdateLockStatus({_userObje.id}, isOn);
    const UserObjeInfo* held =
        response.userData ? FindBy(response.userData->userObjeList, &UserObjeInfo::id, _userObje.id) : nullptr;
    if (held) {
      RefreshUserObje(*held);
    } else if (const UserObjeInfo* known = FindBy(UserData().userObjeList, &UserObjeInfo::id, _userObje.id)) {
      RefreshUserObje(*known);
    }
    co_return {};
  }

  Observable<Unit> OpenStatusObservable() {
    const auto self = std::static_pointer_cast<ObjeDetailUIScript>(shared_from_this());
    const auto onReward = [self](UserObjeInfo userObje) {
      self->RefreshUserObje(userObje);
      self->ActivateBadge();
    };
    co_await ObjeStatusDialogFactory::Create({.userObje = _userObje,
                                              .userObjeSkillList = _userObjeSkillList,
                                              .onClickGradeUpReward = onReward,
                                              .onClickBuildUpReward = onReward});
    co_return {};
  }

  // Leaving.

  Observable<Unit> LeaveObservable(ObjeDetailUIResponse response) {
    if (response.resultType != ObjeDetailDialogResultType::MoveToFarm) {
      _property->userObje = _userObje;
      _property->userObjeSkillList = _userObjeSkillList;
    }
    GardenManager::SetGpPanelOperatingStatus(false);
    bindings().Clear();
    co_await CloseObservable(WindowAnimationType::FooterWindowRight);
    Answer(response);
    co_return {};
  }

  // Level.

  void SetLevelUpPanel() {
    ShowSprite(_levelCategoryImage, "Icon/obje_category_", static_cast<int>(_obje->category), 5);
    SetDropList();
    RefreshLevelUpPanel();
    _userLevelLimitText = Text("[REACHED_USER_LEVEL_LIMIT_TEXT]", ConstObje::MaxLevelObjeBuild(1));
    _buildLevelLimitText = Text("[REACHED_BUILD_LEVEL_LIMIT_TEXT]");
    _cautionText.SetText(Text("[OBJE_LEVEL_UP_CAUTION_TEXT]", ConstObje::MaxLevelObjeBuild(1)));
    OnTap(_levelUpButton, [this] { return OnClickLevelUpObservable(false); });
    OnTap(_levelUpAllButton, [this] { return OnClickLevelUpObservable(true); });
  }

  void SetDropList() {
    _dropPanel.DestroyChildren();
    _dropItemList.clear();
    const DropColorType color = PropertyTypeExtends::DropColor(_dropProperty);
    for (const PropertyType drop : kDropsShown) {
      const auto item = UIManager::CreateContent<MediumLongIconItem>(_dropPanel);
      item->widget().Set("size", 150);
      item->SetIconImage(ItemType::Property, static_cast<int64_t>(drop));
      item->SetNum(Held(drop));
      const bool isGreyed = PropertyTypeExtends::DropColor(drop) != color;
      if (!isGreyed) _levelUpCostImage.SetPicture(item->GetIconImageSprite());
      const bool isLight = PropertyTypeExtends::DropColor(drop) == DropColorType::Light;
      const int64_t gardenId = isLight ? ApplicationContext::currentUserGardenId() : ApplicationContext::userGardenId();
      const UserFarmInfo* farm = FindIf(UserData().userFarmList, [&](const UserFarmInfo& plot) {
        return plot.userGardenId == gardenId && plot.currentState == UserFarmCurrentStateType::None;
      });
      item->ShowGrayOutPanel(isGreyed);
      item->ShowPlusImage(!isGreyed && farm);
      if (farm) {
        item->SetOnClickAction([this, farm = *farm, drop] { return OnClickDropObservable(farm, drop); });
      }
      _dropItemList.push_back({drop, item});
    }
  }

  Observable<Unit> OnClickDropObservable(UserFarmInfo farm, PropertyType drop) {
    const auto field = GardenManager::GetGardenFarmProperty(farm);
    if (field && field->userFarm && !field->IsIn(UserFarmCurrentStateType::None)) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"),
                                                              Text("[DROP_LIGHT_GET_INFORMATION_MESSAGE]"));
      co_return {};
    }
    GardenManager::SetGpPanelOperatingStatus(false);
    bindings().Clear();
    co_await CloseObservable(WindowAnimationType::FooterWindowRight);
    Answer({.gardenFarmProperty = field,
            .objeCategoryType = PropertyTypeExtends::ObjeCategory(drop),
            .resultType = ObjeDetailDialogResultType::MoveToFarm});
    co_return {};
  }

  void RefreshLevelUpPanel() {
    for (const auto& [drop, item] : _dropItemList) {
      if (drop == _dropProperty) item->SetNum(Held(drop));
    }
    const bool isEnough = ObjeUtil::IsDropEnough(UserData(), _userObje);
    _levelUpGrayOut.SetActive(!isEnough);
    _levelUpAllGrayOut.SetActive(!isEnough);
    const std::vector<ObjeLevelUpTableMB> curve = OrderBy(CurveOf(*_obje), &ObjeLevelUpTableMB::nextLevel);
    const ObjeLevelUpTableMB* next =
        FindIf(curve, [&](const ObjeLevelUpTableMB& row) { return row.nextLevel > _userObje.level; });
    _levelUpCostText.SetText(next ? std::to_string(RequiredDrops(next->total - _userObje.exp, ConstObje::DropExpS()))
                                  : std::string(" - "));
    SetLevelStatus();
  }

  void SetLevelStatus() const {
    _nextLevelText.SetText(Text("[LEVEL_AND_MAX_LEVEL_NUM]", std::to_string(_userObje.level),
                                ConstObje::MaxLevelObjeBuild(_userObje.build)));
  }

  Observable<Unit> OnClickLevelUpObservable(bool isAll) {
    if (ObjeUtil::CanLevelUp(UserData(), _userObje)) {
      const std::vector<ItemMI> items = GetDropForLevelUp(isAll);
      if (isAll) {
        CommonReceiveDialogRequest confirm;
        confirm.type = CommonDialogInfo::DialogType::Confirm;
        confirm.title = Text("[CONFIRM]");
        confirm.content = Text("[OBJE_LEVEL_UP_CONFIRM_CONTENT]");
        for (const ItemMI& item : items) confirm.userItemList.push_back(ItemUtil::CreateUserItemInfo(item));
        if (!(co_await CommonReceiveDialogFactory::Create(std::move(confirm))).IsYes()) co_return {};
      }
      co_return co_await ObjeLevelUpObservable(items);
    }
    if (ObjeUtil::IsReachedUserLevelLimit(UserData(), _userObje)) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), _userLevelLimitText);
    } else if (ObjeUtil::IsReachedBuildLevelLimit(_userObje)) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), _buildLevelLimitText);
    }
    co_return {};
  }

  std::vector<ItemMI> GetDropForLevelUp(bool isAll) const {
    const int64_t dropExp = ConstObje::DropExpS();
    const std::vector<ObjeLevelUpTableMB> curve = CurveOf(*_obje);
    const int held = Held(_dropProperty);
    const ObjeLevelUpTableMB* target = nullptr;
    if (!isAll) {
      target = FindIf(curve, [&](const ObjeLevelUpTableMB& row) { return row.nextLevel > _userObje.level; });
    } else {
      const int userLevel = UserData().userDetail ? UserData().userDetail->level : 1;
      const int cap =
          userLevel < ConstObje::MaxLevelObjeBuild(1) ? userLevel : ConstObje::MaxLevelObjeBuild(_userObje.build);
      const int64_t reach = static_cast<int64_t>(held) * dropExp;
      for (const ObjeLevelUpTableMB& row : curve) {
        if (row.nextLevel <= cap && row.total <= reach + _userObje.exp) target = &row;
      }
    }
    if (!target) return {};
    const int count = std::min(RequiredDrops(target->total - _userObje.exp, dropExp), held);
    if (count <= 0) return {};
    return {ItemMI{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(_dropProperty), .num = count}};
  }

  Observable<Unit> ObjeLevelUpObservable(std::vector<ItemMI> items) {
    const auto response = co_await APIConnection::ObjeLevelUp(_userObje.id, items, _userObje.exp, RefreshAllOnError());
    if (response.level > 0) EffectUtil::PlayLevelUpEffect(_property->object().Parent());
    RefreshUserObje(response.userObje);
    RefreshLevelUpPanel();
    RefreshStatusPanel();
    SetLevelStatus();
    ActivateBadge();
    co_return {};
  }

  // Rank.

  void SetRankUpPanel() {
    OnTap(_rankUpButton, [this] { return RankUpObservable(); });
    RefreshRankUpPanel();
  }

  Observable<Unit> RankUpObservable() {
    EffectUtil::PlayRankUpEffect(_property->object().Parent());
    const auto response = co_await APIConnection::ObjeRankUp(_userObje.id, _userObje.rank, RefreshAllOnError());
    RefreshUserObje(response.userObje);
    RefreshStatusPanel();
    RefreshRankUpPanel();
    ActivateBadge();
    co_return {};
  }

  void RefreshRankUpPanel() {
    const ObjeRankUpItemMB* row = ObjeUtil::FindRankUp(_userObje);
    _materialPanel.DestroyChildren();
    if (row) {
      for (const ObjeRankUpItemMaterialMI& material : row->materialList) {
        const auto icon = UIManager::CreateContent<MediumLongIconItem>(_materialPanel);
        icon->widget().Set("size", 170);
        icon->SetIconImage(ItemType::Material, material.materialId);
        const int held = ItemUtil::GetPossessionNum(UserData(), ItemType::Material, material.materialId);
        icon->ShowGrayOutPanel(held < material.num);
        icon->SetNum(held);
        icon->SetRequireNum(material.num);
        const MaterialMB* master = GetMasterOf<MaterialMB>().Get(material.materialId);
        icon->SetRarity(master ? master->rarity : RarityType::None);
        icon->ShowPlusImage(true);
        icon->SetOnClickAction([id = material.materialId] { return FeatureHooks().obtainMaterial(id); });
      }
    }
    _rankMaxText.SetActive(_userObje.rank == ConstObje::MaxRank());
    _rankUpCostText.SetText(row ? std::to_string(row->cost) : std::string(" - "));
    _rankUpGrayOut.SetActive(!ObjeUtil::CanRankUp(UserData(), _userObje));
    ShowSprite(_currentRankImage, "Icon/obje_rank_", _userObje.rank, kRankSprites);
    const bool hasNext = _userObje.rank < kRankSprites && _userObje.rank < ConstObje::MaxRank();
    _nextRankImage.SetActive(hasNext);
    _rankArrowPanel.SetActive(hasNext);
    if (hasNext) ShowSprite(_nextRankImage, "Icon/obje_rank_", _userObje.rank + 1, kRankSprites);
  }

  // Grade.

  void SetGradeUpPanel() {
    _gradeUpRewardButton.SetActive(!_obje->gradeUpRewardItemList.empty());
    OnTap(_gradeUpRewardButton, [this] { return GradeUpRewardObservable(); });
    OnTap(_gradeUpButton, [this] { return GradeUpObservable(); });
    RefreshGradeUpPanel();
  }

  Observable<Unit> GradeUpRewardObservable() {
    const auto answer =
        co_await ObjeGradeUpRewardDialogFactory::Create({.userObje = _userObje, .isShowReceiveButton = true});
    RefreshUserObje(answer.userObje);
    ActivateBadge();
    co_return {};
  }

  Observable<Unit> GradeUpObservable() {
    const auto self = std::static_pointer_cast<ObjeDetailUIScript>(shared_from_this());
    const Observable<Unit> request = APIConnection::ObjeGradeUp(_userObje.id, _userObje.grade, RefreshAllOnError())
                                         .Select([self](const ObjeGradeUpApiResponse& response) {
                                           self->RefreshUserObje(response.userObje);
                                           return Unit{};
                                         });
    co_await WhenAll(request,
                     EffectUtil::PlayGradeUpEffectObservable(_property->object().Parent(), _userObje.grade + 1));
    RefreshStatusPanel();
    RefreshGradeUpPanel();
    ActivateBadge();
    co_return {};
  }

  void RefreshGradeUpPanel() {
    const ObjeGradeUpTableMB* row = ObjeUtil::FindGradeUp(_userObje);
    ShowStars(_currentGradeStarList, _userObje.grade);
    ShowStars(_nextGradeStarList, _userObje.grade + 1);
    _rainbowPanel.DestroyChildren();
    if (row) {
      const auto icon = UIManager::CreateContent<MediumLongIconItem>(_rainbowPanel);
      icon->widget().Set("size", 170);
      icon->SetIconImage(ItemType::Property, static_cast<int64_t>(PropertyType::Rainbow));
      const int held = Held(PropertyType::Rainbow);
      icon->SetNum(held);
      icon->SetRequireNum(row->num);
      icon->ShowGrayOutPanel(held < row->num);
    }
    const bool isMax = _userObje.grade >= ConstObje::MaxGrade();
    _gradeMaxText.SetActive(isMax);
    _gradeUpCostText.SetText(row && !isMax ? std::to_string(row->cost) : std::string("-"));
    _gradeArrowPanel.SetActive(!isMax);
    _gradeRightPanel.SetActive(!isMax);
    _gradeUpGrayOut.SetActive(!ObjeUtil::CanGradeUp(UserData(), _userObje));
  }

  // Build.

  void SetBuildUpPanel() {
    _buildUpRewardButton.SetActive(!_obje->buildUpRewardItemList.empty());
    OnTap(_buildUpRewardButton, [this] { return BuildUpRewardObservable(); });
    OnTap(_buildUpButton, [this] {
      return ObjeUtil::CanBuildUp(UserData(), _userObje) ? ExecuteBuildObservable() : OnCannotBuildObservable();
    });
    OnTap(_skillDetailButton, [this] { return SkillDetailObservable(); });
    RefreshBuildUpPanel();
  }

  Observable<Unit> BuildUpRewardObservable() {
    const auto answer =
        co_await ObjeBuildUpRewardDialogFactory::Create({.userObje = _userObje, .isShowReceiveButton = true});
    RefreshUserObje(answer.userObje);
    ActivateBadge();
    co_return {};
  }

  Observable<Unit> SkillDetailObservable() {
    if (_obje->skillList.empty()) co_return {};
    const ObjeSkillMI& skill = _obje->skillList.front();
    SkillDetailDialogRequest request{.objeSkillMI = skill, .level = ConstObje::MinSkillLevel()};
    if (const UserObjeSkillInfo* held = FindBy(_userObjeSkillList, &UserObjeSkillInfo::skillId, skill.skillId)) {
      request.userObjeSkill = *held;
      request.level = held->level;
    }
    co_await SkillDetailDialogFactory::Create(std::move(request));
    co_return {};
  }

  void RefreshBuildUpPanel() {
    const ObjeBuildUpTableMB* row = ObjeUtil::FindBuildUp(_userObje);
    if (!_obje->skillList.empty()) {
      const ObjeSkillMI& skill = _obje->skillList.front();
      const UserObjeSkillInfo* held = FindBy(_userObjeSkillList, &UserObjeSkillInfo::skillId, skill.skillId);
      const SkillMB* master = GetMasterOf<SkillMB>().Get(skill.skillId);
      _skillNameText.SetText(Format("{0}(Lv.{1})", master ? master->name() : std::string(),
                                    held ? held->level : ConstObje::MinSkillLevel()));
      _skillDetailGrayOut.SetActive(false);
    } else {
      _skillNameText.SetText("-");
      _skillDetailGrayOut.SetActive(true);
    }
    _currentBuildCard->SetObjeIconImage(_userObje);
    // The status panel above has the figures.
    _currentBuildCard->ShowObjeInfo(false);
    UserObjeInfo next = _userObje;
    next.build = std::min(_userObje.build + 1, ConstObje::MaxBuild());
    _nextBuildCard->SetObjeIconImage(next);
    _nextBuildCard->ShowObjeInfo(false);
    if (!row) {
      _buildArrowPanel.SetActive(false);
      _nextBuildCard->widget().SetActive(false);
      _buildCostIcon.SetActive(false);
      _buildCostText.SetText("-");
      _buildUpGrayOut.SetActive(true);
      return;
    }
    _buildArrowPanel.SetActive(true);
    _nextBuildCard->widget().SetActive(true);
    int held = 0;
    if (row->itemType == ItemType::Obje) {
      const UserObjeInfo* record =
          row->itemId < 1 ? &_userObje : FindBy(UserData().userObjeList, &UserObjeInfo::objeId, row->itemId);
      held = record ? record->num - 1 : 0;
      if (record) _buildCostIcon.SetPicture(Format("IconImage/Obje/{0}/Icon/first", record->objeId));
    } else {
      held = ItemUtil::GetPossessionNum(UserData(), ItemType::Property, row->itemId);
      _buildCostIcon.SetPicture(ItemUtil::GetIconImagePath(row->itemType, row->itemId));
    }
    _buildCostIcon.SetActive(true);
    _buildCostText.SetText(row->num < 1 ? std::string("-") : Format("{0}/{1}", held, row->num));
  }

  Observable<Unit> ExecuteBuildObservable() {
    // However the request ends, the toasts and the garden's rebuilds come back.
    const Hold toasts = ToastManager::HoldToasts();
    const Hold reloads = GardenManager::HoldReloads();
    const auto response = co_await APIConnection::ObjeBuildUp(_userObje.id, _userObje.build, RefreshAllOnError());
    RefreshUserObje(response.userObje);
    co_await PlayBuildUpAnimationObservable();
    RefreshLevelUpPanel();
    RefreshStatusPanel();
    RefreshBuildUpPanel();
    ActivateBadge();
    co_return {};
  }

  Observable<Unit> PlayBuildUpAnimationObservable() {
    const Vec3 position = _property->object().Position();
    const Vec3 first = position + CameraController::objeGradeUpFirstFocusPosition();
    const Vec3 second = position + CameraController::objeGradeUpSecondFocusPosition();
    const Vec3 home = position + CameraController::objeFocusPosition();
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);
    _windowPanel.SetActive(false);
    GardenManager::ShowOffPanels(false);
    const auto self = std::static_pointer_cast<ObjeDetailUIScript>(shared_from_this());
    const auto belt = UIManager::CreateContent<PlayAnimationBlackBelt>();
    const Hold shown([self, belt] {
      belt->widget().Destroy();
      self->SetPropertyGroup();
      self->_windowPanel.SetActive(true);
      GardenManager::ShowOffPanels(true);
    });
    belt->ShowBlackBeltObservable(true).Subscribe().AddTo(bindings());
    co_await CameraController::PlayAnimationObservable(1.5f, first, false, Ease::InOutQuad);
    EffectUtil::PlayBuildUpEffect(_property->object().Parent());
    co_await CameraController::PlayAnimationObservable(1.5f, second, false, Ease::InOutQuad);
    co_await Delay(1.5);
    // One that stands on no site is rebuilt on the temporary base, which drops the object shown before.
    if (const auto replaced = co_await GardenManager::ReplaceGardenObjePropertyObservable(
            *_property, _userObje, _userObjeSkillList, _userArea)) {
      _property = replaced;
      if (param().replacePropertyAction) param().replacePropertyAction(replaced);
    }
    co_await Delay(1);
    co_await CameraController::PlayAnimationObservable(2, first, false, Ease::OutExpo);
    co_await Delay(2);
    co_await WhenAll(belt->ShowBlackBeltObservable(false),
                     CameraController::PlayAnimationObservable(1.5f, home, false, Ease::InOutQuad));
    co_return {};
  }

  Observable<Unit> OnCannotBuildObservable() {
    const ObjeBuildUpTableMB* row = ObjeUtil::FindBuildUp(_userObje);
    if (!row) co_return {};
    if (row->itemType == ItemType::Obje) {
      if (!TaskUtil::IsCompletedAnywhere(UserData().userTaskList, ConstGacha::ObjeGachaOpenTaskId())) {
        co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), Text("[BUILD_FAILURE_REASON_2]"));
        co_return {};
      }
      const bool isVip =
          ConditionUtil::ValidateUserCondition(CurrentPlayer(), ConstGacha::ActiveVipGachaTabConditionId()) &&
          _obje->category == ObjeCategoryType::Light;
      if ((co_await CommonDialogFactory::CreateConfirm(Text("[BUILD_FAILURE_REASON_1]"))).IsYes())
        GardenManager::ActivateFooterTab(FooterTabType::Gacha, isVip ? 2 : 1, 0);
      co_return {};
    }
    if (!ShopUtil::IsOpened(UserData())) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), Text("[BUILD_FAILURE_REASON_4]"));
      co_return {};
    }
    if (!(co_await CommonDialogFactory::CreateConfirm(Text("[BUILD_FAILURE_REASON_3]"))).IsYes()) co_return {};
    co_await ShopUtil::OpenShopDialogObservable(static_cast<PropertyType>(row->itemId), ShopTabType::Expensive);
    RefreshBuildUpPanel();
    ActivateBadge();
    co_return {};
  }

  // Parts of the template.
  Button _closeButton{this, "closeButton"};
  Button _screenButton{this, "screenButton"};
  Button _footerDummyButton{this, "footerDummyButton"};
  Button _infoButton{this, "infoButton"};
  Button _previousButton{this, "previousButton"};
  Button _nextButton{this, "nextButton"};
  Widget _windowPanel{this, "windowPanel"};
  Toggle _lockToggle{this, "lockToggle"};
  Image _lockImage{this, "lockImage"};
  std::vector<ToggleWithValueAndBadge> _toggleList = All<ToggleWithValueAndBadge>(this, "objeDetailTab");
  std::vector<Widget> _panelList = All<Widget>(this, "tabPanel");
  Label _nameText{this, "nameText"};
  Label _levelText{this, "levelText"};
  Label _totalText{this, "totalText"};
  Label _bigText{this, "bigText"};
  Label _freshText{this, "freshText"};
  Label _harvestText{this, "harvestText"};
  Label _luckText{this, "luckText"};
  Image _categoryImage{this, "categoryImage"};
  Image _rankImage{this, "rankImage"};
  Image _buildImage{this, "buildImage"};
  std::vector<Image> _statusGradeImageList = All<Image>(this, "statusGradeStar");
  Widget _dropPanel{this, "dropPanel"};
  Button _levelUpButton{this, "levelUpButton"};
  Widget _levelUpGrayOut{this, "levelUpButtonGrayOut"};
  Button _levelUpAllButton{this, "levelUpAllButton"};
  Widget _levelUpAllGrayOut{this, "levelUpAllButtonGrayOut"};
  Image _levelUpCostImage{this, "levelUpCostImage"};
  Label _levelUpCostText{this, "levelUpCostText"};
  Image _levelCategoryImage{this, "levelCategoryImage"};
  Label _nextLevelText{this, "nextLevelText"};
  Label _cautionText{this, "cautionText"};
  Widget _materialPanel{this, "materialPanel"};
  Label _rankUpCostText{this, "rankUpCostText"};
  Button _rankUpButton{this, "rankUpButton"};
  Widget _rankUpGrayOut{this, "rankUpButtonGrayOut"};
  Widget _rankMaxText{this, "rankMaxText"};
  Image _currentRankImage{this, "currentRankImage"};
  Image _nextRankImage{this, "nextRankImage"};
  Widget _rankArrowPanel{this, "rankArrowPanel"};
  std::vector<Image> _currentGradeStarList = All<Image>(this, "currentGradeStar");
  std::vector<Image> _nextGradeStarList = All<Image>(this, "nextGradeStar");
  Widget _gradeArrowPanel{this, "gradeArrowPanel"};
  Widget _gradeRightPanel{this, "gradeRightPanel"};
  Widget _gradeMaxText{this, "gradeMaxText"};
  Widget _rainbowPanel{this, "rainbowPanel"};
  Label _gradeUpCostText{this, "gradeUpCostText"};
  Button _gradeUpButton{this, "gradeUpButton"};
  Widget _gradeUpGrayOut{this, "gradeUpButtonGrayOut"};
  ButtonWithBadge _gradeUpRewardButton{this, "gradeUpRewardButton"};
  Child<ObjeIconItem> _currentBuildCard{this, "currentBuildCard"};
  Child<ObjeIconItem> _nextBuildCard{this, "nextBuildCard"};
  Widget _buildArrowPanel{this, "buildArrowPanel"};
  Image _buildCostIcon{this, "buildCostIcon"};
  Label _buildCostText{this, "buildCostText"};
  Button _skillDetailButton{this, "skillDetailButton"};
  Label _skillNameText{this, "skillNameText"};
  Widget _skillDetailGrayOut{this, "skillDetailGrayOut"};
  Button _buildUpButton{this, "buildUpButton"};
  Widget _buildUpGrayOut{this, "buildUpButtonGrayOut"};
  ButtonWithBadge _buildUpRewardButton{this, "buildUpRewardButton"};

  // State.
  std::shared_ptr<GardenObjeProperty> _property;
  const ObjeMB* _obje = nullptr;
  UserObjeInfo _userObje;
  std::vector<UserObjeSkillInfo> _userObjeSkillList;
  std::optional<UserAreaInfo> _userArea;
  PropertyType _dropProperty{};
  std::vector<std::pair<PropertyType, std::shared_ptr<MediumLongIconItem>>> _dropItemList;
  std::string _userLevelLimitText;
  std::string _buildLevelLimitText;
  int _currentToggleValue = -1;
  bool _isFirstTimeOpen = true;
};

Observable<ObjeDetailUIResponse> ObjeDetailUIFactory::Create(ObjeDetailUIRequest request) {
  const Observable<ObjeDetailUIResponse> window =
      ShowWindow<ObjeDetailUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::Coin});
  return window.Do([] { PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb); });
}

bool ObjeDetailUIFactory::RefreshAllIfCurrent() {
  const auto window = std::dynamic_pointer_cast<ObjeDetailUIScript>(UIManager::CurrentWindow());
  if (!window) return false;
  window->RefreshAll();
  return true;
}

}  // namespace velmora
