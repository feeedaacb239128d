// One event of the calendar box: the garden's heart, the title line and the days to go or gone.
#pragma once

#include "ui/cells/scroll_item.h"

namespace velmora {

class CalendarEventBoxScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "calendar_event_box_scroll_item";

  void SetIconImage(int64_t userGardenId) { iconItem().SetHeartIconImage(userGardenId, false); }
  // The line arrives once the names in it are known; a refilled row drops the line of its former event.
  void SetTitleText(Observable<std::string> title) {
    SetName("");
    _title = title.Subscribe([this](const std::string& text) { SetName(text); });
  }
  void SetCountdownText(const std::string& figure, bool isPast, bool isTheDay) {
    _countdownText.SetText(figure);
    _futureCountdownPanel.SetActive(!isPast);
    _pastCountdownPanel.SetActive(isPast);
    _daysLeftText.SetActive(!isTheDay);
  }
  void ShowBadge(bool isShow) { _badge.SetActive(isShow); }
  void ShowMosaic(bool isShow) { _titleMosaic.SetActive(isShow); }

 private:
  Subscription _title;
  Label _countdownText{this, "countdownText"};
  Widget _futureCountdownPanel{this, "futureCountdownPanel"};
  Widget _daysLeftText{this, "daysLeftText"};
  Widget _pastCountdownPanel{this, "pastCountdownPanel"};
  Widget _badge{this, "badge"};
  Widget _titleMosaic{this, "titleMosaic"};
};

}  // namespace velmora
