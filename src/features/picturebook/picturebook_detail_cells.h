// The tall cells of the picturebook's detail dialogs: what an entry is and how it is found, and for an opened entry
// also its stages with their rewards and the buttons that claim them.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/picturebook/picturebook_item.h"
#include "rules/picturebook.h"
#include "ui/cells/icon_item.h"

namespace velmora {

class ConditionInfoPanel;
struct CropMB;

// How a crop grows, picture by picture: its family's sprout and young plant, then the ripe crop for each further one.
std::vector<std::string> CropGrowthPictureAddresses(const CropMB& crop, size_t count);

// The reward of one stage, with its stamp, its count and its stretch of the progress bar.
class PicturebookScoreItem : public IconItem {
 public:
  static constexpr auto kTemplate = "picturebook_score_item";

  void SetRewardItem(const ItemMI& rewardItem);
  void ShowStamp(bool isShow) { _stampImage.SetActive(isShow); }
  void ShowGrayOut(bool isShow) { _grayOutImage.SetActive(isShow); }
  void SetCountText(std::string_view text) { _countText.SetText(text); }
  void SetQualityMark(std::string_view address) { _qualityMarkImage.SetPicture(address); }
  void ShowProgressImage() { _progressImage.SetActive(true); }

 private:
  Widget _stampImage{this, "stampImage"};
  Widget _progressImage{this, "progressImage"};
  Widget _grayOutImage{this, "grayOutImage"};
  Label _countText{this, "countText"};
  Image _qualityMarkImage{this, "qualityMarkImage"};
};

// What both detail cells show: the picture, number, name, rarity, kind, the side panels, how the entry is found and,
// for an animal, the decorations it visited most.
class PicturebookDetailScrollItem : public ScrollItem {
 public:
  static constexpr int CONDITION_PANEL_BASE_HEIGHT = 80;
  static constexpr int MATERIAL_CATEGORY_MARK_INDEX = 5;

  static IconItemType GetIconItemType(const UserPicturebookStatusInfo& userPicturebookStatus);

  void SetCondition(const UserPicturebookStatusInfo& userPicturebookStatus);
  void SetRightPanel(bool needsRarityPanel, bool needsHarvestTimePanel, bool needsWaterDurationPanel,
                     bool needsSellPricePanel);
  // Without a list no slot shows; with one, every slot does, those beyond the list empty. The action gets the
  // decoration's id.
  void SetDecorationIconItem(const std::vector<int64_t>* idList, std::function<void(int64_t)> onClickAction);

 protected:
  // The number, kind, side panels and texts of the entry; false for a category without them.
  bool SetCommon(const UserPicturebookStatusInfo& status, bool isOpened);
  void SetPicture(const UserPicturebookStatusInfo& status, OpenState openState);
  // The rarity tag of the cell's own tags for a rarity; one beyond them shows none.
  virtual void SetRarityOf(RarityType rarity) = 0;
  static void SetSprite(const Image& image, std::span<const std::string_view> sprites, int index);

  Child<PicturebookItem> _picturebookItem{this, "picturebookItem"};
  Label _plotNoText{this, "plotNoText"};
  Image _rarityImage{this, "rarityImage"};
  Image _categoryImage{this, "categoryImage"};
  Label _conditionHeadingText{this, "conditionHeadingText"};
  Widget _conditionPanel{this, "conditionPanel"};
  Widget _conditionListPanel{this, "conditionListPanel"};
  Widget _decorationPanel{this, "decorationPanel"};
  Widget _decorationIconList{this, "decorationIconList"};
  std::vector<Widget> _rightListPanelList = All<Widget>(this, "rightListPanel");
  Label _harvestTimeText{this, "harvestTimeText"};
  Label _waterDurationText{this, "waterDurationText"};
  Label _sellPriceText{this, "sellPriceText"};

 private:
  std::vector<std::shared_ptr<ConditionInfoPanel>> _conditionPanels;
  std::vector<std::shared_ptr<IconItem>> _decorationIcons;
};

class PicturebookLockedScrollItem : public PicturebookDetailScrollItem {
 public:
  static constexpr auto kTemplate = "picturebook_locked_scroll_item";

  void SetInfo(const UserPicturebookStatusInfo& userPicturebookStatus, OpenState openState,
               std::function<void(int64_t)> onClickAction);

 private:
  // The locked cell's tags start at N.
  static constexpr std::string_view kRaritySprites[] = {
      "Icon/picturebook_rarity_locked_1", "Icon/picturebook_rarity_locked_2", "Icon/picturebook_rarity_locked_3",
      "Icon/picturebook_rarity_locked_4"};

  void SetRarityOf(RarityType rarity) override {
    SetSprite(_rarityImage, kRaritySprites, static_cast<int>(rarity) - 1);
  }

  Widget _questionImage{this, "questionImage"};
  Widget _decorationExplainText{this, "decorationExplainText"};
};

class PicturebookUnlockedScrollItem : public PicturebookDetailScrollItem {
 public:
  static constexpr auto kTemplate = "picturebook_unlocked_scroll_item";

  void SetItemStatus(const UserPicturebookStatusInfo& userPicturebookStatus,
                     std::function<void(int64_t)> onClickAction = {});
  void SetOnClickQualityRewardButton(std::function<void()> callbackAction);
  void SetOnClickNumRewardButton(std::function<void()> callbackAction);
  void SetQualityRewardReceiveButtonGrayOutImage(bool isOn) { _qualityRewardReceiveButtonGrayOutImage.SetActive(isOn); }
  void SetNumRewardReceiveButtonGrayOutImage(bool isOn) { _numRewardReceiveButtonGrayOutImage.SetActive(isOn); }
  // The mark of the best quality harvested; none for a quality beyond the marks.
  void SetMaxQuality(QualityType quality);

  std::vector<IconItem*> scoreIcons(PicturebookTargetType type) const;

 private:
  void SetTotalScore(const UserPicturebookStatusInfo& status);
  void SetGrowthPanel(bool isOn, const UserPicturebookStatusInfo& status);
  void SetScoreRows(const UserPicturebookStatusInfo& status, PicturebookTargetType type);

  // The unlocked cell's tags start at None.
  static constexpr std::string_view kRaritySprites[] = {"Icon/picturebook_rarity_0", "Icon/picturebook_rarity_1",
                                                        "Icon/picturebook_rarity_2", "Icon/picturebook_rarity_3",
                                                        "Icon/picturebook_rarity_4"};

  void SetRarityOf(RarityType rarity) override { SetSprite(_rarityImage, kRaritySprites, static_cast<int>(rarity)); }

  Label _totalNumText{this, "totalNumText"};
  Label _totalNumTitleText{this, "totalNumTitleText"};
  Widget _growthPanel{this, "growthPanel"};
  std::vector<Image> _growthPatternImageList = All<Image>(this, "growthPatternImage");
  Widget _qualityBonusPanel{this, "qualityBonusPanel"};
  // One mark for each quality, C first: the best quality harvested, and the quality each quality stage asks for.
  static constexpr std::string_view kQualitySprites[] = {"Icon/picturebook_quality_0", "Icon/picturebook_quality_1",
                                                         "Icon/picturebook_quality_2", "Icon/picturebook_quality_3",
                                                         "Icon/picturebook_quality_4"};
  Image _maxQualityImage{this, "maxQualityImage"};
  Widget _numBonusPanel{this, "numBonusPanel"};
  Widget _qualityScoreList{this, "qualityScoreList"};
  Widget _numScoreList{this, "numScoreList"};
  Button _qualityRewardReceiveButton{this, "qualityRewardReceiveButton"};
  Button _numRewardReceiveButton{this, "numRewardReceiveButton"};
  Widget _qualityRewardReceiveButtonGrayOutImage{this, "qualityRewardReceiveButtonGrayOutImage"};
  Widget _numRewardReceiveButtonGrayOutImage{this, "numRewardReceiveButtonGrayOutImage"};
  std::vector<std::shared_ptr<PicturebookScoreItem>> _qualityScores;
  std::vector<std::shared_ptr<PicturebookScoreItem>> _numScores;
  // A receive button stays tappable once it has had something to receive; its gray-out then only shows that.
  bool _isQualityRewardReceiveButtonFreed = false;
  bool _isNumRewardReceiveButtonFreed = false;
  ClickBinding _qualityClick;
  ClickBinding _numClick;
};

}  // namespace velmora
