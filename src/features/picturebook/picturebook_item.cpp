/*
 * Pushes one entry's state into its widgets and template values, with each setter covering its own
 * part, so the caller combines them to draw a full entry.
 */
#include "features/picturebook/picturebook_item.h"

#include "master/master_record.h"
#include "master/tables/picturebook.h"

namespace velmora {

void PicturebookItem::SetGrayOutImage(bool isOn) {
  _grayFrameImage.SetActive(isOn);
  _iconImageGrayOutImage.SetActive(isOn);
}

void PicturebookItem::SetCompletedStatus(int count) {
  widget().Set("completedCount", count);
  // Counts 0 to 5 have a sprite; a count of -1 or 6 passes an empty name instead of reading
  // outside the array.
  _completedStatusImage.SetPicture(count >= 0 && count < std::ssize(kCompletedSprites) ? kCompletedSprites[count]
                                                                                       : std::string_view());
  // Undoes the marks of ShowUnpublishedText, except the hidden button, which needs
  // ShowReceiveBonusButton(true).
  widget().Set("isUnpublished", false);
  _unPublishedText.SetActive(false);
}

void PicturebookItem::ShowUnpublishedText() {
  widget().Set("isUnpublished", true);
  _receiveBonusButton.SetActive(false);
  _unPublishedText.SetActive(true);
}

void PicturebookItem::SetBonusImage(const UserPicturebookStatusInfo* status) {
  if (!status) return;
  const auto rows = GetMasterOf<PicturebookMB>().FindAll(
      [&](const PicturebookMB& row) { return row.category == status->category && row.targetId == status->targetId; });
  if (rows.empty()) return;
  widget().Set("stageCount", static_cast<int>(rows.size()));
  // All matching rows are measured by the first row's type.
  const int value =
      rows.front()->type == PicturebookTargetType::Quality ? static_cast<int>(status->quality) : status->num;
  int index = -1;
  for (int i = 0; i < std::ssize(rows); ++i) {
    // The last row in table order that is met wins: thresholds 1, 5, 10 with value 7 give index 1.
    if (rows[i]->numToClear <= value) index = i;
  }
  if (index >= 0) widget().Set("bonusIndex", index);
}

void PicturebookItem::ShowReceiveBonusButton(bool isShow) { _receiveBonusButton.SetActive(isShow); }

void PicturebookItem::SetOnClickReceiveBonusButtonAction(std::function<void()> callbackAction) {
  _onClickReceiveBonus = std::move(callbackAction);
  // Drops the earlier tap binding before making a new one, so repeated calls don't stack handlers.
  _receiveBonusBinding.Dispose();
  _receiveBonusBinding = OnTap(_receiveBonusButton, [this] {
    if (_onClickReceiveBonus) _onClickReceiveBonus();
  });
}

}  // namespace velmora
