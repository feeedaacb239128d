/*
 * Builds the cells of the picturebook's detail view for crops, materials and animals. SetCommon
 * fills what locked and unlocked cells share from the master row of the entry's category, and its
 * false result tells the caller to stop. The locked cell then blanks the description, while the
 * unlocked one adds totals, growth pictures and reward stages. Rows made at run time are kept in
 * vectors beside their parent widgets, and both are emptied before a rebuild so that a cell can be
 * filled again for another entry.
 */
#include "features/picturebook/picturebook_detail_cells.h"

#include <algorithm>

#include "base/format.h"
#include "features/matching/condition_info_panel.h"
#include "master/constants/system.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"
#include "master/tables/picturebook.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/crop_category.h"
#include "services/util/text_util.h"

namespace velmora {
namespace {

// How far a pattern's row stands in from the sides of its section, as the cell's other rows do.
constexpr double kConditionRowInset = 28;

using enum PicturebookCategoryType;

// The entry's stages of one kind, easiest first.
std::vector<const PicturebookMB*> StagesOf(const UserPicturebookStatusInfo& status, PicturebookTargetType type) {
  auto rows = GetMasterOf<PicturebookMB>().FindAll([&](const PicturebookMB& row) {
    return row.category == status.category && row.targetId == status.targetId && row.type == type;
  });
  // The order matters beyond looks: SetScoreRows uses a quality stage's position in this list as
  // the quality it asks for. Stages with an equal count keep their table order.
  std::ranges::stable_sort(rows, {}, &PicturebookMB::numToClear);
  return rows;
}

bool IsReceived(int64_t picturebookId) {
  for (const UserPicturebookInfo& row : ApplicationContext::UserData().userPicturebookList) {
    if (row.picturebookId == picturebookId) return true;
  }
  return false;
}

std::string NumberText(PicturebookCategoryType category, int64_t targetId, int number) {
  // An entry that has no stage in the picturebook table gets an empty number, even though its
  // master row carries one.
  const bool hasStage = GetMasterOf<PicturebookMB>().Find(
      [&](const PicturebookMB& row) { return row.category == category && row.targetId == targetId; });
  return hasStage ? Text("[NO.]", number) : "";
}

std::string CropPrice(const QualitySetMI& prices) {
  // The range runs from the price at quality c to the price at ss, and only the upper end is
  // wrapped in the coin text.
  return Text("[FROM_TO]", ToString(prices.c), Text("[COIN]", prices.ss));
}

}  // namespace

void PicturebookScoreItem::SetRewardItem(const ItemMI& rewardItem) {
  SetIconImage(rewardItem.itemType, rewardItem.itemId);
  // The bare number, with no "x" before it.
  SetNumText(ToString(rewardItem.num));
}

IconItemType PicturebookDetailScrollItem::GetIconItemType(const UserPicturebookStatusInfo& status) {
  switch (status.category) {
    case Crop: return IconItemType::Crop;
    case Material: return IconItemType::Material;
    case Animal: return IconItemType::Animal;
    // Other categories get the zero icon type.
    default: return IconItemType{};
  }
}

void PicturebookDetailScrollItem::SetCondition(const UserPicturebookStatusInfo& status) {
  // The widgets and the vector are cleared together; otherwise the heights summed below would
  // include panels of the previous entry.
  _conditionListPanel.DestroyChildren();
  _conditionPanels.clear();
  int number = 0;
  const auto add = [&] {
    auto panel = UIManager::CreateContent<ConditionInfoPanel>(_conditionListPanel);
    panel->widget().Set("inset", kConditionRowInset);
    _conditionPanels.push_back(panel);
    return panel;
  };
  if (status.category == Crop) {
    for (const SeedConditionToEvolutionMB* row :
         GetMasterOf<SeedConditionToEvolutionMB>().FindAll([&](const SeedConditionToEvolutionMB& evolution) {
           // The tutorial's seed is left out, so its way of getting the crop is not listed.
           return evolution.cropId == status.targetId && evolution.seedId != ConstTutorial::SeedId();
         })) {
      const SeedMB* seed = GetMasterOf<SeedMB>().Get(row->seedId);
      // The number goes up only when a panel is added. If the second of three rows has no seed,
      // the other two are numbered 1 and 2.
      if (seed) add()->SetConditionToEvolution(*seed, *row, ++number);
    }
  } else if (status.category == Material) {
    for (const MineMB* mine :
         GetMasterOf<MineMB>().FindAll([&](const MineMB& row) { return row.materialId == status.targetId; })) {
      const ObjeMB* obje = GetMasterOf<ObjeMB>().Get(mine->objeConditionToGenerate.ObjeId);
      // Unlike a missing seed above, a missing object still gets its numbered panel, only with an
      // empty name.
      add()->SetGenerateToCondition(obje ? std::string(obje->name()) : std::string(), *mine, ++number);
    }
  }
  float height = 0;
  // The heights are added up by hand: panels of 120 and 80 make the list 200 high, and the outer
  // panel 200 plus the base height. With no panels the outer one keeps just the base height.
  for (const auto& panel : _conditionPanels) height += panel->rectTransform().Size().y;
  _conditionListPanel.Set("panelHeight", static_cast<double>(height));
  _conditionPanel.Set("panelHeight", static_cast<double>(height + CONDITION_PANEL_BASE_HEIGHT));
  _conditionPanel.Set("panelWidth", static_cast<double>(_conditionListPanel.Size().x));
}

void PicturebookDetailScrollItem::SetRightPanel(bool needsRarityPanel, bool needsHarvestTimePanel,
                                                bool needsWaterDurationPanel, bool needsSellPricePanel) {
  // The order of these flags has to match the order of the panels in the list. The loop stops at
  // the shorter of the two.
  const bool shows[] = {needsRarityPanel, needsHarvestTimePanel, needsWaterDurationPanel, needsSellPricePanel};
  for (size_t i = 0; i < _rightListPanelList.size() && i < std::size(shows); ++i) {
    _rightListPanelList[i].SetActive(shows[i]);
  }
}

void PicturebookDetailScrollItem::SetDecorationIconItem(const std::vector<int64_t>& idList,
                                                        std::function<void(int64_t)> onClickAction) {
  _decorationIconList.DestroyChildren();
  _decorationIcons.clear();
  // No ids means no slots at all, rather than five empty ones.
  if (idList.empty()) return;
  constexpr int kIconCount = 5;
  for (int i = 0; i < kIconCount; ++i) {
    auto icon = UIManager::CreateContent<SmallIconItem>(_decorationIconList);
    // There are five slots whatever the number of ids: two ids give two icons and three empty
    // slots, and of seven ids the last two are not shown.
    if (i < std::ssize(idList)) {
      const int64_t decorationId = idList[i];
      icon->SetIconImage(IconItemType::Decoration, decorationId);
      // The handler keeps its own copies of the action and the id, since both the list and the
      // loop variable are gone by the time of a tap. Without an action the icon gets no handler.
      if (onClickAction) icon->SetOnClickAction([onClickAction, decorationId] { onClickAction(decorationId); });
    } else {
      icon->SetEmpty();
    }
    _decorationIcons.push_back(icon);
  }
}

// Fills the parts shared by both kinds of cell and returns false for an unknown category or a
// missing master row. The two panels have already been switched by then, but name, rarity and
// conditions are untouched. An entry that is not opened shows question marks for its name and no
// description, while its number, rarity and prices are filled in either way.
bool PicturebookDetailScrollItem::SetCommon(const UserPicturebookStatusInfo& status, bool isOpened) {
  _conditionPanel.SetActive(status.category != Animal);
  _decorationPanel.SetActive(status.category == Animal);
  RarityType rarity{};
  switch (status.category) {
    case Animal: {
      const AnimalMB* animal = GetMasterOf<AnimalMB>().Get(status.targetId);
      if (!animal) return false;
      _plotNoText.SetText(NumberText(Animal, status.targetId, animal->number));
      _categoryImage.SetPicture("Icon/heart");
      SetRightPanel(true, false, false, false);
      SetName(isOpened ? std::string(animal->name()) : Text("[???]"));
      SetDescription(isOpened ? std::string(animal->description()) : "");
      rarity = animal->rarity;
      break;
    }
    case Material: {
      const MaterialMB* material = GetMasterOf<MaterialMB>().Get(status.targetId);
      if (!material) return false;
      _plotNoText.SetText(NumberText(Material, status.targetId, material->number));
      _conditionHeadingText.SetText(Text("[POP_CONDITION]"));
      _sellPriceText.SetText(Text("[COIN]", material->salePrice));
      _categoryImage.SetPicture("Icon/diamond");
      SetRightPanel(true, false, false, true);
      SetName(isOpened ? std::string(material->name()) : Text("[???]"));
      SetDescription(isOpened ? std::string(material->description()) : "");
      rarity = material->rarity;
      break;
    }
    case Crop: {
      const CropMB* crop = GetMasterOf<CropMB>().Get(status.targetId);
      if (!crop) return false;
      _plotNoText.SetText(NumberText(Crop, status.targetId, crop->number));
      _conditionHeadingText.SetText(Text("[HARVEST_CONDITION]"));
      _harvestTimeText.SetText(ItemUtil::GetDurationText(crop->harvestDuration, false));
      _waterDurationText.SetText(ItemUtil::GetWaterDurationText(crop->waterDuration));
      _sellPriceText.SetText(CropPrice(crop->priceQualitySet));
      _categoryImage.SetPicture(CropCategoryIcon(crop->category));
      // A crop is the one category that uses all four panels; a material shows rarity and price,
      // an animal rarity alone.
      SetRightPanel(true, true, true, true);
      SetName(isOpened ? std::string(crop->name()) : Text("[???]"));
      SetDescription(isOpened ? std::string(crop->description()) : "");
      rarity = crop->rarity;
      break;
    }
    default: return false;
  }
  SetRarityOf(rarity);
  // An animal's condition panel was hidden above, so its rows need no rebuilding.
  if (status.category != Animal) SetCondition(status);
  return true;
}

void PicturebookDetailScrollItem::SetSprite(const Image& image, std::span<const std::string_view> sprites, int index) {
  // An index outside the sprites clears the picture instead of reading past the end.
  image.SetPicture(index >= 0 && index < std::ssize(sprites) ? sprites[index] : std::string_view());
}

void PicturebookDetailScrollItem::SetPicture(const UserPicturebookStatusInfo& status, OpenState openState) {
  IconItemWithBadge& icon = _picturebookItem->iconItemWithBadge();
  icon.HideBadge();
  icon.SetIconImage(GetIconItemType(status), status.targetId);
  // A locked entry is a black shape and a half-locked one is gray, and the overlay below covers
  // both. Only an opened entry shows its true colors.
  icon.SetIconColor(openState == OpenState::Locked       ? IconImageColor::Black
                    : openState == OpenState::HalfLocked ? IconImageColor::Gray
                                                         : IconImageColor::White);
  _picturebookItem->SetGrayOutImage(openState != OpenState::Opened);
  _picturebookItem->SetCompletedStatus(
      PicturebookUtil::GetReceivedPicturebookCount(ApplicationContext::UserData(), status.category, status.targetId));
  _picturebookItem->ShowReceiveBonusButton(false);
}

void PicturebookLockedScrollItem::SetInfo(const UserPicturebookStatusInfo& status, OpenState openState,
                                          std::function<void(int64_t)> onClickAction) {
  _questionImage.SetActive(openState == OpenState::Locked);
  // Half-locked entries pass true here, which gives them their real name and also their
  // description. That is why the description is blanked afterwards and not before.
  if (!SetCommon(status, openState != OpenState::Locked)) return;
  // An entry seen but not yet had is named, and told of only once it is had.
  SetDescription("");
  SetPicture(status, openState);
  if (status.category == Animal) {
    // Only animals have decorations to show, so the action is not used for the other categories.
    SetDecorationIconItem(status.topRankingTargetIdList, std::move(onClickAction));
    _decorationExplainText.SetActive(openState != OpenState::Locked);
  } else {
    _decorationExplainText.SetActive(false);
  }
}

std::vector<std::string> CropGrowthPictureAddresses(const CropMB& crop, size_t count) {
  std::vector<std::string> addresses;
  for (size_t index = 0; index < count; ++index) {
    if (index == 0) {
      addresses.push_back(Format("Image/Crop/{0}/First/first", crop.cropFamily));
    } else if (index == 1) {
      addresses.push_back(Format("Image/Crop/{0}/Second/second", crop.cropFamily));
    } else {
      // The first two pictures are shared by the crop's family, and from the third on they belong
      // to the crop itself. A count of 4 gives First, Second and then the same Final address
      // twice.
      addresses.push_back(Format("Image/Crop/{0}/Final/{1}/final", crop.cropFamily, crop.id));
    }
  }
  return addresses;
}

void PicturebookUnlockedScrollItem::SetItemStatus(const UserPicturebookStatusInfo& status,
                                                  std::function<void(int64_t)> onClickAction) {
  _totalNumText.SetText(ToString(status.num));
  // Hidden first, so that growth pictures of an earlier entry do not stay if SetCommon fails. The
  // panel is turned on again below for crops.
  SetGrowthPanel(false, status);
  _qualityBonusPanel.SetActive(status.category == Crop);
  _numBonusPanel.SetActive(status.category != Crop);
  if (!SetCommon(status, true)) return;
  SetPicture(status, OpenState::Opened);
  SetMaxQuality(status.category == Crop ? status.quality : QualityType::None);
  _totalNumTitleText.SetText(Text(status.category == Animal     ? "[DISCOVERY_TIMES]"
                                  : status.category == Material ? "[EARN_NUM]"
                                                                : "[CROP_NUM]"));
  SetTotalScore(status);
  SetGrowthPanel(status.category == Crop, status);
  if (status.category == Animal) SetDecorationIconItem(status.topRankingTargetIdList, std::move(onClickAction));
}

void PicturebookUnlockedScrollItem::SetMaxQuality(QualityType quality) {
  SetSprite(_maxQualityImage, kQualitySprites, static_cast<int>(quality));
}

void PicturebookUnlockedScrollItem::SetGrowthPanel(bool isOn, const UserPicturebookStatusInfo& status) {
  const CropMB* crop = isOn ? GetMasterOf<CropMB>().Get(status.targetId) : nullptr;
  // The panel also stays hidden when the crop has no master row, since there would be no family to
  // build the addresses from.
  _growthPanel.SetActive(crop != nullptr);
  if (!crop) return;
  // One address is made for each image in the cell, so the second loop cannot run past the image
  // list.
  const auto addresses = CropGrowthPictureAddresses(*crop, _growthPatternImageList.size());
  for (size_t index = 0; index < addresses.size(); ++index) _growthPatternImageList[index].SetPicture(addresses[index]);
}

void PicturebookUnlockedScrollItem::SetTotalScore(const UserPicturebookStatusInfo& status) {
  // Crops are rewarded for their best quality, materials and animals for how many the player has
  // had.
  SetScoreRows(status, status.category == Crop ? PicturebookTargetType::Quality : PicturebookTargetType::Num);
}

// A stage is reached once the best quality or the count gets to it; a reached stage shows its stamp once claimed and
// frees the claim button while it is not.
void PicturebookUnlockedScrollItem::SetScoreRows(const UserPicturebookStatusInfo& status, PicturebookTargetType type) {
  const bool isQuality = type == PicturebookTargetType::Quality;
  const Widget& list = isQuality ? _qualityScoreList : _numScoreList;
  auto& scores = isQuality ? _qualityScores : _numScores;
  // Old rows leave the widget and the vector together, so scoreIcons returns only rows that are on
  // show.
  list.DestroyChildren();
  scores.clear();
  bool hasUnreceived = false;
  const int quality = status.quality == QualityType::None ? INT32_MAX : static_cast<int>(status.quality);
  int index = 0;
  for (const PicturebookMB* stage : StagesOf(status, type)) {
    auto score = UIManager::CreateContent<PicturebookScoreItem>(list);
    // Only the first reward of a stage is shown, and a stage without rewards keeps the cell's own
    // icon.
    if (!stage->rewardItemList.empty()) score->SetRewardItem(stage->rewardItemList.front());
    if (isQuality) {
      // The mark follows the stage's position. Stages beyond the last sprite get no mark.
      score->SetQualityMark(index < std::ssize(kQualitySprites) ? kQualitySprites[index] : std::string_view());
    } else {
      score->SetCountText(ToString(stage->numToClear));
    }
    // Quality compares with the row's position, count with the stage's own number. With a count of
    // 30, stages at 10 and 30 are reached and one at 50 is not.
    const bool isReached = isQuality ? quality >= index : status.num >= stage->numToClear;
    score->ShowGrayOut(!isReached);
    if (isReached) score->ShowProgressImage();
    score->ShowStamp(isReached && IsReceived(stage->id));
    // One reached and unclaimed stage is enough to light the button for the whole group.
    hasUnreceived |= isReached && !IsReceived(stage->id);
    scores.push_back(score);
    ++index;
  }
  bool& isFreed = isQuality ? _isQualityRewardReceiveButtonFreed : _isNumRewardReceiveButtonFreed;
  // The flag is only ever set here, not cleared. After everything has been claimed the gray image
  // comes back, but its clickable setting stays true.
  isFreed |= hasUnreceived;
  const Widget& grayOut = isQuality ? _qualityRewardReceiveButtonGrayOutImage : _numRewardReceiveButtonGrayOutImage;
  grayOut.SetActive(!hasUnreceived);
  grayOut.Set("clickable", isFreed);
}

void PicturebookUnlockedScrollItem::SetOnClickQualityRewardButton(std::function<void()> callbackAction) {
  // An empty function may be passed in: calling one would throw, so the handler tests it first and
  // the tap then does nothing.
  _qualityClick.Bind(_qualityRewardReceiveButton, [callbackAction] {
    if (callbackAction) callbackAction();
  });
}

void PicturebookUnlockedScrollItem::SetOnClickNumRewardButton(std::function<void()> callbackAction) {
  _numClick.Bind(_numRewardReceiveButton, [callbackAction] {
    if (callbackAction) callbackAction();
  });
}

// The pointers are borrowed from the rows this cell holds and follow the order of the stages. They
// should not be kept across the next SetScoreRows, which clears those rows. Before the first fill
// the result is empty.
std::vector<IconItem*> PicturebookUnlockedScrollItem::scoreIcons(PicturebookTargetType type) const {
  std::vector<IconItem*> icons;
  for (const auto& score : type == PicturebookTargetType::Quality ? _qualityScores : _numScores) {
    icons.push_back(score.get());
  }
  return icons;
}

}  // namespace velmora
