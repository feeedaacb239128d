// A row of two columns: a label on the left, and on the right a text of one or more lines, an optional reward icon
// with its count and an optional edit button. The matching filter, the profiles, the country choice and the
// picturebook fill it.
#pragma once

#include <functional>
#include <string>

#include "master/item.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "ui/framework/ui_script.h"
#include "ui/widgets/click_binding.h"

namespace velmora {

class ConditionInfoPanel : public UIScript {
 public:
  static constexpr auto kTemplate = "condition_info_panel";

  static constexpr float TOP_SPACE = 4;
  static constexpr float BOTTOM_SPACE = 4;
  static constexpr float RIGHT_PANEL_HEIGHT = 42;
  static constexpr float LEFT_PANEL_HEIGHT = 50;
  static constexpr float LINE_ADDITIONAL_SPACE = 12;
  static constexpr int TEXT_ALIGN_UPPER_LEFT_VALUE = 0;
  static constexpr int TEXT_ALIGN_MIDDLE_CENTER_VALUE = 1;
  static constexpr int TEXT_ALIGN_MIDDLE_LEFT_VALUE = 2;
  static constexpr int FREE_INPUT_LINE_NUM = 5;
  // Where the right text stands in its box until a user sets it anew: inset from the left and the bottom, and
  // reaching a little above the box's top.
  static constexpr float RIGHT_TEXT_INITIALIZE_SPACE_LEFT = 48;
  static constexpr float RIGHT_TEXT_INITIALIZE_SPACE_RIGHT = 0;
  static constexpr float RIGHT_TEXT_INITIALIZE_SPACE_TOP = -5;
  static constexpr float RIGHT_TEXT_INITIALIZE_SPACE_BOTTOM = 2;

  // The room that the picturebook's cell keeps for a pattern of so many lines: 50 for one, else 42 a line, 12
  // between lines and 4 above.
  static float GetConditionInfoPanelHeight(int lines);

  const Button& editButton() const { return _editButton; }
  const Widget& rectTransform() const { return _conditionPanel; }

  void SetLeftText(std::string_view text) { _leftText.SetText(text); }
  void SetRightPanel(std::string_view text, bool isOn, const ItemMI* rewardItem = nullptr);
  void SetRewardPanel(const ItemMI& rewardItem);
  void SetEditButton(bool isOn) { _editButtonPanel.SetActive(isOn); }
  // The action may return a flow.
  void SetOnClickAction(std::function<Observable<Unit>()> callbackAction);
  void AdjustRightTextAlign(int value);
  void AdjustRightTextSpace(float left, float right, float top, float bottom);
  void ChangeRightTextColor(std::string_view hex);
  void AdjustRightPanelSizeAndNewLine(float conditionPanelWidth, float rightPanelWidth, int maxTextLength,
                                      std::string_view text);
  void ExpandRightPanelFreeInputSize(float conditionPanelWidth, float rightPanelWidth);

  // One way in which a seed grows into a crop, numbered from 1.
  void SetConditionToEvolution(const SeedMB& seed, const SeedConditionToEvolutionMB& evolution, int panelNo);
  void SetCondition(const ConditionToEvolutionMI& condition, bool isLove);
  // One way in which a mine yields a material.
  void SetGenerateToCondition(std::string_view objeName, const MineMB& mine, int panelNo);
  void SetCondtionType(const MaterialObjeConditionToGenerateMI& conditionToGenerate);

  std::string RightText() const { return _rightText.GetText(); }
  float RowHeight() const { return _conditionPanel.Size().y; }
  float RightTextBoxHeight() const { return _rightTextPanel.Size().y; }

 private:
  void SetRowHeight(float height) const;
  // The columns take these widths, or the same share of them where the row is narrower; the text box is as wide as
  // its column.
  void SetColumns(float leftWidth, float rightWidth) const;
  void Append(std::string_view text);

  Label _leftText{this, "leftText"};
  Widget _leftTextPanel{this, "leftTextPanel"};
  Widget _rightContentPanel{this, "rightContentPanel"};
  Widget _rightTextPanel{this, "rightTextPanel"};
  Label _rightText{this, "rightText"};
  Widget _conditionPanel{widget()};
  Widget _editButtonPanel{this, "editButtonPanel"};
  Button _editButton{this, "editButton"};
  Widget _rewardItemPanel{this, "rewardItemPanel"};
  Image _rewardItemImage{this, "rewardItemImage"};
  Label _rewardItemNumText{this, "rewardItemNumText"};
  ClickBinding _onClick;
};

namespace ConditionTexts {
// The window of a planting condition: clock times for a time of day, weekday names for days of the week.
std::string PlantedWindow(ConditionToEvolutionType type, int64_t value1, int64_t value2);
}  // namespace ConditionTexts

}  // namespace velmora
