/*
 * Fills the row's texts and works out its heights from the number of lines, without measuring what
 * is drawn. For a growth or mining pattern, SetRightPanel first replaces the text with a heading
 * line, and the condition methods then append their lines to it. The line count is kept apart from
 * the text, so whoever adds a line must also count it. Box and row heights are set together, the
 * row being a little higher than its text box.
 */
#include "ui/cells/condition_info_panel.h"

#include "base/strings.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"

namespace velmora {
namespace {

constexpr float kGenerationLineHeight = 54;
constexpr float kGenerationTypeBoxHeight = 96;
constexpr float kOneLineRowExtra = 8;
constexpr int kAlignLeft = 0x1;
constexpr int kAlignHCenter = 0x4;
constexpr int kAlignTop = 0x20;
constexpr int kAlignVCenter = 0x80;

// Counts written line breaks only, not wrapped lines: an empty text is 1 line, and a text with one
// break is 2.
int LineCount(std::string_view text) { return static_cast<int>(std::ranges::count(text, '\n')) + 1; }

std::string ClockTime(int64_t secondsOfDay) {
  // The second remainder brings negative values into the day as well: -3600 becomes 82800, shown
  // as 23:00, and 86400 becomes 0:00.
  const int64_t seconds = ((secondsOfDay % 86400) + 86400) % 86400;
  const int64_t minutes = seconds / 60 % 60;
  // Only the minutes are padded, and leftover seconds are dropped: 32700 gives 9:05.
  return Format("{0}:{1}{2}", seconds / 3600, minutes < 10 ? "0" : "", minutes);
}

// The value range of the points of a crop: at least, at most, or both.
std::string Range(int64_t value1, int64_t value2) {
  // Zero stands for a bound that isn't set. 10 and 0 read as at least 10, 0 and 20 as at most 20.
  // As the upper bound is tested first, two zeros read as at least 0.
  if (value2 == 0) return Format("{0}", value1) + Text("[MORE]");
  if (value1 == 0) return Format("{0}", value2) + Text("[LESS]");
  return Format("{0}", value1) + Text("[MORE]") + Text("[COMMA]") + Format("{0}", value2) + Text("[LESS]");
}

}  // namespace

std::string ConditionTexts::PlantedWindow(ConditionToEvolutionType type, int64_t value1, int64_t value2) {
  const bool isDay = type == ConditionToEvolutionType::PlantedDayOfWeek;
  const auto name = [isDay](int64_t value) { return isDay ? TextUtil::GetDayOfTheWeek(value) : ClockTime(value); };
  // For weekdays a second value of 0 means that there is none. For clock times 0 is midnight and a
  // real end, so 79200 and 0 give a window from 22:00 to 0:00.
  const bool isSingle = value1 == value2 || (isDay && value2 == 0);
  return isSingle ? name(value1) : Text("[FROM_TO]", name(value1), name(value2));
}

float ConditionInfoPanel::GetConditionInfoPanelHeight(int lines) {
  // Zero or fewer lines get the room of one.
  if (lines <= 1) return LEFT_PANEL_HEIGHT;
  const auto count = static_cast<float>(lines);
  // Three lines take 3 * 42 + 4 + 2 * 12 = 154.
  return count * RIGHT_PANEL_HEIGHT + TOP_SPACE + (count - 1) * LINE_ADDITIONAL_SPACE;
}

void ConditionInfoPanel::SetRowHeight(float height) const {
  _conditionPanel.SetHeight(height);
  // Kept equal to the height itself, so that the row has one height whichever of the two is read.
  _conditionPanel.Set("implicitHeight", static_cast<double>(height));
}

void ConditionInfoPanel::SetColumns(float leftWidth, float rightWidth) const {
  widget().Set("leftColumnWidth", static_cast<double>(leftWidth));
  widget().Set("rightColumnWidth", static_cast<double>(rightWidth));
  _leftTextPanel.SetHeight(LEFT_PANEL_HEIGHT);
  _rightContentPanel.SetHeight(RIGHT_PANEL_HEIGHT);
}

void ConditionInfoPanel::SetRightPanel(std::string_view text, bool isOn, const ItemMI* rewardItem) {
  _rightText.SetText(text);
  _rewardItemPanel.SetActive(isOn);
  // Without an item, the icon and the count are left as they were.
  if (isOn && rewardItem) SetRewardPanel(*rewardItem);
}

void ConditionInfoPanel::SetRewardPanel(const ItemMI& rewardItem) {
  const std::string address =
      AddressableAssetUtil::GetSpriteAddress(Format("IconImage/Currency/{0}", rewardItem.itemId));
  // An item without a sprite address leaves the picture alone but still gets its count.
  if (!address.empty()) _rewardItemImage.SetPicture(address);
  _rewardItemNumText.SetText(Format("{0}", rewardItem.num));
}

void ConditionInfoPanel::SetOnClickAction(std::function<Observable<Unit>()> callbackAction) {
  _onClick.Bind(_editButton, [callbackAction = std::move(callbackAction)]() -> Observable<Unit> {
    // An empty function is allowed: the click then gets a ready flow, where calling the function
    // would throw.
    return callbackAction ? callbackAction() : Observable<Unit>::Return();
  });
}

void ConditionInfoPanel::AdjustRightTextAlign(int value) {
  // The starting values are those of middle left, so that value needs no branch of its own. An
  // unknown value returns before the label is touched.
  int horizontal = kAlignLeft;
  int vertical = kAlignVCenter;
  if (value == TEXT_ALIGN_UPPER_LEFT_VALUE) {
    vertical = kAlignTop;
  } else if (value == TEXT_ALIGN_MIDDLE_CENTER_VALUE) {
    horizontal = kAlignHCenter;
  } else if (value != TEXT_ALIGN_MIDDLE_LEFT_VALUE) {
    return;
  }
  _rightText.Set("horizontalAlignment", horizontal);
  _rightText.Set("verticalAlignment", vertical);
}

void ConditionInfoPanel::AdjustRightTextSpace(float left, float right, float top, float bottom) {
  _rightText.Set("insetLeft", static_cast<double>(left));
  _rightText.Set("insetRight", static_cast<double>(right));
  _rightText.Set("insetTop", static_cast<double>(top));
  _rightText.Set("insetBottom", static_cast<double>(bottom));
}

void ConditionInfoPanel::ChangeRightTextColor(std::string_view hex) {
  _rightText.SetColor(TextUtil::GetColorFromHex(hex));
}

// Uses the text only to choose the heights. It doesn't put it into the label, so the caller must
// set the same text itself.
void ConditionInfoPanel::AdjustRightPanelSizeAndNewLine(float conditionPanelWidth, float rightPanelWidth,
                                                        int maxTextLength, std::string_view text) {
  SetColumns(conditionPanelWidth, rightPanelWidth);
  // Counted in UTF-16 units rather than bytes, so a Japanese character mostly counts as 1 and an
  // emoji often as 2. A text within the limit leaves the row's height unchanged.
  if (static_cast<int>(Utf16Length(text)) <= maxTextLength) {
    _rightTextPanel.SetHeight(RIGHT_PANEL_HEIGHT);
    return;
  }
  const float boxHeight = static_cast<float>(LineCount(text)) * RIGHT_PANEL_HEIGHT;
  _rightTextPanel.SetHeight(boxHeight);
  // The row never gets lower than the left label. One line makes a box of 42 and a row of 50; two
  // lines make 84 and 88.
  SetRowHeight(boxHeight < LEFT_PANEL_HEIGHT ? LEFT_PANEL_HEIGHT : boxHeight + TOP_SPACE);
}

void ConditionInfoPanel::ExpandRightPanelFreeInputSize(float conditionPanelWidth, float rightPanelWidth) {
  SetColumns(conditionPanelWidth, rightPanelWidth);
  // Fixed room whatever the text: a box of 5 * 42 = 210 and a row of 214.
  const float boxHeight = FREE_INPUT_LINE_NUM * RIGHT_PANEL_HEIGHT;
  _rightTextPanel.SetHeight(boxHeight);
  SetRowHeight(boxHeight + TOP_SPACE);
}

void ConditionInfoPanel::Append(std::string_view text) { _rightText.SetText(_rightText.GetText() + std::string(text)); }

void ConditionInfoPanel::SetConditionToEvolution(const SeedMB& seed, const SeedConditionToEvolutionMB& evolution,
                                                 int panelNo) {
  // Replaces whatever the row showed before and hides the reward, so a reused row starts afresh.
  SetRightPanel(Text("[BULLET]") + seed.name(), false);
  SetLeftText(Text("[PATTERN]") + Format("{0}", panelNo));
  AdjustRightTextAlign(TEXT_ALIGN_MIDDLE_LEFT_VALUE);
  // Only the heights change: the text box keeps the width that its row gives it.
  const int lines = static_cast<int>(evolution.conditionToEvolutionList.size()) + 1;
  if (lines == 1) {
    _rightTextPanel.SetHeight(RIGHT_PANEL_HEIGHT);
    // 42 + 4 + 4 = 50, the height of the left label.
    SetRowHeight(RIGHT_PANEL_HEIGHT + TOP_SPACE + BOTTOM_SPACE);
  } else {
    // 42 a line, and one space of 12 however many lines follow.
    const float boxHeight = static_cast<float>(lines) * RIGHT_PANEL_HEIGHT + LINE_ADDITIONAL_SPACE;
    // Two conditions make three lines: a box of 3 * 42 + 12 = 138 and a row of 142.
    _rightTextPanel.SetHeight(boxHeight);
    SetRowHeight(boxHeight + TOP_SPACE);
  }
  for (const ConditionToEvolutionMI& condition : evolution.conditionToEvolutionList)
    SetCondition(condition, seed.isLove);
}

void ConditionInfoPanel::SetCondition(const ConditionToEvolutionMI& condition, bool isLove) {
  // The break comes first, so the text never ends in an empty line.
  Append("\n" + Text("[BULLET]"));
  // Shared by the five point conditions: isLove picks the first label or the second, and the value
  // range follows it.
  const auto labelled = [&](const char* love, const char* own) {
    Append(Text(isLove ? love : own) + Range(condition.value1, condition.value2));
  };
  switch (condition.type) {
    case ConditionToEvolutionType::Gp: return labelled("[HGP]", "[GP]");
    case ConditionToEvolutionType::Big: return labelled("[HEARTPLOT_BIG]", "[GARDEN_BIG]");
    case ConditionToEvolutionType::Fresh: return labelled("[HEARTPLOT_FRESH]", "[GARDEN_FRESH]");
    case ConditionToEvolutionType::Taste: return labelled("[HEARTPLOT_TASTE]", "[GARDEN_TASTE]");
    case ConditionToEvolutionType::Luck: return labelled("[HEARTPLOT_LUCK]", "[GARDEN_LUCK]");
    case ConditionToEvolutionType::PlacedObje: {
      // For an object that the master data lacks, its id is shown in place of the name.
      const ObjeMB* obje = GetMasterOf<ObjeMB>().Get(condition.value1);
      return Append(Text("[PLACED_OBJE]") + (obje ? obje->name() : Format("{0}", condition.value1)));
    }
    case ConditionToEvolutionType::PlantedTimeOfDay:
      return Append(Text("[PLANTED_TIME_OF_DAY]") +
                    ConditionTexts::PlantedWindow(condition.type, condition.value1, condition.value2));
    case ConditionToEvolutionType::PlantedDayOfWeek:
      return Append(Text("[PLANTED_DAY_OF_WEEK]") +
                    ConditionTexts::PlantedWindow(condition.type, condition.value1, condition.value2));
    case ConditionToEvolutionType::IsCoupleOnly: return Append(Text("[IS_COUPLE_ONLY]"));
    case ConditionToEvolutionType::IsBuddyOrCoupleOnly: return Append(Text("[IS_BUDDY_OR_COUPLE_ONLY]"));
  }
}

void ConditionInfoPanel::SetGenerateToCondition(std::string_view objeName, const MineMB& mine, int panelNo) {
  SetRightPanel(Text("[BULLET]") + std::string(objeName), false);
  SetLeftText(Text("[PATTERN]") + Format("{0}", panelNo));
  AdjustRightTextAlign(TEXT_ALIGN_MIDDLE_LEFT_VALUE);
  // Only the heights change, as for a growth pattern.
  int lines = 1;
  // A value below 2 is neither shown nor counted as a line.
  if (mine.objeConditionToGenerate.value >= 2) {
    SetCondtionType(mine.objeConditionToGenerate);
    _rightTextPanel.SetHeight(kGenerationTypeBoxHeight);
    lines = 2;
  }
  if (mine.isBuddyOnly) {
    // The two flags share a single line: with both set, one combined text appears instead of two.
    Append("\n" + Text("[BULLET]") + Text(mine.isCoupleOnly ? "[IS_BUDDY_OR_COUPLE_ONLY]" : "[IS_BUDDY_ONLY]"));
    ++lines;
  } else if (mine.isCoupleOnly) {
    Append("\n" + Text("[BULLET]") + Text("[IS_COUPLE_ONLY]"));
    ++lines;
  }
  // Each line brings 42 and a space of 12, and the space after the last is taken off: 42, 96 or
  // 150 for one, two or three lines.
  const float boxHeight = static_cast<float>(lines) * kGenerationLineHeight - LINE_ADDITIONAL_SPACE;
  _rightTextPanel.SetHeight(boxHeight);
  // The rows come to 50, 100 and 154, the same as GetConditionInfoPanelHeight gives for these line
  // counts.
  SetRowHeight(boxHeight + (lines == 1 ? kOneLineRowExtra : TOP_SPACE));
}

void ConditionInfoPanel::SetCondtionType(const MaterialObjeConditionToGenerateMI& conditionToGenerate) {
  switch (conditionToGenerate.type) {
    case MaterialObjeConditionToGenerateType::Level: Append("\n" + Text("[BULLET]") + Text("[LEVEL]")); break;
    case MaterialObjeConditionToGenerateType::Rank: Append("\n" + Text("[BULLET]") + Text("[RANK]")); break;
    case MaterialObjeConditionToGenerateType::Grade: Append("\n" + Text("[BULLET]") + Text("[GRADE]")); break;
    case MaterialObjeConditionToGenerateType::Build: break;
  }
  // The value is a lower bound: a Rank of 3 ends up as the bullet, the rank label, 3 and the text
  // for "or more".
  Append(Format("{0}", conditionToGenerate.value) + Text("[MORE]"));
}

}  // namespace velmora
