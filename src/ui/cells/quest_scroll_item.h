// One row of a quest list: its name, progress, rewards, completed stamp, hint button and one action button. The quest
// dialogs fill it, and other lists with progress and rewards to receive use it as it is.
#pragma once

#include <vector>

#include <memory>
#include "master/item.h"
#include "ui/cells/scroll_item.h"

namespace velmora {

class QuestScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "quest_scroll_item";

  static constexpr float PROGRESS_BAR_MAX_WIDTH = 225.0f;
  static constexpr int QUEST_MESSAGE_FONT_SIZE_THRESHOLD = 47;
  static constexpr int SMALL_QUEST_FONT_SIZE = 24;
  static constexpr int MEDIUM_QUEST_FONT_SIZE = 30;

  enum class ButtonType { Receive = 0, Plant = 1, ObjeStrengthen = 2, Collaboration = 3 };

  // "3 / 10", and a bar filled to the same share; a goal of 0 with any progress counts as full.
  void SetProgressBarAndText(float maxValue, float nowValue);
  // A reward that can be received shows the stamp and a button that can be tapped.
  void SetReceivable(bool isReceivable);
  void ShowCompletedStamp(bool isShow) { _completeStampImage.SetActive(isShow); }
  void ShowGrayOutImage(bool isShow) { _buttonGrayOutImage.SetActive(isShow); }
  void ShowHintButton(bool isShow) { _hintButton.SetActive(isShow); }
  void ShowProgressBar(bool isShow);
  // Replaces the action bound before, which belongs to the quest that the reused row showed.
  template <class Action>
  void SetOnClickHintAction(Action action) {
    _onClickHint.Bind(_hintButton, std::move(action));
  }
  void SetButtonUI(ButtonType type);
  // Long names take the smaller size, so that they keep to two lines.
  void SetQuestName(std::string_view name);
  // One small icon for each reward, in order, in place of those shown before.
  void SetRewardItemList(const std::vector<ItemMI>& rewardItemList);
  std::vector<IconItem*> rewardIconList() const;

  const Widget& iconItemPanel() const { return _iconItemPanel; }
  float progressBarWidth() const { return _progressBarRT.Size().x; }

 private:
  Widget _iconItemPanel{this, "iconItemPanel"};
  Widget _progressBarRT{this, "progressBarRT"};
  Label _progressText{this, "progressText", Presence::Optional};
  Widget _progressBarParent{this, "progressBarParent", Presence::Optional};
  Widget _completeStampImage{this, "completeStampImage"};
  Widget _buttonGrayOutImage{this, "buttonGrayOutImage"};
  Button _hintButton{this, "hintButton"};
  ClickBinding _onClickHint;
  std::vector<std::shared_ptr<SmallIconItem>> _rewardIcons;
};

}  // namespace velmora
