/*
 * Tests the debug viewer of the device's stored settings, first through its row type and then
 * through the dialogs. A LocalPrefsData row reads its key from the store when built, works out the
 * kind of the value, and writes typed text back or refuses it. The tests share the device's store,
 * and the table tests fill it again for each case because a write changes what the next row reads.
 * The locale decides how numbers are read and shown, so it is set before a row or dialog is made.
 */
#include "base/format.h"
#include "platform/device/device_info.h"
#include "platform/device/settings_store.h"
#include "prefs/develop.h"
#include "shell/debug/tools/local_prefs_dialog.h"
#include "shell/debug/tools/local_prefs_tools.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Optional;

class LocalPrefs : public InterfaceTest {
 protected:
  LocalPrefs() { Fill(); }

  // Clears the store first, so that nothing written by an earlier case stays behind. The explicit
  // types fix the kind each value is stored as.
  static void Fill() {
    SettingsStore& store = Device::Settings();
    store.DeleteAll();
    store.Set("config/seMute", int32_t{3});
    store.Set("config/zero", int32_t{0});
    store.Set("chat/empty", std::string());
    store.Set("config/bgmVolume", 0.5f);
    store.Set("chat/draft", std::string("hello"));
    store.Set("badge/seen", std::string("a,b,a"));
  }

  // The key must exist, as the result of the lookup is used without a check for the end.
  static const SettingsStore::Value& Stored(std::string_view key) { return Device::Settings().All().find(key)->second; }
};

TEST_F(LocalPrefs, ValuesKeepTheKindTheStoreHoldsThemAs) {
  // The stored column is what the store must hold afterwards, so a refused input repeats the value
  // from Fill. A whole number turns into a float when the input is not whole: 2.5 on seMute
  // changes both the stored kind and dataType. A float does not turn back, as 3 on bgmVolume is
  // stored as 3.0f, and a text stays a text even for 7.
  const struct {
    const char* key;
    const char* input;
    bool isWritten;
    SettingsStore::Value stored;
    int dataType;
  } cases[] = {
      {"config/seMute", "1", true, int32_t{1}, LocalPrefsData::Integer},
      {"config/seMute", "2.5", true, 2.5f, LocalPrefsData::Float},
      {"config/seMute", "loud", false, int32_t{3}, LocalPrefsData::Integer},
      // The device's number format: a sign before it, and commas between the digits of a decimal's whole part.
      {"config/seMute", " +5 ", true, int32_t{5}, LocalPrefsData::Integer},
      {"config/seMute", "+-5", false, int32_t{3}, LocalPrefsData::Integer},
      {"config/seMute", "1,500.5", true, 1500.5f, LocalPrefsData::Float},
      {"config/seMute", "1,500", true, 1500.0f, LocalPrefsData::Float},
      {"config/seMute", ",500", false, int32_t{3}, LocalPrefsData::Integer},
      {"config/bgmVolume", "+0.25", true, 0.25f, LocalPrefsData::Float},
      {"config/bgmVolume", "2.5,0", false, 0.5f, LocalPrefsData::Float},
      {"config/zero", "4", true, 4.0f, LocalPrefsData::Float},
      {"config/zero", "x", false, int32_t{0}, LocalPrefsData::Float},
      {"config/bgmVolume", "3", true, 3.0f, LocalPrefsData::Float},
      {"config/bgmVolume", "", false, 0.5f, LocalPrefsData::Float},
      {"chat/draft", "7", true, std::string("7"), LocalPrefsData::Text},
  };
  for (const auto& [key, input, isWritten, stored, dataType] : cases) {
    Fill();
    LocalPrefsData row(key);
    EXPECT_EQ(row.SetValue(input), isWritten) << key << " " << input;
    EXPECT_EQ(Stored(key), stored) << key << " " << input;
    EXPECT_EQ(row.dataType, dataType) << key << " " << input;
  }
  const LocalPrefsData whole("config/seMute");
  EXPECT_EQ(whole.dataType, LocalPrefsData::Integer);
  EXPECT_EQ(whole.Value, "3");
  EXPECT_EQ(whole.Category, "config");
  // A whole 0, an empty text and a missing key cannot be told apart: each reads as a float 0.
  for (const char* key : {"config/zero", "chat/empty", "nothing/stored"}) {
    const LocalPrefsData zero(key);
    EXPECT_EQ(zero.dataType, LocalPrefsData::Float) << key;
    EXPECT_EQ(zero.Value, "0") << key;
  }
  // A text with commas also becomes a list that keeps order and duplicates; one without a comma
  // has no list at all.
  EXPECT_THAT(LocalPrefsData("badge/seen").valueList, Optional(ElementsAre("a", "b", "a")));
  EXPECT_FALSE(LocalPrefsData("chat/draft").valueList);
}

// The device's locale gives the marks of a number: in German the comma marks the decimals and the point groups the
// digits of the whole part, as a German phone writes them; without a locale, or in "C", the English marks hold.
TEST_F(LocalPrefs, NumbersAreReadAndWrittenWithTheMarksOfTheDevicesLocale) {
  // Grouping marks are dropped without regard to groups of three, so 2.5 in German gives 25, as
  // 2,5 does in English. A second decimal mark, as in the German 2,5,0, is refused. Shown values
  // carry no grouping: 1.500,5 comes back as 1500,5.
  const struct {
    const char* locale;
    const char* key;
    const char* input;
    bool isWritten;
    SettingsStore::Value stored;
    const char* shown;
  } cases[] = {
      {"de_DE.UTF-8", "config/bgmVolume", "2,5", true, 2.5f, "2,5"},
      {"de_DE.UTF-8", "config/bgmVolume", "1.500,5", true, 1500.5f, "1500,5"},
      {"de_DE.UTF-8", "config/bgmVolume", "2.5", true, 25.0f, "25"},
      {"de_DE.UTF-8", "config/bgmVolume", "2,5,0", false, 0.5f, "0,5"},
      {"de_DE.UTF-8", "config/seMute", "2,5", true, 2.5f, "2,5"},
      {"de_DE.UTF-8", "config/seMute", "-7", true, int32_t{-7}, "-7"},
      {"en_US.UTF-8", "config/bgmVolume", "1,500.5", true, 1500.5f, "1500.5"},
      {"en_US.UTF-8", "config/bgmVolume", "2,5", true, 25.0f, "25"},
      {"C", "config/bgmVolume", "2.5", true, 2.5f, "2.5"},
      {"", "config/bgmVolume", "2.5", true, 2.5f, "2.5"},
  };
  for (const auto& [locale, key, input, isWritten, stored, shown] : cases) {
    Fill();
    Device::Traits().locale = locale;
    EXPECT_EQ(LocalPrefsData("config/bgmVolume").Value, std::string_view(locale).starts_with("de") ? "0,5" : "0.5")
        << locale;
    LocalPrefsData row(key);
    EXPECT_EQ(row.SetValue(input), isWritten) << locale << " " << input;
    EXPECT_EQ(Stored(key), stored) << locale << " " << input;
    // A fresh row is built here, so the text comes from the stored number and not from what was
    // typed.
    EXPECT_EQ(LocalPrefsData(key).Value, shown) << locale << " " << input;
  }
}

TEST_F(LocalPrefs, TheViewerSearchesEditsAndDeletes) {
  LocalPrefsDialogFactory::Create({.initialSearchKey = "CONFIG"}).Subscribe();
  Advance(0.4);
  EXPECT_EQ(LocalPrefsUtil::Develop::LocalPrefsSearchKeyHistory.Get(), "CONFIG");
  EXPECT_TRUE(Sees("~config/seMute"));
  EXPECT_FALSE(Sees("~chat/draft"));
  Shot("local_prefs_search");

  Tap("button", "~config/seMute");
  EXPECT_TRUE(Sees("=現在：3"));
  Type("inputField", "1");
  Tap("=修正");
  EXPECT_EQ(Stored("config/seMute"), SettingsStore::Value(int32_t{1}));
  // A row's text is the key, a carriage return and line feed, then the value, so this checks that
  // the list was refreshed after the edit.
  EXPECT_TRUE(Sees("=config/seMute\r\n1"));

  Tap("deleteButton", "~config/seMute");
  EXPECT_FALSE(Sees("~config/seMute"));
  EXPECT_FALSE(Device::Settings().HasKey("config/seMute"));

  // Reset empties the search and its history, so keys outside config appear again.
  Tap("resetButton");
  EXPECT_TRUE(Sees("~chat/draft"));
  EXPECT_FALSE(Sees("~localPrefsSearchKeyHistory"));
  EXPECT_EQ(LocalPrefsUtil::Develop::LocalPrefsSearchKeyHistory.Get(), "");
}

// The search ignores case in every script, as the device's language writes small letters.
TEST_F(LocalPrefs, TheViewerSearchesWithoutRegardToCaseInEveryScript) {
  struct Case {
    const char* search;
    const char* locale;
    bool isListed;
  };
  Device::Settings().Set("config/État", std::string("x"));
  Device::Settings().Set("config/ΣΟΦΙΑ", std::string("y"));
  // Only case is ignored; accents count, so etat finds nothing though état does.
  for (const Case& c : {Case{"état", "en_US.UTF-8", true}, Case{"ÉTAT", "ja_JP.UTF-8", true},
                        Case{"σοφια", "en_US.UTF-8", true}, Case{"etat", "en_US.UTF-8", false}}) {
    Device::Traits().locale = c.locale;
    LocalPrefsDialogFactory::Create({.initialSearchKey = c.search}).Subscribe();
    Advance(0.4);
    EXPECT_EQ(Sees("~config/État") || Sees("~config/ΣΟΦΙΑ"), c.isListed) << c.search;
    EXPECT_FALSE(Sees("~chat/draft")) << c.search;
    // The dialog must be gone before the next case, or its rows could still be seen there.
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

// Keys stand in the order of the device's language, which sorts letters of either case together.
TEST_F(LocalPrefs, TheViewerListsTheKeysInTheOrderOfTheDevicesLanguage) {
  SettingsStore& store = Device::Settings();
  store.DeleteAll();
  // Plain byte order would put Zone/last first and system/INI before system/clientKey, since
  // capitals come before small letters there. The expected order differs from that even for the C
  // locale.
  for (const char* key : {"system/INI", "system/clientKey", "system/keyprefix", "Zone/last", "area/first"}) {
    store.Set(key, std::string("x"));
  }
  for (const char* locale : {"ja_JP.UTF-8", "en_US.UTF-8", "C"}) {
    Device::Traits().locale = locale;
    LocalPrefsDialogFactory::Create({.initialSearchKey = ""}).Subscribe();
    Advance(0.4);
    std::vector<std::string> keys;
    std::vector<Sighting> names;
    for (const Sighting& seen : Look()) {
      // The line break between key and value tells the setting rows from other texts on screen;
      // the part before it is taken as the key below.
      if (seen.text.find("\r\n") != std::string::npos) names.push_back(seen);
    }
    // The canvas counts y upwards: the top row first.
    std::ranges::sort(names, std::greater{}, [](const Sighting& name) { return name.rect.Center().y; });
    for (const Sighting& name : names) keys.push_back(name.text.substr(0, name.text.find('\r')));
    EXPECT_THAT(keys, ElementsAre("area/first", "system/clientKey", "system/INI", "system/keyprefix", "Zone/last"))
        << locale;
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

// Only the history's own key is left out; a key that merely ends like it, and sorts first, is listed.
TEST_F(LocalPrefs, TheViewerLeavesOutOnlyTheSearchHistoryKeyItself) {
  Device::Settings().Set("badge/develop/localPrefsSearchKeyHistory", std::string("kept"));
  LocalPrefsDialogFactory::Create({.initialSearchKey = "localPrefsSearchKeyHistory"}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("=badge/develop/localPrefsSearchKeyHistory\r\nkept"));
  // Opening the dialog stores the search text under the history key, so its row would read exactly
  // like this if it were listed.
  EXPECT_FALSE(Sees("=develop/localPrefsSearchKeyHistory\r\nlocalPrefsSearchKeyHistory"));
}

TEST_F(LocalPrefs, TheListEditorRemovesTheFirstEqualItemOfEachChosen) {
  LocalPrefsDialogFactory::Create({.initialSearchKey = "badge"}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("=badge/seen\r\na"));
  Tap("button", "~badge/seen");
  auto items = Look("toggle_scroll_item/toggle");
  ASSERT_EQ(items.size(), 3u);
  // The canvas counts y upwards: the top row first.
  std::ranges::sort(items, std::greater{}, [](const Sighting& item) { return item.rect.Center().y; });
  // The toggles share one name, so the tap goes by screen position.
  Tap(Format("@{0},{1}", items[2].rect.Center().x, items[2].rect.Center().y));
  Tap("deleteButton");
  // The ticked item was the last a, but removal goes by value: the first a of a,b,a is taken out
  // and b,a is left. The viewer shows a list by its first item, hence b once the editor is closed.
  EXPECT_EQ(Stored("badge/seen"), SettingsStore::Value(std::string("b,a")));
  Shot("local_prefs_list");
  Tap("local_prefs_edit_list_dialog/closeButton");
  EXPECT_TRUE(Sees("=badge/seen\r\nb"));
}

// A list emptied item by item is still a text: what is added next is stored as typed.
TEST_F(LocalPrefs, TheListEditorAddsToAListItHasEmptied) {
  LocalPrefsDialogFactory::Create({.initialSearchKey = "badge"}).Subscribe();
  Advance(0.4);
  Tap("button", "~badge/seen");
  // Both a items are ticked, so each takes one a out and nothing remains.
  for (const Sighting& item : Look("toggle_scroll_item/toggle")) {
    Tap(Format("@{0},{1}", item.rect.Center().x, item.rect.Center().y));
  }
  Tap("deleteButton");
  // The key stays in the store with an empty text. A row built anew from that would read as a
  // float 0, yet the open editor still stores c as a text, with no comma before it.
  EXPECT_EQ(Stored("badge/seen"), SettingsStore::Value(std::string()));
  EXPECT_FALSE(Sees("toggle_scroll_item/toggle"));

  Tap("addButton");
  Type("inputField", "c");
  Tap("=追加");
  EXPECT_EQ(Stored("badge/seen"), SettingsStore::Value(std::string("c")));
  EXPECT_TRUE(Sees("=c"));
  Tap("local_prefs_edit_list_dialog/closeButton");
  EXPECT_TRUE(Sees("=badge/seen\r\nc"));
}

}  // namespace
}  // namespace velmora
