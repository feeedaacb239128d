/*
 * Fills a quest row one part at a time, each setter touching its own widgets, so a row that is
 * reused needs every part set again. Progress becomes a text and a bar width, the button type
 * picks a text and a tone from a table, and rewards become newly made icons that the row holds on
 * to.
 */
#include "ui/cells/quest_scroll_item.h"

#include <algorithm>

#include "base/strings.h"
#include "server/context/locale/text.h"

namespace velmora {
namespace {

// The rows of the table below stand in the order of the ButtonType values, which SetButtonUI uses
// as the index. A new type needs its row at the same position.
struct ButtonLook {
  const char* key;
  const char* tone;
};

// Receiving is the blue button; every way to make progress is the orange one.
constexpr ButtonLook kButtonLooks[] = {
    {"[REWARD_RECEIVE]", "water"},
    {"[PLANT]", "gold"},
    {"[STRENGTHEN]", "gold"},
    {"[DO_COLLABORATION_2]", "gold"},
};

}  // namespace

void QuestScrollItem::SetProgressBarAndText(float maxValue, float nowValue) {
  if (_progressText) _progressText.SetText(Format("{0} / {1}", nowValue, maxValue));
  // Progress of 3 out of 10 gives 0.3, a bar 67.5 wide; 12 out of 10 is capped at the full 225. No
  // progress gives an empty bar even when the goal is 0, and the test of the goal avoids a
  // division by zero.
  const float ratio = nowValue > 0 ? std::min(maxValue > 0 ? nowValue / maxValue : 1.0f, 1.0f) : 0.0f;
  _progressBarRT.SetWidth(ratio * PROGRESS_BAR_MAX_WIDTH);
}

void QuestScrollItem::SetReceivable(bool isReceivable) {
  ShowCompletedStamp(isReceivable);
  ShowGrayOutImage(!isReceivable);
}

void QuestScrollItem::ShowProgressBar(bool isShow) {
  if (_progressBarParent) _progressBarParent.SetActive(isShow);
  if (_progressText) _progressText.SetActive(isShow);
}

void QuestScrollItem::SetButtonUI(ButtonType type) {
  const ButtonLook& look = kButtonLooks[static_cast<int>(type)];
  _button.SetText(Text(look.key));
  _button.Set("tone", look.tone);
  _buttonGrayOutImage.Set("tone", look.tone);
}

void QuestScrollItem::SetQuestName(std::string_view name) {
  // A name of 46 UTF-16 units still gets size 30; from 47 on it gets 24.
  _itemName.SetFontSize(Utf16Length(name) < QUEST_MESSAGE_FONT_SIZE_THRESHOLD ? MEDIUM_QUEST_FONT_SIZE
                                                                              : SMALL_QUEST_FONT_SIZE);
  SetName(name);
}

void QuestScrollItem::SetRewardItemList(const std::vector<ItemMI>& rewardItemList) {
  // The widgets and the pointers to their scripts go together, so that the list holds only icons
  // of the current rewards.
  _iconItemPanel.DestroyChildren();
  _rewardIcons.clear();
  for (const ItemMI& item : rewardItemList) {
    const auto icon = UIManager::CreateContent<SmallIconItem>(_iconItemPanel);
    icon->SetItem(item);
    _rewardIcons.push_back(icon);
  }
}

std::vector<IconItem*> QuestScrollItem::rewardIconList() const {
  std::vector<IconItem*> icons;
  for (const auto& icon : _rewardIcons) {
    // Leaves out icons whose widget is gone. The row owns the icons, so the plain pointers should
    // not be kept past the next SetRewardItemList.
    if (icon->widget()) icons.push_back(icon.get());
  }
  return icons;
}

}  // namespace velmora
