// Two newcomers on one server and broker, in one language: they register, find each other by swiping, pair, share a
// garden, chat, become a couple, dress up, enter a contest, shop, draw, battle and follow the vote event. Every screen
// they meet is saved to shots/newcomers/<language>/, and no text on it may be cut off.
#include "base/strings.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

// What a player does on the way, done on the server: the tasks that open matching, the shop, the battles and the
// couple's offer.
constexpr int64_t kLaterTask = 10010004;
constexpr int64_t kShopTask = 10020002;
constexpr int64_t kBattleTask = 10060001;
constexpr int64_t kCoupleOfferableTask = 20040018;
constexpr int64_t kGnome = 300001;
constexpr int64_t kFrog = 300002;

// The words of the content that the journey taps, as each language shows them.
struct Language {
  const char* code;
  // The registration's country; none gives the form of the Japanese edition.
  const char* country;
  const char* firstCup;
  const char* firstRival;
  const char* drawTen;
};

constexpr Language kLanguages[] = {
    {"en", "=USA", "=Meadow Cup", "=Mio the Apprentice", "=Draw 10"},
    {"ja", "", "=野原の大会", "=見習いのミオ", "=10回引く"},
    {"ko", "=USA", "=들판 대회", "=견습생 미오", "=10회 뽑기"},
    {"zh-TW", "=USA", "=原野盃", "=學徒米歐", "=抽10次"},
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

std::vector<UserGardenInfo> SharedGardens(const UserDataInfo& data) {
  std::vector<UserGardenInfo> gardens;
  for (const UserGardenInfo& garden : data.userGardenList) {
    if (garden.shareUserId != 0) gardens.push_back(garden);
  }
  return gardens;
}

class Newcomers : public testing::TestWithParam<Language>, protected TwoPlayers {
 protected:
  Newcomers() : TwoPlayers(GetParam().code) {
    for (Player* player : {&mio, &ren}) player->AllowError("PairingDialogUIScript");
  }

  // Saves what the player sees, numbered in the order of the trip, and notes any text that does not fit.
  void Screen(Player& player, const std::string& what) {
    player.Advance(1);
    ++_shots;
    const std::string name = Format("{0}{1}_{2}", _shots < 10 ? "0" : "", _shots, what);
    player.Shot(Format("newcomers/{0}/{1}", GetParam().code, name));
    for (const std::string& text : player.ClippedTexts()) _clipped.push_back(name + ": " + text);
  }

  // As the README has it: the title, the form, the welcome and the notices of a first start.
  void Arrive(Player& player, const std::string& name) {
    player.WaitFor("userRegistrationButton", 120);
    Screen(player, "title_" + name);
    FillInRegistration(player, name, GetParam().country);
    Screen(player, "registration_" + name);
    player.Tap("user_registration_dialog/okButton");
    player.WaitFor("[TAP_TO_START]", 120);
    Screen(player, "tap_to_start_" + name);
    player.Tap("[TAP_TO_START]");
    player.WaitUntilGone("dummy_title_canvas");
    if (player.Sees("tutorial_screen")) Screen(player, "tutorial_" + name);
    WalkThroughTutorial(player);
    DismissNotices(player, Format("newcomers/{0}/notice_{1}", GetParam().code, name));
    Screen(player, "garden_" + name);
  }

  std::vector<std::string> _clipped;

 private:
  int _shots = 0;
};

TEST_P(Newcomers, MeetPairAndPlayEverythingTogether) {
  PairUp({.tasks = {kMatchingTaskId, kLaterTask, kShopTask, kBattleTask},
          .matchable = true,
          .ageProven = true,
          .paired = false,
          .arrive = [this](Player& player, const std::string& name) { Arrive(player, name); }});
  server.Grant(mioId, {{.itemType = ItemType::Currency, .itemId = 1, .num = 2000},
                       {.itemType = ItemType::Obje, .itemId = kGnome, .num = 1},
                       {.itemType = ItemType::Obje, .itemId = kFrog, .num = 1}});
  BothStartAgain();
  Screen(mio, "garden_with_matching");

  // Mio swipes Ren's card to the right.
  mio.Tap(kPairButton);
  mio.WaitFor("matching_swipe_item");
  mio.WaitFor("dragArea");
  mio.Advance(1);
  Screen(mio, "matching_deck");
  EXPECT_EQ(mio.TextOf("matching_swipe_item/nameText"), "Ren");
  SwipeCardRight(mio);
  mio.WaitFor("[USER_NOT_FOUND_1]", 10);
  Screen(mio, "matching_deck_empty");

  // Ren hears of it at once and accepts.
  ren.WaitFor("transition_to_matching_dialog", 20);
  Screen(ren, "offer_arrived");
  ren.Tap("transition_to_matching_dialog/closeButton");
  ren.Tap("receivedPairOfferButton");
  ren.WaitFor("matching_received_pair_offer_dialog/acceptButton");
  Screen(ren, "offers_received");
  ren.Tap("matching_received_pair_offer_dialog/acceptButton");
  Screen(ren, "accept_confirm");
  ren.Tap("common_dialog/okButton");
  ren.Advance(4);
  DismissNotices(ren, Format("newcomers/{0}/paired_ren", GetParam().code));
  mio.Tap("matching_dialog/closeButton");
  mio.Advance(3);
  DismissNotices(mio, Format("newcomers/{0}/paired_mio", GetParam().code));
  mio.WaitUntilGone("matching_dialog", 10);
  const auto shared = SharedGardens(server.UserData(mioId));
  ASSERT_EQ(shared.size(), 1u);
  ASSERT_EQ(SharedGardens(server.UserData(renId)).size(), 1u);
  gardenId = shared[0].id;
  server.CompleteTask(mioId, kCoupleOfferableTask, gardenId);
  server.CompleteTask(renId, kCoupleOfferableTask, gardenId);

  // Into the shared garden, where each sees the other walk and speak.
  for (Player* player : {&mio, &ren}) {
    GoToSharedGarden(*player);
    PanToTheSharedLawn(*player);
  }
  const Vec2 lawn = mio.Look("farm102").at(0).rect.Center() + Vec2{-100, 260};
  mio.Tap(At(lawn));
  mio.Advance(8);
  ren.WaitFor("pairContainer", 5);
  // Until Mio has walked onto the shared lawn on Ren's screen too, where words are shown over her.
  ren.Advance(8);
  mio.Tap("GardenAvatarProperty", "playerContainer");
  Screen(mio, "avatar_menu");
  mio.Type("messageField", "Hello, Ren!");
  mio.Tap("messageButton");
  // Time passes in each app only while it is played: Mio's app sends what was said meanwhile.
  mio.Advance(1.5);
  ren.WaitFor("=Hello, Ren!", 5);
  Screen(ren, "shared_garden_balloon");
  Screen(mio, "shared_garden");
  mio.Tap("avatar_action_window/screenButton");
  mio.WaitUntilGone("avatar_action_window");

  // The chat, both ways.
  OpenChat(mio, "Ren");
  mio.Type("inputField", "Shall we plant something?");
  mio.Tap("sendButton");
  Screen(mio, "chat_sent");
  OpenChat(ren, "Mio");
  ren.WaitFor("~Shall we plant", 5);
  ren.Type("inputField", "Tomatoes!");
  ren.Tap("sendButton");
  ren.Advance(1);
  mio.WaitFor("=Tomatoes!", 5);
  Screen(ren, "chat_received");
  mio.Tap("stampButton");
  Screen(mio, "chat_stamps");
  mio.Tap("stampCloseButton");
  mio.Tap("menuButton");
  Screen(mio, "chat_menu");

  // Mio asks Ren to be a couple; Ren accepts from the chat.
  mio.Tap("coupleOfferButton");
  mio.WaitFor("couple_dialog/okButton");
  Screen(mio, "couple_offer_confirm");
  mio.Tap("couple_dialog/okButton");
  mio.WaitFor("couple_offer_message_dialog");
  mio.Type("couple_offer_message_dialog/inputField", "Will you be mine?");
  Screen(mio, "couple_offer_message");
  mio.Tap("couple_offer_message_dialog/okButton");
  mio.Advance(8);
  Screen(mio, "couple_offer_scene");
  mio.WaitFor("common_dialog/okButton", 60);
  Screen(mio, "couple_offered");
  mio.Tap("common_dialog/okButton");

  ren.Tap("closeButton");
  ren.Advance(2);
  OpenChat(ren, "Mio");
  for (int second = 0; second < 20 && !ren.Sees("couple_offer_panel/okButton"); ++second) {
    ren.Advance(1);
    if (ren.Sees("couple_offer_effect_dialog/okButton")) {
      Screen(ren, "couple_offer_arrived");
      ren.Tap("couple_offer_effect_dialog/okButton");
      ren.WaitFor("common_dialog/okButton", 60);
      ren.Tap("common_dialog/okButton");
    }
  }
  ren.WaitFor("couple_offer_panel/okButton");
  Screen(ren, "couple_offer_panel");
  ren.Tap("couple_offer_panel/okButton");
  ren.WaitFor("couple_offer_message_dialog/okButton");
  ren.Type("couple_offer_message_dialog/inputField", "Yes, gladly!");
  ren.Tap("couple_offer_message_dialog/okButton");
  ren.Advance(18);
  Screen(ren, "couple_scene");
  ren.WaitFor("pairing_dialog/closeButton", 60);
  Screen(ren, "couple_pairing");
  ren.Tap("pairing_dialog/closeButton");
  ren.Advance(2);
  if (ren.Sees("couple_reward_dialog/okButton")) {
    Screen(ren, "couple_reward");
    ren.Tap("couple_reward_dialog/okButton");
  }
  DismissNotices(ren);
  for (const int64_t side : {mioId, renId}) {
    const auto gardens = SharedGardens(server.UserData(side));
    ASSERT_EQ(gardens.size(), 1u);
    EXPECT_TRUE(gardens[0].isCouple);
  }
  // Ren's answer reaches Mio at once, over the garden.
  mio.WaitFor("couple_offer_effect_dialog/okButton", 30);
  Screen(mio, "couple_answer_arrived");
  mio.Tap("couple_offer_effect_dialog/okButton");
  mio.WaitFor("pairing_dialog/closeButton", 90);
  Screen(mio, "couple_pairing_mio");
  mio.Tap("pairing_dialog/closeButton");
  mio.Advance(2);
  if (mio.Sees("couple_reward_dialog/okButton")) {
    Screen(mio, "couple_reward_mio");
    mio.Tap("couple_reward_dialog/okButton");
  }
  DismissNotices(mio, Format("newcomers/{0}/couple_mio", GetParam().code));
  if (mio.Sees("chat_window")) mio.Tap("closeButton");
  mio.Advance(1);
  if (mio.Sees("timeline_window")) mio.Tap("timeline_window/closeButton");

  // Mio dresses up, and enters the pair in the next contest.
  mio.Tap("avatarTab");
  mio.WaitFor("avatar_window/changeButton");
  Screen(mio, "dress_up");
  const auto pieces = mio.Look("avatar_parts_icon_item/iconButton");
  ASSERT_GE(pieces.size(), 3u);
  const Vec2 piece = pieces[2].rect.Center();
  mio.Tap(At(piece));
  Screen(mio, "dress_up_changed");
  mio.Tap("avatar_window/changeButton");
  mio.WaitFor("[AVATAR_SAVED]");
  mio.Tap("common_dialog/okButton");
  mio.Tap("avatar_window/fashionContestEntryButton");
  mio.WaitFor("fashion_contest_entry_dialog", 10);
  mio.Advance(1);
  Screen(mio, "contest_entry");
  mio.Tap("fashion_contest_entry_dialog/okButton");
  mio.WaitFor("[ENTRY_FASHION_CONTEST_TEXT]", 20);
  Screen(mio, "contest_entered");
  mio.Tap("common_dialog/okButton");
  mio.Advance(1);
  mio.Tap("avatar_window/footerDummyButton", "homeTab");
  mio.WaitUntilGone("avatar_window");
  DismissNotices(mio);

  // Ren votes in the running contest, and looks at its home.
  ren.Tap("fashionContestButton");
  ren.WaitFor("#voteLeft", 10);
  Screen(ren, "contest_vote");
  ren.Tap("#voteLeft");
  ren.Advance(3);
  ren.Tap("contestButton");
  ren.WaitFor("fashion_contest_dialog", 10);
  Screen(ren, "contest_home");
  ren.Tap("fashion_contest_dialog/closeButton");
  ren.Advance(1);
  ren.Tap("closeButton");
  DismissNotices(ren);

  // Mio shops: the day's first fertilizer, for 5 orbs.
  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  Screen(mio, "shop");
  mio.Tap("[SHOP_TAB_RISING_PURCHASE]");
  Screen(mio, "shop_rising");
  mio.Tap("shop_rising_purchase_scroll_item/button");
  mio.WaitFor("buy_item_dialog");
  Screen(mio, "shop_buy");
  mio.Tap("buy_item_dialog/buyButton");
  mio.WaitFor("common_receive_dialog");
  Screen(mio, "shop_bought");
  mio.Tap("common_receive_dialog/okButton");
  mio.Tap("shop_dialog/closeButton");
  DismissNotices(mio);

  // A draw of ten.
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  Screen(mio, "gacha");
  mio.Tap(GetParam().drawTen);
  mio.WaitFor("[YES]");
  Screen(mio, "gacha_confirm");
  mio.Tap("[YES]");
  mio.WaitFor("reExecuteButton", 60);
  Screen(mio, "gacha_result");
  mio.Tap("cancelButton");
  mio.WaitFor("framePanel");
  mio.Tap("gacha_window/footerDummyLeaveButton", "homeTab");
  mio.WaitUntilGone("gacha_window");
  DismissNotices(mio);

  // A battle with the first rival of the first cup.
  mio.Tap("battleButton");
  mio.WaitFor("battle_select_stage_dialog");
  Screen(mio, "battle_cups");
  mio.Tap(GetParam().firstCup);
  Screen(mio, "battle_stages");
  mio.Tap(GetParam().firstRival);
  Screen(mio, "battle_stage");
  mio.Tap("battleStartButton");
  if (mio.Sees("[BATTLE_START_CONFIRM_CONTENT]")) mio.Tap("[YES]");
  mio.WaitFor("battle_select_formation_dialog");
  mio.Advance(1);
  if (mio.Sees("web_view_dialog")) {
    Screen(mio, "battle_secret_objes");
    mio.Tap("web_view_dialog/closeButton");
  }
  mio.Tap("autoSelectButton");
  Screen(mio, "battle_formation");
  mio.Tap("battle_select_formation_dialog/okButton");
  if (mio.Sees("challengeBattleButton")) mio.Tap("challengeBattleButton");
  mio.WaitFor("battle_result_panel/skipButton");
  mio.Advance(3);
  Screen(mio, "battle");
  mio.Tap("battle_result_panel/skipButton");
  mio.WaitFor("battle_result_panel/closeButton", 60);
  Screen(mio, "battle_result");
  mio.Tap("battle_result_panel/closeButton");
  mio.Advance(3);
  mio.WaitFor("battle_reward_receive_dialog/closeButton", 20);
  Screen(mio, "battle_reward");
  mio.Tap("battle_reward_receive_dialog/closeButton");
  mio.WaitFor("battle_select_stage_dialog/closeButton");
  Screen(mio, "battle_cups_after");
  mio.Tap("battle_select_stage_dialog/closeButton");
  mio.WaitUntilGone("battle_select_stage_dialog");

  // Ren follows the vote event of the season from its button: its guide, a vote, then its home.
  ren.Tap("oshamasButton");
  ren.WaitFor("oshamas_vote_dialog", 20);
  ren.Advance(2);
  if (ren.Sees("web_view_dialog/closeButton")) {
    Screen(ren, "event_guide");
    ren.Tap("web_view_dialog/closeButton");
  }
  ren.WaitFor("#voteLeft", 10);
  Screen(ren, "event_vote");
  ren.Tap("#voteLeft");
  ren.Advance(4);
  ren.Tap("oshamas_vote_dialog/closeButton");
  // The home may bring the next votes and the guide a moment later; it is looked at once it stays on top.
  for (int step = 0, quiet = 0; step < 60 && quiet < 3; ++step) {
    const bool isHomeOnTop =
        ren.Sees("oshamas_home_dialog") && !ren.Sees("oshamas_vote_dialog") && !ren.Sees("web_view_dialog");
    quiet = isHomeOnTop ? quiet + 1 : 0;
    if (ren.Sees("web_view_dialog/closeButton")) ren.Tap("web_view_dialog/closeButton");
    if (ren.Sees("oshamas_vote_dialog/closeButton")) ren.Tap("oshamas_vote_dialog/closeButton");
    ren.Advance(0.5);
  }
  ren.WaitFor("oshamas_home_dialog/closeButton", 20);
  Screen(ren, "event_home");
  ren.Tap("oshamas_home_dialog/closeButton");

  EXPECT_THAT(_clipped, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Newcomers, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return Replace(info.param.code, "-", ""); });

}  // namespace
}  // namespace velmora
