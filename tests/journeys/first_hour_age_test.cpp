// The chat of a pair in the Japanese edition before either partner has shown their age: both may write, and each
// reads the other's lines covered, unless the debug switch of the reader's device counts the pair as verified.
#include "base/files.h"
#include "base/json.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

constexpr auto kPartnersLine = "chat_left_scroll_item";
constexpr auto kPartnersLineCovered = "chat_left_scroll_item/mosaicImage";

void Write(Player& player, const std::string& text) {
  player.Type("inputField", text);
  player.Tap("sendButton");
  player.Advance(1);
}

// From the debug menu, which stays open: the switch that counts this device's pair as verified, on or off.
void FlipTheDebugSwitch(Player& player, bool isOn) {
  TapDebugMenuEntry(player, "年齢認証", "年齢認証 切り替え");
  player.WaitFor(Format("=年齢認証済みステータスを{0}に切り替えました", isOn ? "True" : "False"));
  player.Tap("common_dialog/okButton");
  player.Tap("test_dialog/closeButton");
  player.WaitUntilGone("test_dialog/panelContent");
}

void LeaveTheChat(Player& player) {
  for (const char* window : {"chat_window", "timeline_window"}) {
    player.Tap(Format("{0}/closeButton", window));
    player.WaitUntilGone(window);
  }
}

// Mio closes the age notice and writes; Ren, whose debug switch is on, reads her line as it is and is asked nothing,
// while his answer reaches Mio covered. Switched off, Ren's chat covers her line too once it is opened again.
TEST(FirstHour, BeforeAPairHasShownTheirAgeTheirLinesAreCoveredSaveOnADeviceWhoseDebugSwitchIsOn) {
  TwoPlayers two("ja");
  two.PairUp({.country = ""});
  two.server.SetDebugUser(two.renId);
  two.BothStartAgain();
  Player& mio = two.mio;
  Player& ren = two.ren;
  FlipTheDebugSwitch(ren, true);

  OpenChat(mio, "Ren");
  mio.WaitFor("age_verification_confirm_dialog/closeButton", 10);
  mio.Shot("first_hour/age_notice_in_the_chat");
  mio.Tap("age_verification_confirm_dialog/closeButton");
  mio.WaitUntilGone("age_verification_confirm_dialog");
  Write(mio, "はじめまして");
  EXPECT_TRUE(mio.Sees("chat_right_scroll_item/=はじめまして")) << "her own line, sent";

  OpenChat(ren, "Mio");
  ren.WaitFor("=はじめまして", 10);
  EXPECT_FALSE(ren.Sees("age_verification_confirm_dialog")) << "the age notice, with the switch on";
  EXPECT_FALSE(ren.Sees(kPartnersLineCovered)) << "Mio's line on the device whose switch is on";
  ren.Shot("first_hour/age_unchecked_line_read_with_the_switch");
  Write(ren, "よろしくね");

  mio.WaitFor(kPartnersLine, 10);
  EXPECT_TRUE(mio.Sees(kPartnersLineCovered)) << "Ren's line on the device without the switch";
  mio.Shot("first_hour/age_unchecked_line_covered");

  // Flipped while the chat is open, the switch leaves the lines as they were drawn; it counts from the next opening.
  FlipTheDebugSwitch(ren, false);
  ren.Advance(1);
  EXPECT_FALSE(ren.Sees(kPartnersLineCovered)) << "Mio's line in the chat left open once the switch is off";
  EXPECT_TRUE(ren.Sees("=はじめまして"));
  LeaveTheChat(ren);
  OpenChat(ren, "Mio");
  ren.WaitFor("age_verification_confirm_dialog/closeButton", 10);
  ren.Tap("age_verification_confirm_dialog/closeButton");
  ren.WaitUntilGone("age_verification_confirm_dialog");
  EXPECT_TRUE(ren.Sees(kPartnersLineCovered)) << "Mio's line once the switch is off";
  ren.Shot("first_hour/age_unchecked_line_covered_without_the_switch");
}

// The server's own settings, as a build for the staging server reads them: the same addresses under that name.
std::string StagingSettings(const DevServer& server, const std::string& folder) {
  JsonValue settings = FromJson<JsonValue>(ReadFile(server.settingsPath()));
  settings.Set("environment", "Staging");
  for (const char* addresses : {"api", "cdn"}) {
    JsonValue named = settings[addresses];
    named.Set("Staging", named["Development"]);
    settings.Set(addresses, named);
  }
  const std::string path = folder + "/staging-settings.json";
  WriteFileAtomically(path, ToJson(settings));
  return path;
}

// On the staging server the chat's age notice ends with the question whether to count the player as verified, and a
// yes uncovers the partner's line at once, with no fixed message offered to the partner.
TEST(FirstHour, OnTheStagingServerTheChatsAgeNoticeOffersTheDebugSwitchAndItsYesUncoversThePartnersLines) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  TemporaryFolder folder;
  Player mio{server, {.language = "ja"}};
  Player ren{server, {.language = "ja", .arguments = {"--settings", StagingSettings(server, folder.path())}}};
  PairUp(server, mio, "Mio", &ren, "Ren", {.country = "", .matchable = true, .backInGardens = true});

  OpenChat(mio, "Ren");
  mio.WaitFor("age_verification_confirm_dialog/closeButton", 10);
  mio.Tap("age_verification_confirm_dialog/closeButton");
  mio.WaitUntilGone("age_verification_confirm_dialog");
  Write(mio, "はじめまして");

  OpenChat(ren, "Mio");
  ren.WaitFor("age_verification_confirm_dialog/okButton", 10);
  EXPECT_TRUE(ren.Sees(kPartnersLineCovered)) << "Mio's line before the question";
  ren.Tap("age_verification_confirm_dialog/okButton");
  // The birthday given at the start may still be put right; it stands.
  ren.WaitFor("[BIRTHDAY_OK_BUTTON_TEXT]", 10);
  ren.Tap("[BIRTHDAY_OK_BUTTON_TEXT]");
  ren.WaitFor("age_verification_dialog/closeButton", 10);
  ren.Tap("age_verification_dialog/closeButton");
  ren.WaitFor("=年齢認証を行った事にしますか？", 10);
  ren.Shot("first_hour/age_switch_offered_on_staging");
  ren.Tap("common_dialog/okButton");
  ren.WaitUntilGone("common_dialog");
  ren.Advance(1);
  EXPECT_FALSE(ren.Sees("send_fixed_message_dialog"));
  EXPECT_TRUE(ren.Sees("=はじめまして"));
  EXPECT_FALSE(ren.Sees(kPartnersLineCovered)) << "Mio's line once Ren is counted as verified";
  ren.Shot("first_hour/age_switch_taken_on_staging");
}

}  // namespace
}  // namespace velmora
