/*
 * Opens the shared dialogs through their factories and checks how they look and what they answer.
 * A dialog opens when its observable is subscribed to, so the samples can be built as a list first
 * and shown in turn. Record subscribes as well and keeps the answers in a list, which the tests
 * read after their taps and key presses. Tests that show dialogs in a loop close each one before
 * the next, as lookups by object name would otherwise find parts of both.
 */
#include "platform/device/journal.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pictures.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "rules/item.h"
#include "server/context/locale/text.h"
#include "services/util/calendar_event_util.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/dialogs/common_date_picker_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/common_long_sentence_dialog.h"
#include "ui/dialogs/common_sprite_dialog.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/dialogs/item_detail_dialog.h"
#include "ui/dialogs/login_bonus_dialog.h"
#include "ui/dialogs/reward_notice_dialogs.h"
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/dialogs/update_announcement_dialog.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class CommonDialogs : public InterfaceTest {
 protected:
  CommonDialogs() { ApplicationContext::UserData().user.emplace(); }
};

ItemMI Item(ItemType type, int64_t id, int num) {
  ItemMI item;
  item.itemType = type;
  item.itemId = id;
  item.num = num;
  return item;
}

// Coins have no item type of their own: they are a property whose item id is the property's type.
ItemMI Coins(int num) { return Item(ItemType::Property, static_cast<int64_t>(PropertyType::Coin), num); }

std::vector<ChoicesValueAndTextSet> Choices(int count) {
  std::vector<ChoicesValueAndTextSet> choices;
  // Values are ten times the index, so that a dialog which answered with a place in the list
  // instead of its value would be found out: "Choice 3" has to answer 30.
  for (int index = 0; index < count; ++index) choices.push_back({index * 10, Format("Choice {0}", index)});
  return choices;
}

// Takes the request by value and gives it back with its items, so that a request written in place
// can be completed within one expression, for any request type that has a `userItemList`.
template <class Request>
Request WithItems(Request request, const std::vector<ItemMI>& items) {
  request.userItemList = ItemUtil::CreateUserItemInfo(items);
  return request;
}

// Pairs the name used in a sample's screenshot with the observable that opens it. It has to be
// called anew for each language, because Text looks the words up here and not when the dialog
// opens.
std::vector<std::pair<std::string, Observable<Unit>>> Samples() {
  // Five types of item with amounts of one to four digits, so that the rows of the dialog differ
  // in name and number.
  const std::vector rewards = {Coins(1200), Item(ItemType::Crop, 103, 3), Item(ItemType::Currency, 1, 50),
                               Item(ItemType::Obje, 300001, 1), Item(ItemType::Seed, 10130001, 5)};
  const CommonDialogRequest message{.title = Text("[NOTICE]"), .content = Text("[UPDATE_ANNOUNCEMENT_CONTENT]")};
  const ItemDetailDialogRequest boost{.itemType = ItemType::Property, .itemId = 24};
  std::string longText;
  for (int count = 0; count < 20; ++count) longText += message.content + "\n";
  return {
      {"receive",
       CommonReceiveDialogFactory::Create(WithItems(CommonReceiveDialogRequest{.isDoublePrice = true}, rewards))
           .AsUnit()},
      {"couple", CoupleRewardDialogFactory::Create(
                     WithItems(CoupleRewardDialogRequest{.shareUserName = "Mika", .emblemLevel = 1}, {Coins(500)}))
                     .AsUnit()},
      {"select", SelectFromListDialogFactory::Create(
                     {.choicesValueAndTextSetList = Choices(47), .initialValueList = {12}, .isShowCloseButton = true})
                     .AsUnit()},
      {"common_input", CommonInputDialogFactory::Create({message, "", Text("[UNSET]")}).AsUnit()},
      {"input",
       InputDialogFactory::Create({.rewardItem = Coins(100), .placeHolder = Text("[UNSET]"), .inputLineLimit = 5})
           .AsUnit()},
      {"sprite",
       CommonSpriteDialogFactory::Create({message, "Icon/present", "Image/Banner/LoginBonus/daily", "Icon/pair"})
           .AsUnit()},
      {"long_sentence", CommonLongSentenceDialogFactory::Create({.content = longText})},
      {"item_detail", ItemDetailDialogFactory::Create(boost)},
      // The longest details, which tell where the item comes from as well as what it does.
      {"item_detail_token",
       ItemDetailDialogFactory::Create(
           {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::RoyalToken2)})},
      {"item_detail_drop", ItemDetailDialogFactory::Create({.itemType = ItemType::Property,
                                                            .itemId = static_cast<int64_t>(PropertyType::DropRedS)})},
      {"item_use", ItemDetailConfirmDialogFactory::Create({boost, true, true, QenEnv::Now().AddMinutes(40)}).AsUnit()},
      {"daily_bonus", LoginBonusDialogFactory::CreateDailyLoginBonus({.dailyLoginBonusId = 1})},
      {"special_bonus",
       LoginBonusDialogFactory::CreateSpecialLoginBonus({.specialLoginBonusId = 1, .receivedCount = 2})},
      {"update", UpdateAnnouncementDialogFactory::Create({.url = "https://example.com/"}).AsUnit()},
      {"date_picker",
       CommonDatePickerDialogFactory::Create(
           {.initialDate = QenEnv::Now().AddDays(-3), .title = Text("[SELECT]"), .okButtonText = Text("[DECIDE]")})
           .AsUnit()},
  };
}

TEST_F(CommonDialogs, FitTheirTextsInFourLanguagesAndLeaveNoScriptBehind) {
  using enum InAppLanguage;
  Advance(0.1);
  // The count to come back to at the end. A script that outlived its dialog in any of the
  // languages would leave the later count higher.
  const int scriptCount = Component::LiveCount();
  InEachLanguage([&](InAppLanguage language) {
    for (const auto& [name, dialog] : Samples()) {
      dialog.Subscribe();
      Advance(0.4);
      Shot(Format("dialog_{0}_{1}", name, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      UIManager::CloseDialog(true);
    }
  });
  // Gives the last dialog closed time to go before its scripts are counted.
  Advance(0.5);
  EXPECT_EQ(Component::LiveCount(), scriptCount);
}

// A picture under four by six world units (120 picture units each) is shown at its own size; any other one is
// fitted into the picture's frame, 840 by 400, with its aspect kept.
TEST_F(CommonDialogs, ThePictureDialogKeepsSmallPicturesAtTheirSizeAndFitsTheOthersIntoItsFrame) {
  struct Case {
    int width;
    int height;
    float shownWidth;
    float shownHeight;
  };
  // The rectangle measured for a fitted picture is that of the frame, not of what is drawn in it.
  // A picture of 480 by 300 could grow to 640 by 400 with its aspect kept, yet the rectangle is
  // 840 by 400. Being exactly four units wide, it also shows that the limit itself no longer
  // counts as small.
  const Case cases[] = {
      {360, 600, 360, 600},  // three by five units
      {300, 700, 300, 700},  // under six units high, though taller than the frame
      {480, 300, 840, 400},  // four units wide
      {840, 400, 840, 400}, {900, 300, 840, 400},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(Format("{0}x{1}", test.width, test.height));
    const std::string address = Format("Test/picture_{0}x{1}", test.width, test.height);
    // The dialog finds the picture by its address, so it has to be registered before the dialog is
    // created. It is taken out again only after the dialog has closed and nothing on the screen
    // shows it.
    Pictures::Register(address, Bitmap(test.width, test.height));
    CommonSpriteDialogFactory::Create({.centerImagePath = address}).Subscribe();
    Advance(0.4);
    const auto rect = Look("centerImage").at(0).rect;
    EXPECT_FLOAT_EQ(rect.width, test.shownWidth);
    EXPECT_FLOAT_EQ(rect.height, test.shownHeight);
    EXPECT_FALSE(Sees("leftImage"));
    UIManager::CloseDialog(true);
    Advance(0.4);
    Pictures::Unregister(address);
  }
}

TEST_F(CommonDialogs, TheInputDialogsFrameIsTallerWithAReward) {
  struct Case {
    std::optional<ItemMI> reward;
    float height;
  };
  // The reward accounts for 120 of the frame's height.
  const Case cases[] = {{Coins(100), 720}, {std::nullopt, 600}};
  InEachLanguage([&](InAppLanguage language) {
    for (const Case& test : cases) {
      SCOPED_TRACE(test.height);
      InputDialogFactory::Create({.rewardItem = test.reward, .placeHolder = Text("[UNSET]"), .inputLineLimit = 5})
          .Subscribe();
      Advance(0.4);
      Shot(Format("dialog_input_{0}_{1}", test.height, language));
      EXPECT_FLOAT_EQ(Look("dialogFrame").at(0).rect.height, test.height);
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
      UIManager::CloseDialog(true);
      Advance(0.4);
    }
  });
}

TEST_F(CommonDialogs, SelectFromListAnswersValuesByItsMode) {
  struct Case {
    SelectFromListDialogRequest request;
    std::vector<int> taps;
    std::vector<int> values;
  };
  // The initial list and the taps hold indices, the answers hold values. By default a second tap
  // on the chosen row leaves it chosen; with `isAllowSwitchOff` a tap on it clears it, and OK then
  // answers with nothing. With check boxes, index 99 is ignored as there are four choices, row 3
  // starts ticked, row 2 is ticked and cleared again, and row 0 stays ticked. The answer is {0,
  // 30}, in the order of the list and not of the taps.
  const Case cases[] = {
      {{.initialValueList = {1}}, {}, {10}},
      {{.initialValueList = {1}}, {2, 2}, {20}},
      {{.initialValueList = {1}, .isAllowSwitchOff = true}, {1}, {}},
      {{.initialValueList = {3, 99}, .isOnCheckBox = true}, {2, 0, 2}, {0, 30}},
  };
  // Copied, so that the choices shared by the cases can be filled in here.
  for (Case test : cases) {
    test.request.choicesValueAndTextSetList = Choices(4);
    const auto answers = Record(SelectFromListDialogFactory::Create(test.request));
    for (const int index : test.taps) Tap(Format("=Choice {0}", index));
    Tap("okButton");
    ASSERT_EQ(answers->size(), 1);
    EXPECT_EQ(answers->front().toggleValueList, test.values);
  }
}

TEST_F(CommonDialogs, SelectFromListNeedsAPickOrIsClosed) {
  const auto answers = Record(SelectFromListDialogFactory::ChooseOne("Title", {"One", "Two"}));
  // Nothing is chosen at first, so there is no value that OK could answer with.
  EXPECT_FALSE(Button(SceneObject::FindByName("okButton")).IsInteractable());
  Tap("closeButton");
  // Closing gives an answer too, one without a value, so that whoever waits for the choice hears
  // that none was made.
  EXPECT_THAT(*answers, testing::ElementsAre(std::nullopt));
}

TEST_F(CommonDialogs, DoubledCoinsShowAsAPlainAndABonusHalf) {
  CommonReceiveDialogFactory::Create(WithItems(CommonReceiveDialogRequest{.isDoublePrice = true}, {Coins(101)}))
      .Subscribe();
  Advance(0.5);
  // An odd amount shows that no coin is lost in halving: 101 becomes 50 and 51. Only one of the
  // halves carries the balloon.
  EXPECT_TRUE(Sees("=x50") && Sees("=x51"));
  EXPECT_EQ(Look("bonusBalloon").size(), 1);
}

// Without buttons, the toast form is left only by the Return key: a tap on it or beside its frame does nothing.
TEST_F(CommonDialogs, AToastIsLeftOnlyByReturn) {
  const auto answers =
      Record(CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Toast, .content = "Saved."}));
  Advance(0.6);
  // The first tap falls on the toast's own text, the second on the screen outside its frame.
  for (const char* beside : {"common_dialog/contentText", "@540,150"}) {
    Tap(beside);
    Advance(0.6);
    EXPECT_THAT(*answers, testing::IsEmpty()) << beside;
    EXPECT_TRUE(Sees("common_dialog")) << beside;
  }
  PressKey("Return");
  ASSERT_EQ(answers->size(), 1);
  // A toast has no way to refuse, and leaving it counts as a yes.
  EXPECT_TRUE(answers->front().IsYes());
}

// Escape is the desktop's way back: it takes the top dialog's close button, as a tap would, and leaves the one beneath;
// a dialog without a close button stays.
TEST_F(CommonDialogs, EscapeClosesTheTopDialogByItsCloseButton) {
  // The three are opened from the bottom up, the toast first, so that each press of Escape meets a
  // different one: the upper question, the lower question, and at last the toast.
  const auto toast =
      Record(CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Toast, .content = "Saved."}));
  const auto below = Record(CommonDialogFactory::CreateConfirm("Sell the turnips?"));
  const auto above = Record(CommonDialogFactory::CreateConfirm("All of them?"));
  Advance(0.6);
  PressKey("escape");
  Advance(0.6);
  ASSERT_EQ(above->size(), 1u);
  // The close button answers as a refusal, so Escape cannot confirm a sale by accident.
  EXPECT_FALSE(above->front().IsYes());
  EXPECT_THAT(*below, testing::IsEmpty()) << "the dialog beneath went with the top one";
  PressKey("escape");
  Advance(0.6);
  ASSERT_EQ(below->size(), 1u);
  EXPECT_FALSE(below->front().IsYes());
  PressKey("escape");
  Advance(0.6);
  EXPECT_THAT(*toast, testing::IsEmpty()) << "a dialog without a close button went";
  EXPECT_TRUE(Sees("common_dialog"));
}

TEST_F(CommonDialogs, APartnersNameIsNeverMarkup) {
  CoupleRewardDialogFactory::Create({.shareUserName = "<size=99>Mika"}).Subscribe();
  // Only a part is compared, because the name stands within a longer sentence. The tag has to be
  // there as it was written.
  EXPECT_THAT(TextOf("contentText"), testing::HasSubstr("<size=99>Mika"));
}

// An emoji keeps its colours, whichever language's font writes the text around it.
TEST_F(CommonDialogs, EmojiAreDrawnInColour) {
  // Shows the content in a dialog and counts the strongly red pixels of the whole screen. The
  // colours lie in the low three bytes of a pixel, red highest: 0xFFDD2E44 has red 221, green 46
  // and blue 68, and counts.
  const auto redPixels = [this](const std::string& content, const std::string& shot) {
    CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), content).Subscribe();
    Advance(0.5);
    Shot(shot);
    const Bitmap shown = Canvas::Capture();
    // The picture is already taken, so the dialog can go; left open, it would stand in the next
    // picture as well.
    UIManager::DestroyAll();
    return std::ranges::count_if(shown.pixels(), [](uint32_t pixel) {
      const uint32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
      return red > 200 && green < 100 && blue < 100;
    });
  };
  InEachLanguage([&](InAppLanguage language) {
    const std::string shot = "emoji_in_colour_" + EnumName(language);
    // The same dialog with plain letters is the measure, so that red parts of the dialog itself
    // cancel out. The two calls may run in either order, since each clears the screen after
    // itself.
    EXPECT_GT(redPixels("❤️ ❤️ ❤️", shot), redPixels("a b c", shot + "_letters") + 200);
  });
}

TEST_F(CommonDialogs, ARepeatableUseKeepsTheDialogOpenAndRestartsItsCountdown) {
  const ItemDetailConfirmDialogRequest request{{.itemType = ItemType::Property, .itemId = 24}, true, true};
  const auto answers = Record(ItemDetailConfirmDialogFactory::Create(request));
  Tap("useButton");
  // Using the item answers without closing the dialog, so the same list takes a further answer
  // when the dialog is closed.
  ASSERT_EQ(answers->size(), 1);
  EXPECT_TRUE(Sees("[NO_USED]"));
  // The answer carries the action by which its receiver tells the open dialog when the effect will
  // end. With an end three seconds ahead the label for an unused item goes, and it comes back once
  // the time has run out.
  answers->front().refreshAction(QenEnv::Now().AddSeconds(3));
  EXPECT_FALSE(Sees("[NO_USED]"));
  WaitFor("[NO_USED]");

  Tap("closeButton");
  EXPECT_FALSE(answers->back().IsYes());
  // Whoever holds the answer may call its action late, so it has to bear a call when the dialog
  // has already closed. Nothing is compared afterwards: the call itself is the test.
  answers->front().refreshAction(QenEnv::Now());
}

TEST_F(CommonDialogs, TheSpecialLoginBonusComesBeforeTheDailyOne) {
  const DailyLoginBonusInfo daily{1, DateTime(2024, 5, 1)};
  // The daily bonus is pushed first on purpose, so that the order of pushing cannot explain why
  // the special one is shown before it.
  LoginBonusDialogFactory::Push({.dailyLoginBonus = daily}).Subscribe();
  LoginBonusDialogFactory::Push({.specialLoginBonus = {{1, 1, daily.receivedDay}}}).Subscribe();
  // The name in the stack is made of the bonus's id, the day it was received and its kind: id 1 on
  // 1 May 2024 gives "1_20240501_daily".
  EXPECT_TRUE(StackableDialogManager::IsStacked("LoginBonusDialogUIScript_1_20240501_daily"));

  StackableDialogManager::Call();
  WaitFor("nextIconItem");
  EXPECT_FALSE(Sees("previousIconItem"));
  Tap("closeButton");
  // The daily bonus still waits after the first dialog has been closed, so that dialog was the
  // special one's.
  EXPECT_TRUE(LoginBonusDialogFactory::IsStacked(daily));
}

TEST_F(CommonDialogs, TheUpdateLinkOpensOnlyWebAndStoreAddresses) {
  for (const char* url : {"file:///etc/passwd", "market://details?id=velmora"}) {
    const auto answers = Record(UpdateAnnouncementDialogFactory::Create({.url = url}));
    Tap("linkButton");
    // The answer is a yes for both addresses, whether or not the link is opened. What was really
    // opened is read from the journal below, which must hold the store address alone.
    EXPECT_TRUE(answers->at(0).IsYes());
  }
  const auto opened = Journal::Read("links");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened.front().details.at("url"), "market://details?id=velmora");
}

TEST_F(CommonDialogs, TurningTheDatePickersPageKeepsTheSelection) {
  std::vector<DateTime> asked;
  // Notes each date it is asked about and refuses the first: the list holds one date at the first
  // call, which gives false, and two at the second, which gives true.
  const auto refuseFirst = [&asked](DateTime date) {
    asked.push_back(date);
    return Observable<bool>::Return(asked.size() > 1);
  };
  const auto answers =
      Record(CommonDatePickerDialogFactory::Create({.initialDate = {2024, 1, 31}, .confirmFunc = refuseFirst}));
  // The page turns to February while 31 January stays selected, so the first OK still asks about
  // that day. As it is refused, the dialog stays open on February, and the tap on 14 means 14
  // February.
  Tap("monthIncrementButton");
  Tap("okButton");
  Tap("=14");
  Tap("okButton");
  EXPECT_THAT(asked, testing::ElementsAre(DateTime(2024, 1, 31), DateTime(2024, 2, 14)));
  // The confirming function is asked about the date as it was picked, while the answer carries it
  // converted to a server date.
  EXPECT_EQ(answers->at(0).date, CalendarEventUtil::ConvertToServerDate({2024, 2, 14}));
}

TEST_F(CommonDialogs, TheDatePickerNamesMonthsAndDaysInEnglishInEveryLanguage) {
  // Japanese writes months and weekdays in its own words, so a translated name would show up here.
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  CommonDatePickerDialogFactory::Create({.initialDate = {2024, 3, 15}}).Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("=Mar"));
  // The day and its weekday stand as they are, with nothing of the language around them.
  EXPECT_EQ(TextOf("dayText"), "15");
  // 15 March 2024 was a Friday.
  EXPECT_EQ(TextOf("dayOfWeekText"), "Friday");
  for (const char* day : {"=Sun", "=Wed", "=Sat"}) EXPECT_TRUE(Sees(day)) << day;
}

}  // namespace
}  // namespace velmora
