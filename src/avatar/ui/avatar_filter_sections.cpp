/*
 * Builds the brand and kind sections of the filter as lines of toggles. Each section splits its
 * list into lines of fixed width, makes a panel per line and adds the toggles of that panel to
 * `_filterToggleList`, which both sections share with their base class. From then on the inherited
 * SetFilter and GetFilterList work on the ticks, with a brand id or a kind's number as the
 * toggle's value. The toggles must therefore be built before a filter is set. Frame sizes are
 * computed from the number of lines.
 */
#include "avatar/ui/avatar_filter_sections.h"

#include "avatar/ui/avatar_equipment_cells.h"
#include "avatar/ui/avatar_equipment_list.h"
#include "base/lists.h"
#include "master/master_record.h"
#include "platform/graphics/pictures.h"
#include "rules/avatar.h"

namespace velmora {
namespace {

// The kinds that the section may offer, in the order shown.
std::vector<AvatarEquipmentType> OfferableTypes() {
  std::vector<AvatarEquipmentType> types;
  // Counts through the enum's numbers, from 1 up to and including Beard. A kind numbered 0 or
  // above Beard is not offered.
  for (int value = 1; value <= static_cast<int>(AvatarEquipmentType::Beard); ++value) {
    types.push_back(static_cast<AvatarEquipmentType>(value));
  }
  return types;
}

}  // namespace

bool BrandScrollItem::SetBrandImage(int64_t brandId) {
  const std::string address = AvatarBrandIconAddress(brandId);
  // Leaves the image untouched when there is no picture; the line panel then hides the whole item.
  if (!Pictures::Exists(address)) return false;
  _brandImage.SetPicture(address);
  return true;
}

// Makes kInlineNum items whatever the length of the list and hides those left over: for two brands
// the third item is made but hidden. GetBrandScrollItemToggleList returns the toggles of hidden
// items as well.
void BrandScrollItemLinePanel::SetBrandInfoList(const std::vector<int64_t>& brandIdList) {
  for (int index = 0; index < kInlineNum; ++index) {
    const auto item = UIManager::CreateContent<BrandScrollItem>(widget());
    const bool isUsed = index < std::ssize(brandIdList);
    if (isUsed) item->SetBrandId(brandIdList[index]);
    // The order of the condition matters: `isUsed` keeps the index from running past the end of a
    // short list.
    item->ShowScrollItem(isUsed && item->SetBrandImage(brandIdList[index]));
    _brandScrollItemList.push_back(item);
  }
}

std::vector<Toggle> BrandScrollItemLinePanel::GetBrandScrollItemToggleList() const {
  std::vector<Toggle> toggles;
  for (const auto& item : _brandScrollItemList) toggles.push_back(item->toggle());
  return toggles;
}

// Takes the list by value because it erases from it. Each call adds lines and toggles to those
// already there, so it expects a freshly made section.
void BrandFilterScrollItem::SetBrandScrollItem(std::vector<int64_t> brandIdList) {
  std::erase(brandIdList, AvatarEquipmentList::kNoBrandId);
  _noBrandText.SetActive(brandIdList.empty());
  // With no brands there are no toggles, and the frame keeps the size it had.
  if (brandIdList.empty()) return;
  // Division rounded up: 7 brands at 3 to a line give (7 + 2) / 3 = 3 lines, and 6 give 8 / 3 = 2.
  const int lines = static_cast<int>((brandIdList.size() + BrandScrollItemLinePanel::kInlineNum - 1) /
                                     BrandScrollItemLinePanel::kInlineNum);
  // For 3 lines the height is 3 * 132 + 114 = 510.
  widget().SetSize({kWidth, static_cast<float>(lines * kLineHeight + kHeaderHeight)});
  for (int line = 0; line < lines; ++line) {
    const auto first = brandIdList.begin() + line * BrandScrollItemLinePanel::kInlineNum;
    // The last line may be short, so it stops at the end of the list: of 7 brands, the third line
    // gets only the one at index 6.
    const auto last = line + 1 == lines ? brandIdList.end() : first + BrandScrollItemLinePanel::kInlineNum;
    const auto panel = UIManager::CreateContent<BrandScrollItemLinePanel>(_unitListPanel);
    panel->SetBrandInfoList({first, last});
    for (const Toggle& toggle : panel->GetBrandScrollItemToggleList()) _filterToggleList.push_back(toggle);
  }
}

// Toggle values are int, so the ids are narrowed here as they are in SetBrandId. A brand id has to
// fit in an int to be matched and to come back unchanged from GetFilteredBrandIdList.
void BrandFilterScrollItem::SetBrandIdFilter(const std::vector<int64_t>& filteredBrandIdList) {
  SetFilter({filteredBrandIdList.begin(), filteredBrandIdList.end()});
}

std::vector<int64_t> BrandFilterScrollItem::GetFilteredBrandIdList() const {
  const std::vector<int> values = GetFilterList();
  return {values.begin(), values.end()};
}

void AvatarPartsTypeScrollItem::SetAvatarPartsType(AvatarEquipmentType type) {
  _toggle.Set("value", static_cast<int>(type));
  _typeImage.SetPicture(AvatarEquipmentTypeIconAddress(type));
}

void AvatarPartsTypeScrollItemLinePanel::SetAvatarPartsTypeInfoList(const std::vector<AvatarEquipmentType>& typeList) {
  for (int index = 0; index < kInlineNum; ++index) {
    const auto item = UIManager::CreateContent<AvatarPartsTypeScrollItem>(widget());
    if (index < std::ssize(typeList)) item->SetAvatarPartsType(typeList[index]);
    item->ShowScrollItem(index < std::ssize(typeList));
    _items.push_back(item);
  }
}

std::vector<Toggle> AvatarPartsTypeScrollItemLinePanel::GetAvatarPartsTypeScrollItemToggleList() const {
  std::vector<Toggle> toggles;
  for (const auto& item : _items) toggles.push_back(item->toggle());
  return toggles;
}

// Rounds up like the brand lines: 6 kinds at 5 to a line give (6 + 4) / 5 = 2, and an empty list
// gives 0.
int AvatarPartsFilterScrollItem::GetScrollItemLineNum(const std::vector<AvatarEquipmentType>& typeList) {
  const int inline_ = AvatarPartsTypeScrollItemLinePanel::kInlineNum;
  return static_cast<int>((typeList.size() + inline_ - 1) / inline_);
}

void AvatarPartsFilterScrollItem::SetAvatarPartsScrollItem() {
  std::vector<AvatarEquipmentType> fashion, face;
  for (const AvatarEquipmentType type : OfferableTypes()) {
    // One master row of the kind that may be given away is enough. What the player owns plays no
    // part in this.
    const bool isOffered = GetMasterOf<AvatarEquipmentMB>().Find(
        [type](const AvatarEquipmentMB& row) { return row.type == type && row.isPermittedPresent; });
    if (isOffered) (AvatarUtil::IsFashionTabType(type) ? fashion : face).push_back(type);
  }
  _noFashionPartsText.SetActive(fashion.empty() && face.empty());
  _noFacePartsText.SetActive(fashion.empty() && face.empty());
  RefreshAvatarPartsTypeTogglePanel(fashion, _fashionPartsTypeTogglePanel);
  RefreshAvatarPartsTypeTogglePanel(face, _facePartsTypeTogglePanel);
  ResizeScrollItemFrame(GetScrollItemLineNum(fashion), GetScrollItemLineNum(face));
}

// Called once for each group, but both calls add to the same toggle list, so fashion and face
// kinds are read and set as a single filter.
void AvatarPartsFilterScrollItem::RefreshAvatarPartsTypeTogglePanel(const std::vector<AvatarEquipmentType>& typeList,
                                                                    const Widget& parent) {
  const int inline_ = AvatarPartsTypeScrollItemLinePanel::kInlineNum;
  for (int line = 0; line < GetScrollItemLineNum(typeList); ++line) {
    const auto first = typeList.begin() + line * inline_;
    const auto last = std::min(first + inline_, typeList.end());
    const auto panel = UIManager::CreateContent<AvatarPartsTypeScrollItemLinePanel>(parent);
    panel->SetAvatarPartsTypeInfoList({first, last});
    for (const Toggle& toggle : panel->GetAvatarPartsTypeScrollItemToggleList()) _filterToggleList.push_back(toggle);
  }
}

void AvatarPartsFilterScrollItem::ResizeScrollItemFrame(int fashionPartsTypeLineNum, int facePartsTypeLineNum) {
  // A group without lines still gets room for a text in their place: 2 lines take 2 * 96 + 56 =
  // 248, while none take 56 + 108 = 164.
  const auto height = [](int lines) {
    return static_cast<float>(lines > 0 ? lines * kLineHeight + kGroupHeaderHeight
                                        : kGroupHeaderHeight + kNoneTextHeight);
  };
  _fashionPartsTypePanelRect.SetSize({kWidth, height(fashionPartsTypeLineNum)});
  _facePartsTypePanelRect.SetSize({kWidth, height(facePartsTypeLineNum)});
  // The whole section is both groups plus its own base: with 2 fashion lines and no face line, 248
  // + 114 + 164 = 526.
  widget().SetSize({kWidth, height(fashionPartsTypeLineNum) + kBaseHeight + height(facePartsTypeLineNum)});
}

}  // namespace velmora
