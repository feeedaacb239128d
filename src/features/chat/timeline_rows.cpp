/*
 * Fills the rows of the timeline window, with setters that each write one part of a row. The
 * closeness panel gets its label and bar width from BandOf, which searches the master bands.
 */
#include "features/chat/timeline_rows.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "services/util/text_util.h"

namespace velmora {

void MessageScrollItem::SetUserName(std::string name) {
  _userName = std::move(name);
  _nameText.SetText(_userName);
}

void MessageScrollItem::SetDate(DateTime date) {
  _dateText.SetText(date == QenEnv::Epoch() ? "" : TextUtil::GetLocalTimelineDate(date));
}

void MessageScrollItem::SetThumbnail(int64_t targetUserId, int64_t shareUserId) {
  _thumbnail->SetThumbnail(targetUserId, {.isShowLoadingView = true});
  _thumbnail->SetFrameImage(shareUserId);
}

void MessageScrollItem::SetRelationMarkImage(int64_t targetUserId) {
  _thumbnail->SetRelationMarkImage(targetUserId, true);
}

void MessageScrollItem::SubscribeShowBadgeFunc() {
  _badgeButton.SubscribeShowFunc(std::function<bool()>([this] { return _badgeCount > 0; }));
}

void MessageScrollItem::ActivateBadge(int count) {
  // Stored before the badge is activated, because the function given in SubscribeShowBadgeFunc
  // reads it; a count of 0 makes that function answer false.
  _badgeCount = count;
  _badgeButton.ActivateBadge();
  _badgeText.SetText(Format("{0}", count));
}

void MessageScrollItem::SetHgpPanel(bool isShow, int hgp) {
  _hgpPanel.SetActive(isShow);
  _hgpText.SetText(Format("{0:N0}", hgp));
}

void MessageScrollItem::SetClosenessPanel(bool isShow, int closeness) {
  _closenessPanel.SetActive(isShow);
  if (!isShow) return;
  const TimelineRows::ClosenessBand band = TimelineRows::BandOf(closeness);
  // The band is null only when the table is empty; the label is then blank.
  _closenessText.SetText(band.band ? band.band->name : "");
  _closenessBar.SetWidth(band.barWidth);
}

void TimelineScrollItem::SetUserName(std::string name) {
  _userName = std::move(name);
  _nameText.SetText(_userName);
}

void TimelineScrollItem::SetDate(DateTime date) { _dateText.SetText(TextUtil::GetLocalTimelineDate(date)); }

void TimelineScrollItem::SetMessage(std::string_view message) {
  // Counted in UTF-16 units, not bytes: 69 units still get size 30, while 70 get size 24.
  const bool isShort = Utf16Length(message) < TIMELINE_MESSAGE_FONT_SIZE_THRESHOLD;
  _descriptionText.SetFontSize(isShort ? MEDIUM_FONT_SIZE : SMALL_FONT_SIZE);
  _descriptionText.SetText(message);
}

void TimelineScrollItem::SetThumbnail(int64_t targetUserId, int64_t shareUserId) {
  _thumbnail->SetThumbnail(targetUserId, {.isShowLoadingView = true});
  _thumbnail->SetFrameImage(shareUserId);
}

void TimelineScrollItem::SetRelationMarkImage(int64_t targetUserId) {
  _thumbnail->SetRelationMarkImage(targetUserId, true);
}

namespace TimelineRows {

ClosenessBand BandOf(int closeness) {
  const ClosenessMB* highest = nullptr;
  for (const ClosenessMB& band : GetMasterOf<ClosenessMB>()) {
    // The first match in table order wins, so the result relies on the bands being listed from low
    // to high.
    if (band.rangeMax >= closeness) {
      const float span = static_cast<float>(band.rangeMax - band.rangeMin);
      // A closeness below the band's start counts as its start, so the bar never goes negative.
      // For a band from 100 to 200, closeness 150 gives 50 / 100 * 73 = 36.5.
      const float reached = static_cast<float>(std::max(closeness, band.rangeMin) - band.rangeMin);
      // A band whose ends are equal would divide by zero, so it shows a full bar.
      return {&band, span > 0 ? reached / span * MessageScrollItem::MAX_PROGRESS_BAR_WIDTH
                              : MessageScrollItem::MAX_PROGRESS_BAR_WIDTH};
    }
    if (!highest || band.rangeMax > highest->rangeMax) highest = &band;
  }
  // Reached when the closeness lies above every band, or when there are none.
  return {highest, MessageScrollItem::MAX_PROGRESS_BAR_WIDTH};
}

}  // namespace TimelineRows

}  // namespace velmora
