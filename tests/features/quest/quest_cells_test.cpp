// The shared cells of the quest lists and of the picturebook's sheet lists.
#include <gmock/gmock.h>

#include "features/picturebook/picturebook_sheet_scroll_item.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/cells/quest_scroll_item.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

// Drives single cells, the quest row and the picturebook's sheet cells, without the dialogs that
// list them. Place puts a live cell under the dialog parent; a test then calls its setters and
// reads the outcome back from the scene as captions, sightings or rectangles, or from the cell's
// own accessors. Time is advanced before rectangles are measured or pictures taken. Several tests
// call the same setter repeatedly on one cell, so a later call has to undo or replace what an
// earlier one left.
class QuestCells : public InterfaceTest {
 protected:
  template <class Cell>
  std::shared_ptr<Cell> Place(float down) {
    // The left edge is fixed at 110 and only the height varies, so cells placed in one test form a
    // column.
    const auto cell = UIManager::CreateContent<Cell>(UIManager::DialogParent());
    cell->widget().SetTopLeft(110, down);
    return cell;
  }
};

// The text repeats both values as given, while the bar's share is held between nothing and the
// full width: 8 of 5 would be 1.6 widths and stops at one, and -1 of 4 stops at 0. A goal of 0
// cannot be divided by and counts as full.
TEST_F(QuestCells, ProgressWritesBothValuesAndFillsTheBarUpToItsWidth) {
  const auto row = Place<QuestScrollItem>(100);
  struct Case {
    float maxValue, nowValue;
    const char* text;
    float width;
  };
  const Case cases[] = {
      {10, 0, "0 / 10", 0},
      {10, 3, "3 / 10", 0.3f * QuestScrollItem::PROGRESS_BAR_MAX_WIDTH},
      {5, 8, "8 / 5", QuestScrollItem::PROGRESS_BAR_MAX_WIDTH},
      {0, 2, "2 / 0", QuestScrollItem::PROGRESS_BAR_MAX_WIDTH},
      {4, -1, "-1 / 4", 0},
  };
  for (const Case& c : cases) {
    // The goal goes in first but is written last: (10, 3) reads "3 / 10".
    row->SetProgressBarAndText(c.maxValue, c.nowValue);
    EXPECT_EQ(TextOf("quest_scroll_item/progressText"), c.text);
    EXPECT_NEAR(row->progressBarWidth(), c.width, 0.01) << c.text;
  }
}

// The limit lies between 46 and 47 units: 46 letters keep the medium size and one more takes the
// small one.
TEST_F(QuestCells, ANameOfFortySevenUnitsTakesTheSmallSize) {
  const auto row = Place<QuestScrollItem>(100);
  const Label name(SceneObject::FindByName("itemName"));
  row->SetQuestName(std::string(46, 'a'));
  EXPECT_EQ(name.FontSize(), QuestScrollItem::MEDIUM_QUEST_FONT_SIZE);
  row->SetQuestName(std::string(47, 'a'));
  EXPECT_EQ(name.FontSize(), QuestScrollItem::SMALL_QUEST_FONT_SIZE);
  // Counted in UTF-16 units, not in bytes: 46 kana are 138 bytes.
  std::string kana;
  // Each kana takes three bytes in UTF-8 but one UTF-16 unit, so a count of bytes would pass the
  // limit at the sixteenth, with 48.
  for (int i = 0; i < 46; ++i) kana += "あ";
  row->SetQuestName(kana);
  EXPECT_EQ(name.FontSize(), QuestScrollItem::MEDIUM_QUEST_FONT_SIZE);
}

// The row goes from not receivable to receivable, so the second call must both bring the stamp and
// lift the grey that the first one set.
TEST_F(QuestCells, ReceivableShowsTheStampAndFreesTheButton) {
  const auto row = Place<QuestScrollItem>(100);
  int received = 0;
  row->SetOnClickAction([&received] { ++received; });
  row->SetButtonUI(QuestScrollItem::ButtonType::Receive);
  row->SetReceivable(false);
  EXPECT_FALSE(Sees("completeStampImage"));
  EXPECT_TRUE(Sees("buttonGrayOutImage"));
  // The action is already set, so a count of 0 means that the greyed button held the tap back.
  Tap("quest_scroll_item/[REWARD_RECEIVE]");
  EXPECT_EQ(received, 0);

  // A long name, so that its right end comes near the stamp and the check of the two rectangles
  // below means something.
  row->SetQuestName("Link with Lusken (until 2027/3/29 4:00)");
  row->SetReceivable(true);
  EXPECT_TRUE(Sees("completeStampImage"));
  EXPECT_FALSE(Sees("buttonGrayOutImage"));
  Advance(0.1);
  const Rect name = Look("quest_scroll_item/itemName").at(0).rect;
  const Rect stamp = Look("completeStampImage").at(0).rect;
  // Touching edges pass; only a real overlap fails.
  EXPECT_LE(name.x + name.width, stamp.x) << "the stamp covers the end of the name";
  Tap("quest_scroll_item/button");
  EXPECT_EQ(received, 1);
}

TEST_F(QuestCells, TheStampOfAFinishedQuestLeavesItsHintButtonClear) {
  const auto row = Place<QuestScrollItem>(100);
  row->ShowHintButton(true);
  row->SetButtonUI(QuestScrollItem::ButtonType::Receive);
  row->SetReceivable(true);
  Advance(0.1);
  const Rect stamp = Look("completeStampImage").at(0).rect;
  const Rect hint = Look("quest_scroll_item/hintButton").at(0).rect;
  // Two rectangles are clear of each other as soon as one lies wholly to the left, right, above or
  // below the other. One such side is enough, and a shared edge still counts as clear.
  const bool apart = stamp.x + stamp.width <= hint.x || hint.x + hint.width <= stamp.x ||
                     stamp.y + stamp.height <= hint.y || hint.y + hint.height <= stamp.y;
  EXPECT_TRUE(apart) << "stamp " << stamp.x << "," << stamp.y << " " << stamp.width << "x" << stamp.height << ", hint "
                     << hint.x << "," << hint.y << " " << hint.width << "x" << hint.height;
  Shot("quest_row_finished_with_hint");
}

TEST_F(QuestCells, EachButtonKindHasItsCaption) {
  const auto row = Place<QuestScrollItem>(100);
  using enum QuestScrollItem::ButtonType;
  const std::pair<QuestScrollItem::ButtonType, const char*> kinds[] = {{Receive, "[REWARD_RECEIVE]"},
                                                                       {Plant, "[PLANT]"},
                                                                       {ObjeStrengthen, "[STRENGTHEN]"},
                                                                       {Collaboration, "[DO_COLLABORATION_2]"}};
  // One row is switched from kind to kind, so a caption must also appear on a button that showed
  // another before.
  for (const auto& [kind, key] : kinds) {
    row->SetButtonUI(kind);
    EXPECT_TRUE(Sees(Format("quest_scroll_item/{0}", key))) << key;
  }
}

// Had the second action been added beside the first, one tap would have raised both counts.
TEST_F(QuestCells, ASecondHintActionReplacesTheFirst) {
  const auto row = Place<QuestScrollItem>(100);
  row->ShowHintButton(true);
  int first = 0;
  int second = 0;
  row->SetOnClickHintAction([&first] { ++first; });
  row->SetOnClickHintAction([&second] { ++second; });
  Tap("hintButton");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  row->ShowHintButton(false);
  // Hiding the bar must take its numbers with it, hence the check of progressText as well as of
  // the bar's parent.
  row->ShowProgressBar(false);
  EXPECT_FALSE(Sees("hintButton"));
  EXPECT_FALSE(Sees("progressBarParent"));
  EXPECT_FALSE(Sees("progressText"));
}

TEST_F(QuestCells, LooksRightInFourLanguages) {
  InEachLanguage([&](InAppLanguage language) {
    const auto plant = Place<QuestScrollItem>(100);
    plant->SetQuestName(Text("[PLANT]"));
    plant->SetProgressBarAndText(10, 4);
    plant->SetRewardItemList({ItemMI{.itemType = ItemType::Property, .itemId = 1, .num = 300}});
    plant->SetButtonUI(QuestScrollItem::ButtonType::Plant);
    plant->ShowHintButton(true);
    plant->SetReceivable(false);
    // Has to follow SetReceivable(false), which greys the button; the other way round the grey
    // would come back.
    plant->ShowGrayOutImage(false);
    const auto done = Place<QuestScrollItem>(380);
    // At 74 units this name is far past the 46 that the medium size allows, so the row is checked
    // with the small one, beside the stamp.
    done->SetQuestName("Harvest forty ripe tomatoes in the garden that you share with your partner");
    done->SetProgressBarAndText(3, 3);
    done->SetButtonUI(QuestScrollItem::ButtonType::Receive);
    done->SetReceivable(true);
    const auto sheet = Place<PicturebookSheetScrollItem>(700);
    sheet->SetName(Text("[PLANT]"));
    sheet->SetSelectionState(true);
    const auto brand = Place<PicturebookSheetForAvatarEquipmentScrollItem>(860);
    brand->SetImage(2);
    const auto banner = Place<PicturebookSubSheetForAvatarEquipmentScrollItem>(1020);
    banner->SetImage(11);
    Advance(0.2);
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << Format("{0}", language);
    Shot(Format("quest_cells_{0}", language));
    // The next language places its cells at the same heights, so these must go first or both sets
    // would lie on each other. The list names the common base because the cells are of different
    // types.
    for (const auto& cell : std::initializer_list<std::shared_ptr<UIScript>>{plant, done, sheet, brand, banner}) {
      cell->widget().Destroy();
    }
    Advance(0.1);
  });
}

TEST_F(QuestCells, SheetCellsShowTheirPicturesAndKeepThemWhenOneIsMissing) {
  // A missing picture is logged by the address asked for.
  AllowError("Not found asset. address:IconImage/Brand/9999");
  // The error carries the address with its language placeholder still in it, unlike the address by
  // which the banner's picture is found below.
  AllowError("Not found asset. address:Image/Banner/[LANGUAGE_FOLDER_NAME]/Gacha/Sub/9999");
  const auto brand = Place<PicturebookSheetForAvatarEquipmentScrollItem>(100);
  brand->SetImage(2);
  // The valid picture is set first, so that there is one to keep when this address finds nothing.
  brand->SetImage(9999);
  const auto banner = Place<PicturebookSubSheetForAvatarEquipmentScrollItem>(300);
  banner->SetImage(11);
  banner->SetImage(9999);
  Advance(0.1);
  EXPECT_TRUE(Sees("&IconImage/Brand/2"));
  EXPECT_TRUE(Sees("&Image/Banner/Gacha/Sub/11"));

  brand->SetSelectionState(true);
  EXPECT_TRUE(brand->IsSelected());
  // The condition is handed over before ActivateBadge, and as it returns true the badge must show.
  brand->badgeButton().SubscribeShowFunc(std::function<bool()>([] { return true; }));
  brand->badgeButton().ActivateBadge();
  EXPECT_TRUE(Sees("picturebook_sheet_for_avatar_equipment_scroll_item/badge"));
}

}  // namespace
}  // namespace velmora
