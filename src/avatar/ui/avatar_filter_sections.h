// The sections of the avatar filter dialog that are built from what the player owns: brands, and kinds of equipment.
#pragma once

#include <vector>

#include "master/enums/avatar.h"
#include "ui/cells/filter_scroll_item.h"

namespace velmora {

// One brand's toggle and picture. The brand id lives only in the toggle's "value", which is how a
// tick is later turned back into an id.
class BrandScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "brand_scroll_item";

  const Toggle& toggle() const { return _toggle; }
  // Narrows the id to int, the type in which the filter reads its values.
  void SetBrandId(int64_t brandId) { _toggle.Set("value", static_cast<int>(brandId)); }
  // False when the brand has no picture.
  bool SetBrandImage(int64_t brandId);
  void ShowScrollItem(bool isShow) { widget().SetActive(isShow); }

 private:
  Toggle _toggle{this, "brandToggle"};
  Image _brandImage{this, "brandImage"};
};

// A line of brand items, always filled up to kInlineNum so that unused places exist but are
// hidden.
class BrandScrollItemLinePanel : public UIScript {
 public:
  static constexpr auto kTemplate = "brand_scroll_item_line_panel";
  // Also the divisor with which BrandFilterScrollItem splits its list; a longer list passed to
  // SetBrandInfoList would be cut off after this many.
  static constexpr int kInlineNum = 3;

  void SetBrandInfoList(const std::vector<int64_t>& brandIdList);
  std::vector<Toggle> GetBrandScrollItemToggleList() const;

 private:
  std::vector<std::shared_ptr<BrandScrollItem>> _brandScrollItemList;
};

// The brand section. Call SetBrandScrollItem once and then SetBrandIdFilter, because ticks can
// only be set on toggles that exist.
class BrandFilterScrollItem : public FilterScrollItem {
 public:
  static constexpr auto kTemplate = "brand_filter_scroll_item";
  // The section's height is one header plus kLineHeight for each line.
  static constexpr int kLineHeight = 132, kHeaderHeight = 114, kWidth = 888;

  // Leaves out the unbranded.
  void SetBrandScrollItem(std::vector<int64_t> brandIdList);
  void SetBrandIdFilter(const std::vector<int64_t>& filteredBrandIdList);
  // Widens the int values of the ticked toggles back to brand ids.
  std::vector<int64_t> GetFilteredBrandIdList() const;

 private:
  Widget _unitListPanel{this, "unitListPanel"};
  Widget _noBrandText{this, "noBrandText"};
};

// One kind's toggle and icon. The toggle's value is the number of the enum entry.
class AvatarPartsTypeScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "avatar_parts_type_scroll_item";

  const Toggle& toggle() const { return _toggle; }
  void SetAvatarPartsType(AvatarEquipmentType type);
  void ShowScrollItem(bool isShow) { widget().SetActive(isShow); }

 private:
  Toggle _toggle{this, "typeToggle"};
  Image _typeImage{this, "typeImage"};
};

// The counterpart of BrandScrollItemLinePanel for kinds, with five places to a line; places beyond
// the list are hidden.
class AvatarPartsTypeScrollItemLinePanel : public UIScript {
 public:
  static constexpr auto kTemplate = "avatar_parts_type_scroll_item_line_panel";
  static constexpr int kInlineNum = 5;

  void SetAvatarPartsTypeInfoList(const std::vector<AvatarEquipmentType>& typeList);
  std::vector<Toggle> GetAvatarPartsTypeScrollItemToggleList() const;

 private:
  std::vector<std::shared_ptr<AvatarPartsTypeScrollItem>> _items;
};

// The section of kinds, in two groups that have separate panels and sizes but one common list of
// toggles. SetAvatarPartsScrollItem has to run before a filter is set.
class AvatarPartsFilterScrollItem : public FilterScrollItem {
 public:
  static constexpr auto kTemplate = "avatar_parts_filter_scroll_item";
  // kGroupHeaderHeight counts once per group and kBaseHeight once for the section; kNoneTextHeight
  // stands in for the lines of an empty group.
  static constexpr int kLineHeight = 96, kGroupHeaderHeight = 56, kNoneTextHeight = 108, kBaseHeight = 114,
                       kWidth = 888;

  // Offers the kinds of which some equipment may be given away, fashion and face apart.
  void SetAvatarPartsScrollItem();
  static int GetScrollItemLineNum(const std::vector<AvatarEquipmentType>& typeList);

 private:
  void RefreshAvatarPartsTypeTogglePanel(const std::vector<AvatarEquipmentType>& typeList, const Widget& parent);
  void ResizeScrollItemFrame(int fashionPartsTypeLineNum, int facePartsTypeLineNum);

  // The two toggle panels are the parents of the lines; the two rects below them are the frames
  // that ResizeScrollItemFrame sizes.
  Widget _fashionPartsTypeTogglePanel{this, "fashionPartsTypeTogglePanel"};
  Widget _facePartsTypeTogglePanel{this, "facePartsTypeTogglePanel"};
  Widget _fashionPartsTypePanelRect{this, "fashionPartsTypePanelRect"};
  Widget _facePartsTypePanelRect{this, "facePartsTypePanelRect"};
  Widget _noFashionPartsText{this, "noFashionPartsText"};
  Widget _noFacePartsText{this, "noFacePartsText"};
};

}  // namespace velmora
