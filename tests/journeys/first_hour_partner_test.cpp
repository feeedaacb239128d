// What one partner does in the shared garden and in the chat shows on the other's screen at once: the avatars, their
// actions, offers, presents and wishes.
#include <algorithm>
#include <tuple>

#include "base/lists.h"
#include "base/strings.h"
#include "records/endpoints/account.h"
#include "records/endpoints/avatar.h"
#include "records/endpoints/coax.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/farm.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/present.h"
#include "rules/heartplot.h"
#include "tests/journeys/random_deliveries.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

constexpr int64_t kCoaxOpenTaskId = 20030017;
constexpr int64_t kCoupleOfferableTaskId = 20040018;
constexpr int64_t kTwinBuns = 1007;  // Hair that may be given.
constexpr auto kOwnAvatar = "playerContainer";
constexpr int64_t kSeed = 10130001;      // For the own farm.
constexpr int64_t kLoveSeed = 20130001;  // For the shared one.

struct SceneSeen;
constexpr auto kTheWayInEnglish = "~Cross the bridge to the heart lawn";
constexpr auto kTheLawnInEnglish = "~Across the bridge lies the heart lawn you share with";
constexpr auto kLoveHouse = "house";

namespace GardenJourney {

// Over to the shared lawn, and a few steps onto it.
void WalkOntoTheLawn(Player& player, Vec2 offset) {
  DragToTheMiddle(player, kLandmark);
  player.Tap(Lawn(player, offset));
}

// From a start of the app, to the garden, where the notice of the way to the partner, who plays on, is waited for.
void StartAndLookForTheWay(Player& player, Player& partner, const std::string& theWay) {
  player.Restart();
  player.WaitFor("[TAP_TO_START]", 120);
  player.Tap("[TAP_TO_START]");
  for (int look = 0; look < 60 && !player.Sees(theWay); ++look) {
    player.Advance(0.5);
    partner.Advance(0.5);
  }
  EXPECT_TRUE(player.Sees(theWay)) << "the way to the partner is not shown on arrival";
  player.Shot("first_hour/the_way_on_arrival");
  WalkThroughTutorial(player);
  DismissNotices(player);
}

}  // namespace GardenJourney

// From the open chat's menu: asks the partner to be a couple, with a message.
void AskToBeACouple(Player& player) {
  TapMenuItem(player, "coupleOfferButton");
  player.WaitFor("couple_dialog/okButton");
  player.Tap("couple_dialog/okButton");
  player.WaitFor("couple_offer_message_dialog");
  player.Type("couple_offer_message_dialog/inputField", "Will you be mine?");
  player.Tap("couple_offer_message_dialog/okButton");
}

// Accepts from the offer's panel in the open chat, with a message.
void SayYesInTheChat(Player& player) {
  player.Tap("couple_offer_panel/okButton");
  player.WaitFor("couple_offer_message_dialog/okButton");
  player.Type("couple_offer_message_dialog/inputField", "Yes, gladly!");
  player.Tap("couple_offer_message_dialog/okButton");
}

// In their open chats Mio asks Ren to be a couple and goes back to the garden, where his yes, said in his chat, reaches
// her: the offer in his chat and the answer's notice over her garden, pictured under names that begin with `shots`.
void AskInTheChatAndHearOverTheGarden(Player& mio, Player& ren, const std::string& shots) {
  OpenChat(ren, "Mio");
  OpenChat(mio, "Ren");
  AskToBeACouple(mio);

  ren.WaitFor("couple_offer_panel/okButton", 10);
  ren.Shot(shots + "_offer_in_open_chat");
  mio.WaitFor("common_dialog/okButton", 60);
  mio.Tap("common_dialog/okButton");
  mio.WaitUntilGone("chat_window");

  SayYesInTheChat(ren);
  ren.Advance(1);
  mio.WaitFor("couple_offer_effect_dialog/okButton", 15);
  // The notice is pictured once it has faded in.
  mio.Advance(0.5);
  mio.Shot(shots + "_answer_arrived");
}

// Ren takes Mio's offer from the Offers window while both play, and both games go on into the garden they now share.
void PairWhilePlaying(TwoPlayers& two, bool isMioDebugUser = false) {
  two.PairUp({.matchable = true, .paired = false});
  if (isMioDebugUser) two.server.SetDebugUser(two.mioId);
  two.server.CallAs(two.mioId, PairOfferApiRequest{.shareUserId = two.renId, .message = "Hello!"});
  two.BothStartAgain();
  AcceptTheOfferWaiting(two.ren);
  two.ren.Tap("pairing_dialog/closeButton");
  two.mio.WaitFor("pairing_dialog/closeButton", 30);
  two.mio.Tap("pairing_dialog/closeButton");
}

// Played as journeys of the first hour, a test each: one fixture cannot serve the suite beside plain tests.
class PartnersJourney : private TwoPlayers {
 public:
  // Without `isLawnGrown` the shared garden has only its starting ground, and no couple can be offered yet.
  explicit PartnersJourney(bool isLawnGrown = true) {
    PairUp();
    for (const int64_t userId : {mioId, renId}) {
      if (!isLawnGrown) break;
      server.CompleteTask(userId, kCoaxOpenTaskId, gardenId);
      server.CompleteTask(userId, kCoupleOfferableTaskId, gardenId);
    }
    server.Grant(mioId, {{.itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 2},
                         {.itemType = ItemType::Property, .itemId = 1, .num = 5000}});
  }

  void PartnersStandApartAndSeeEachOthersActions();
  void ACoupleOfferAndItsAnswerReachThePartnerAtOnce();
  void TheCoupleOfferPanelShowsBothPartnersOnBothSides();
  void AWishReachesThePartnersGardenAndAPresentComesAtOnce();
  void AWishShowsInTheWishBoxUnderItsOwnBannerAndAsItsFilterKeepsIt();
  void TheCoupleSceneIsOneOnBothScreens();
  void AnOfferReceivedWhileAwayPlaysWhereItWasAsked();
  void TheSceneOfAnOfferTakesNoTapUntilItEnds();
  void ACoupleReplayedFromTheChatPlaysInOneSpot();
  void TheLoveLawnThatOneGrewIsTheOthersAndTheSceneIsOne();
  void ACropOfTheSharedFarmShowsOnBothScreensAndAnOwnOneOnlyOnItsOwner();
  void ACoupleMeetsOnTheLawnAfterTheSceneAndAfterEachRestart();
  void PartnersWhoMetOnTheLawnShowOnceInEachScene();
  void AReloadedGardenTakesThePartnerOffTheLawnOnTheOtherScreen();
  void TheSceneOfAnOfferAskedFromTheOwnGardenPlaysInTheSharedOne();
  void PeasPlantedAndHarvestedByOneChangeOnTheOthersScreenAsTheyPlay();
  void ANewNameReachesThePartnerWhilePlaying();
  void ANewNameRetitlesThePartnersOpenChat();
  void ATaskOneCompletesGrowsTheSharedGardenOnTheOthersScreenWhereHeStands();
  void APlayerWhoComesIntoTheSharedGardenAloneIsToldWhereThePairMeets();

 private:
  // Mio comes first, and Ren joins her.
  void BothInTheSharedGarden() {
    for (Player* player : {&mio, &ren}) StartInSharedGarden(*player);
    BothPlay(3);
  }

  // Over to the shared lawn, and a few steps onto it.
  static void WalkOntoTheLawn(Player& player, Vec2 offset) { GardenJourney::WalkOntoTheLawn(player, offset); }

  // Both on the lawn see both, and a walk of one there is seen by the other, under pictures named from `shots`.
  void BothMeetOnTheLawn(const std::string& shots);

  // In their open chats Mio asks Ren to be a couple and sees her scene through, and he says yes: the scenes of her
  // offer and of his answer, pictured under names that begin with `shots`.
  std::pair<SceneSeen, SceneSeen> AskAndAnswerInTheChats(const std::string& shots);
};

// What a player sees of an avatar: it is painted, and it stands on the screen.
bool SeesDrawn(Player& player, const std::string& avatar) {
  const std::vector<Sighting> sightings = player.Look(avatar);
  return std::ranges::any_of(sightings, [](const Sighting& seen) {
    return seen.isDrawn && Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(seen.rect.Center());
  });
}

// Each comes into the shared garden on their own side of it, where the partner is not shown; on the shared lawn both
// see both, side by side. There a wave of Mio's plays on Ren's screen too, once it has played on hers, and she walks
// on after it.
TEST(FirstHour, PartnersStandApartAndSeeEachOthersActions) {
  PartnersJourney().PartnersStandApartAndSeeEachOthersActions();
}

void PartnersJourney::PartnersStandApartAndSeeEachOthersActions() {
  BothInTheSharedGarden();
  for (Player* player : {&mio, &ren}) {
    player->WaitFor(kPartnersAvatar, 10);
    EXPECT_TRUE(SeesDrawn(*player, kOwnAvatar)) << "the own avatar is not seen on arrival";
    EXPECT_FALSE(SeesDrawn(*player, kPartnersAvatar)) << "the partner is shown off the shared lawn";
  }
  mio.Shot("first_hour/partners_arrived_mio");

  // Onto the shared lawn, where each is shown to the other.
  for (Player* player : {&mio, &ren}) {
    PanToTheSharedLawn(*player);
  }
  mio.Tap(Lawn(mio, {-200, 260}));
  ren.Tap(Lawn(ren, {-60, 260}));
  BothPlay(10);
  for (Player* player : {&mio, &ren}) {
    player->WaitFor(kPartnersAvatar, 5);
    EXPECT_TRUE(SeesDrawn(*player, kOwnAvatar)) << "the own avatar is not seen on the lawn";
    EXPECT_TRUE(SeesDrawn(*player, kPartnersAvatar)) << "the partner is not seen on the lawn";
    EXPECT_GT(Distance(Standing(*player, kOwnAvatar), Standing(*player, kPartnersAvatar)), 60)
        << "the avatars stand on one spot";
  }
  mio.Shot("first_hour/partners_on_the_lawn_mio");
  ren.Shot("first_hour/partners_on_the_lawn");

  mio.Tap("GardenAvatarProperty", kOwnAvatar);
  mio.WaitFor("avatar_action_window");
  mio.Tap("avatar_action_icon_item/iconButton", "=Wave");
  mio.Tap("avatar_action_window/screenButton");
  mio.WaitUntilGone("avatar_action_window");
  const Vec2 waved = Standing(ren, kPartnersAvatar);
  // The wave goes to Ren once it has played on Mio's screen, and plays there a window of messages later.
  bool isWaveSeen = false;
  for (int step = 0; step < 80 && !isWaveSeen; ++step) {
    mio.Advance(0.1);
    ren.Advance(0.1);
    isWaveSeen = ren.Sees("=101_Wave");
  }
  ren.Shot("first_hour/partner_waves");
  EXPECT_TRUE(isWaveSeen) << "Mio's wave did not play on Ren's screen";
  mio.Tap(Lawn(mio, {-300, 300}));
  BothPlay(4);
  EXPECT_GT(Distance(WhereThePartnerRests(ren), waved), 60) << "Mio did not walk on after her wave";
}

// Ren has the chat open when Mio asks him to be a couple: the offer shows there at once. Mio waits over the garden,
// where his answer reaches her as soon.
TEST(FirstHour, ACoupleOfferAndItsAnswerReachThePartnerAtOnce) {
  PartnersJourney().ACoupleOfferAndItsAnswerReachThePartnerAtOnce();
}

void PartnersJourney::ACoupleOfferAndItsAnswerReachThePartnerAtOnce() {
  BothInTheSharedGarden();
  AskInTheChatAndHearOverTheGarden(mio, ren, "first_hour/couple");
}

// The user whose avatar a thumbnail of the couple offer panel draws, as its picture's address names it
// ("Thumbnail/<cache>/<user id>_<size>_<time>/face"); 0 when it draws none.
int64_t UserDrawnIn(Player& player, const std::string& thumbnail) {
  const auto frames = player.Look("couple_offer_panel/" + thumbnail);
  if (frames.empty()) return 0;
  for (const Sighting& avatar : player.Look("couple_offer_panel/avatarImage")) {
    if (!frames.front().rect.Contains(avatar.rect.Center())) continue;
    std::string_view address = avatar.picture;
    if (address.ends_with("/face")) address.remove_suffix(std::string_view("/face").size());
    const std::string_view key = address.substr(address.rfind('/') + 1);
    return ParseLong(key.substr(0, key.find('_'))).value_or(0);
  }
  return 0;
}

// Mio asks Ren in their open chats: on the panel of the offer, his received and hers sent, each sees their own avatar
// in the thumbnail of their own and the partner's in the partner's.
TEST(FirstHour, TheCoupleOfferPanelShowsBothPartnersOnBothSides) {
  PartnersJourney().TheCoupleOfferPanelShowsBothPartnersOnBothSides();
}

void PartnersJourney::TheCoupleOfferPanelShowsBothPartnersOnBothSides() {
  // In buns, so that the two look different in the pictures too.
  AvatarUpdateApiRequest wear;
  static_cast<AvatarOutfit&>(wear) = server.CallAs(mioId, AvatarGetDeckApiRequest{.deckNo = 1}).userAvatarDeck;
  wear.deckNo = 1;
  wear.hairId = kTwinBuns;
  server.CallAs(mioId, wear);
  BothInTheSharedGarden();
  OpenChat(ren, "Mio");
  OpenChat(mio, "Ren");
  AskToBeACouple(mio);
  mio.WaitFor("common_dialog/okButton", 60);
  mio.Tap("common_dialog/okButton");
  mio.WaitUntilGone("chat_window");
  OpenChat(mio, "Ren");
  struct Side {
    Player& player;
    int64_t ownId;
    int64_t partnerId;
    const char* shot;
  };
  for (const Side& side : {Side{ren, renId, mioId, "first_hour/couple_offer_panel_received"},
                           Side{mio, mioId, renId, "first_hour/couple_offer_panel_sent"}}) {
    SCOPED_TRACE(side.shot);
    side.player.WaitFor("couple_offer_panel/shareUserThumbnailIcon", 10);
    for (int wait = 0; wait < 20 && (UserDrawnIn(side.player, "myThumbnailIcon") == 0 ||
                                     UserDrawnIn(side.player, "shareUserThumbnailIcon") == 0);
         ++wait) {
      side.player.Advance(0.5);
    }
    side.player.Shot(side.shot);
    EXPECT_EQ(UserDrawnIn(side.player, "myThumbnailIcon"), side.ownId);
    EXPECT_EQ(UserDrawnIn(side.player, "shareUserThumbnailIcon"), side.partnerId);
  }
}

// Where the scene's avatars stand on the screen, with the farm plot they stand by, once the camera is down by them: the
// offerer and the receiver by the plot. The same on both screens when the scene plays in one spot.
struct SceneSeen {
  Vec2 offerer;
  Vec2 receiver;
  Vec2 plot;
};

// Where the avatar of that name is painted on the screen, once for each copy of it.
std::vector<Vec2> DrawnAt(Player& player, const std::string& avatar) {
  std::vector<Vec2> seenAt;
  for (const Sighting& seen : player.Look(avatar))
    if (seen.isDrawn && Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(seen.rect.Center()))
      seenAt.push_back(seen.rect.Center());
  return seenAt;
}

SceneSeen WatchScene(Player& player, const std::string& offerer, const std::string& receiver) {
  player.WaitFor("play_animation_black_belt", 10);
  // The white-out, the flight down and the offer's words, until the camera rests by the pair. The wide shots of the
  // flight take in the lawn around the pair, where the garden's own avatars may stand.
  constexpr double kStep = 0.5;
  constexpr int kSteps = 26;
  bool isShownTwice = false;
  for (int step = 1; step <= kSteps; ++step) {
    player.Advance(kStep);
    for (const std::string& avatar : {offerer, receiver}) {
      if (isShownTwice || DrawnAt(player, avatar).size() <= 1) continue;
      isShownTwice = true;
      player.Shot("first_hour/couple_scene_shows_twice");
      ADD_FAILURE() << avatar << " shows twice " << step * kStep << " s into the scene: the garden's own beside the "
                    << "scene's";
    }
  }
  for (const Sighting& button : player.Look("shopButton")) {
    EXPECT_FALSE((Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(button.rect.Center())))
        << "the garden's buttons stand in the scene";
  }
  const auto drawn = [&](const std::string& avatar) {
    const std::vector<Vec2> seenAt = DrawnAt(player, avatar);
    if (!seenAt.empty()) return seenAt.front();
    ADD_FAILURE() << avatar << " is not seen in the scene";
    return Vec2{};
  };
  return {drawn(offerer), drawn(receiver), player.Look("farm103").at(0).rect.Center()};
}

// From where the camera rests by the pair until the white-out of the scene's end, each half second: neither partner
// shows twice, the garden's own avatar beside the scene's, in the answer's wide shots. Behind that white-out the
// garden's avatars come back, and the scene's pair stays until the belts are gone. The white-out of the scene's start
// has gone by the time the camera rests.
void WatchTheSceneToItsEnd(Player& player, const std::string& shots) {
  constexpr double kStep = 0.5;
  constexpr int kMostSteps = 80;
  bool isEnding = false;
  for (int step = 1; step <= kMostSteps && player.Sees("play_animation_black_belt"); ++step) {
    player.Advance(kStep);
    isEnding = isEnding || player.Sees("WhiteOutFx");
    for (const std::string avatar : {kOwnAvatar, kPartnersAvatar}) {
      if (isEnding || DrawnAt(player, avatar).size() <= 1) continue;
      player.Shot(shots + "_shows_twice");
      FAIL() << avatar << " shows twice " << step * kStep << " s after the camera came to rest by the pair";
    }
  }
  EXPECT_TRUE(isEnding) << "the scene ended without its white-out";
}

std::pair<SceneSeen, SceneSeen> PartnersJourney::AskAndAnswerInTheChats(const std::string& shots) {
  AskToBeACouple(mio);
  const SceneSeen mioAsking = WatchScene(mio, kOwnAvatar, kPartnersAvatar);
  mio.Shot(shots + "_asking_mio");
  mio.WaitFor("common_dialog/okButton", 60);
  mio.Tap("common_dialog/okButton");
  mio.WaitUntilGone("chat_window");

  ren.WaitFor("couple_offer_panel/okButton", 10);
  SayYesInTheChat(ren);
  const SceneSeen rens = WatchScene(ren, kPartnersAvatar, kOwnAvatar);
  ren.Shot(shots + "_ren");
  return {mioAsking, rens};
}

// Mio asks in the chat from the shared garden, and Ren, who opened the chat from his own, accepts there: her scene of
// the offer, his of the answer and hers of the answer, once she taps its notice, play in one spot of the shared garden
// with the offerer left of the receiver. The notice of the first date she marked today reaches him while he reads the
// chat; it waits until the couple is formed on his screen instead of opening over the scene.
TEST(FirstHour, TheCoupleSceneIsOneOnBothScreens) { PartnersJourney().TheCoupleSceneIsOneOnBothScreens(); }

void PartnersJourney::TheCoupleSceneIsOneOnBothScreens() {
  StartInSharedGarden(mio);
  ren.Restart();
  EnterGarden(ren);
  BothPlay(3);
  OpenChat(ren, "Mio");
  // Mio marks today as their first date, whose notice reaches Ren while he reads the chat.
  mio.Tap("calendarEventButton");
  mio.WaitFor("calendar_event_box_dialog");
  mio.Tap("registerSpecialCalendarEventButton");
  mio.WaitFor("calendar_event_select_special_event_dialog");
  AddTodayAsSpecialDay(mio, "First date");
  mio.Tap("calendar_event_box_dialog/closeButton");
  mio.WaitUntilGone("calendar_event_box_dialog");
  BothPlay(2);
  // Her own notice of the day she has just read.
  mio.WaitFor("calendar_event_detail_dialog", 5);
  mio.Tap("calendar_event_detail_dialog/closeButton");
  mio.WaitUntilGone("calendar_event_detail_dialog");
  OpenChat(mio, "Ren");
  const auto [mioAsking, rens] = AskAndAnswerInTheChats("first_hour/couple_scene");
  EXPECT_FALSE(ren.Sees("calendar_event_detail_dialog")) << "a notice opened over the scene";

  mio.WaitFor("couple_offer_effect_dialog/okButton", 10);
  mio.Advance(0.5);
  mio.Tap("couple_offer_effect_dialog/okButton");
  const SceneSeen mios = WatchScene(mio, kOwnAvatar, kPartnersAvatar);
  mio.Shot("first_hour/couple_scene_mio");
  EXPECT_FALSE(mio.Sees("calendar_event_detail_dialog")) << "a notice opened over the scene";

  EXPECT_LT(Distance(mioAsking.offerer, rens.offerer), 4) << "the offer is asked elsewhere than it is answered";
  for (const auto& [part, seenByMio, seenByRen] :
       {std::tuple{"offerer", mios.offerer, rens.offerer}, std::tuple{"receiver", mios.receiver, rens.receiver},
        std::tuple{"farm plot", mios.plot, rens.plot}}) {
    EXPECT_LT(Distance(seenByMio, seenByRen), 4) << "the " << part << " stands elsewhere on the two screens";
  }
  EXPECT_LT(mios.offerer.x, mios.receiver.x) << "the offerer is not on the left";

  // Once the couple is formed on his screen, the day's notice comes.
  ren.WaitFor("pairing_dialog", 40);
  ren.Shot("first_hour/couple_formed_ren");
  ren.Tap("pairing_dialog/closeButton");
  ren.WaitFor("calendar_event_detail_dialog", 10);
  ren.Shot("first_hour/couple_formed_then_the_day_ren");
}

// Mio asks while Ren's game is closed: on his return the notice of her offer plays the scene where hers played.
TEST(FirstHour, AnOfferReceivedWhileAwayPlaysWhereItWasAsked) {
  PartnersJourney().AnOfferReceivedWhileAwayPlaysWhereItWasAsked();
}

void PartnersJourney::AnOfferReceivedWhileAwayPlaysWhereItWasAsked() {
  StartInSharedGarden(mio);
  ren.Kill();
  OpenChat(mio, "Ren");
  AskToBeACouple(mio);
  const SceneSeen mios = WatchScene(mio, kOwnAvatar, kPartnersAvatar);
  mio.Shot("first_hour/couple_scene_away_mio");

  ren.Start();
  EnterGarden(ren);
  ren.WaitFor("couple_offer_effect_dialog/okButton", 30);
  ren.Advance(0.5);
  ren.Tap("couple_offer_effect_dialog/okButton");
  const SceneSeen rens = WatchScene(ren, kPartnersAvatar, kOwnAvatar);
  ren.Shot("first_hour/couple_scene_away_ren");
  for (const auto& [part, seenByMio, seenByRen] :
       {std::tuple{"offerer", mios.offerer, rens.offerer}, std::tuple{"receiver", mios.receiver, rens.receiver},
        std::tuple{"farm plot", mios.plot, rens.plot}}) {
    EXPECT_LT(Distance(seenByMio, seenByRen), 4) << "the " << part << " stands elsewhere on the two screens";
  }
}

// The scene of an offer that came while Ren was away takes no tap: the chat tab, tapped where it stands while the
// scene plays, opens no window under the scene, where the garden's buttons that the scene's end gives back would cover
// it.
TEST(FirstHour, TheSceneOfAnOfferTakesNoTapUntilItEnds) { PartnersJourney().TheSceneOfAnOfferTakesNoTapUntilItEnds(); }

void PartnersJourney::TheSceneOfAnOfferTakesNoTapUntilItEnds() {
  StartInSharedGarden(mio);
  ren.Kill();
  OpenChat(mio, "Ren");
  AskToBeACouple(mio);

  ren.Start();
  EnterGarden(ren);
  ren.WaitFor("couple_offer_effect_dialog/okButton", 30);
  const Vec2 chatTab = ren.Look("chatTab").at(0).rect.Center();
  ren.Advance(0.5);
  ren.Tap("couple_offer_effect_dialog/okButton");
  ren.WaitFor("play_animation_black_belt", 10);
  ren.Advance(2);
  ren.Tap(At(chatTab));
  ren.WaitUntilGone("play_animation_black_belt", 60);
  ren.Advance(2);
  ren.Shot("first_hour/couple_scene_tapped_during_it");
  EXPECT_FALSE(ren.Sees("timeline_window")) << "a tab tapped during the scene opened its window under it";
}

// Ren asked and Mio said yes while both were away; once his scene of her answer is over, each replays the couple from
// the chat, and both replays play in one spot, with Ren, who asked, on the left.
TEST(FirstHour, ACoupleReplayedFromTheChatPlaysInOneSpot) {
  PartnersJourney().ACoupleReplayedFromTheChatPlaysInOneSpot();
}

void PartnersJourney::ACoupleReplayedFromTheChatPlaysInOneSpot() {
  server.CallAs(mioId, DevelopCoupleOfferAndAcceptApiRequest{.targetUserGardenId = gardenId});
  std::vector<SceneSeen> seen;
  for (Player* player : {&mio, &ren}) {
    player->Restart();
    EnterGarden(*player);
    // The news of the couple first: Ren's scene of her answer plays to its end, and the pairing is greeted.
    for (int quiet = 0, second = 0; quiet < 6 && second < 120; ++second) {
      player->Advance(1);
      std::string next;
      for (const char* notice : {"couple_offer_effect_dialog/okButton", "pairing_dialog/closeButton", "[OK]"}) {
        if (player->Sees(notice)) next = notice;
      }
      if (next.empty()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      player->Tap(next);
      if (next.starts_with("couple_offer_effect_dialog")) player->WaitUntilGone("play_animation_black_belt", 60);
    }
    OpenChat(*player, player == &mio ? "Ren" : "Mio");
    TapMenuItem(*player, "replayCoupleEffectButton");
    player->Tap("common_dialog/okButton");
    player->WaitFor("couple_offer_effect_dialog/okButton", 30);
    player->Advance(0.5);
    player->Tap("couple_offer_effect_dialog/okButton");
    seen.push_back(player == &mio ? WatchScene(*player, kPartnersAvatar, kOwnAvatar)
                                  : WatchScene(*player, kOwnAvatar, kPartnersAvatar));
    player->Shot(player == &mio ? "first_hour/replay_mio" : "first_hour/replay_ren");
  }
  EXPECT_LT(seen[0].offerer.x, seen[0].receiver.x) << "the offerer is not on the left";
  for (const auto& [part, a, b] :
       {std::tuple{"offerer", seen[0].offerer, seen[1].offerer},
        std::tuple{"receiver", seen[0].receiver, seen[1].receiver}, std::tuple{"plot", seen[0].plot, seen[1].plot}}) {
    EXPECT_LT(Distance(a, b), 4) << "the " << part << " stands elsewhere on the two screens";
  }
}

// Ren grows the love lawn as far as a couple's offer while Mio is in her own garden and looks into her present box:
// once she comes over, she sees his lawn, house and all, where he sees it after a restart. There Ren stands by the
// house when she asks him in the chat, and he answers there too: the scene plays in one spot on both screens, on one
// lawn.
TEST(FirstHour, TheLoveLawnThatOneGrewIsTheOthersAndTheSceneIsOne) {
  PartnersJourney(false).TheLoveLawnThatOneGrewIsTheOthersAndTheSceneIsOne();
}

void PartnersJourney::TheLoveLawnThatOneGrewIsTheOthersAndTheSceneIsOne() {
  StartInSharedGarden(ren);
  mio.Restart();
  EnterGarden(mio);
  BothPlay(3);
  server.CompleteTask(renId, kCoupleOfferableTaskId, gardenId);
  mio.Tap("presentBoxButton");
  mio.WaitFor("present_box_dialog/closeButton");
  mio.Tap("present_box_dialog/closeButton");
  mio.WaitUntilGone("present_box_dialog");
  GoToSharedGarden(mio);
  ren.Restart();
  EnterGarden(ren);

  for (Player* player : {&mio, &ren}) {
    ASSERT_FALSE(player->Look(kLoveHouse).empty()) << "the love house is not in the shared garden";
    DragToTheMiddle(*player, kLoveHouse);
  }
  BothPlay(2);
  const Vec2 mioSees = mio.Look(kLoveHouse).at(0).rect.Center() - mio.Look(kLandmark).at(0).rect.Center();
  const Vec2 renSees = ren.Look(kLoveHouse).at(0).rect.Center() - ren.Look(kLandmark).at(0).rect.Center();
  EXPECT_LT(Distance(mioSees, renSees), 4) << "the love house stands elsewhere on the two screens";
  mio.Shot("first_hour/love_lawn_mio");
  ren.Shot("first_hour/love_lawn_ren");

  // He reads the chat over the love lawn when she asks him there.
  OpenChat(ren, "Mio");
  OpenChat(mio, "Ren");
  const auto [mioAsking, rens] = AskAndAnswerInTheChats("first_hour/love_lawn_scene");
  for (const auto& [part, seenByMio, seenByRen] : {std::tuple{"offerer", mioAsking.offerer, rens.offerer},
                                                   std::tuple{"receiver", mioAsking.receiver, rens.receiver},
                                                   std::tuple{"farm plot", mioAsking.plot, rens.plot}}) {
    EXPECT_LT(Distance(seenByMio, seenByRen), 4) << "the " << part << " stands elsewhere on the two screens";
  }
}

// Ren reads the chat when Mio wishes for something: his chat stays as he reads it, and over the garden the wish comes
// as a notice; his chat opened again shows it as hers does. Then Mio sends a present, and Ren, back over the garden,
// hears of it without anything to reload.
TEST(FirstHour, AWishReachesThePartnersGardenAndAPresentComesAtOnce) {
  PartnersJourney().AWishReachesThePartnersGardenAndAPresentComesAtOnce();
}

void PartnersJourney::AWishReachesThePartnersGardenAndAPresentComesAtOnce() {
  BothInTheSharedGarden();
  OpenChat(ren, "Mio");
  OpenChat(mio, "Ren");
  TapMenuItem(mio, "coaxSendButton");
  WishForFirstPiece(mio, "Ren");
  const std::string wish = mio.TextOf("chat_present_receive_scroll_item/iconToggle");

  for (int look = 0; look < 20; ++look) ren.Advance(0.5);
  EXPECT_FALSE(ren.Sees("chat_present_receive_scroll_item")) << "the wish was added to the chat as Ren read it";
  ren.Tap("chat_window/closeButton");
  ren.Advance(1);
  ren.Tap("timeline_window/closeButton");
  ren.WaitUntilGone("timeline_window");
  ren.WaitFor("coax_receive_dialog/okButton", 10);
  ren.Tap("coax_receive_dialog/okButton");
  ren.WaitUntilGone("coax_receive_dialog");
  OpenChat(ren, "Mio");
  ren.WaitFor("chat_present_receive_scroll_item", 10);
  EXPECT_EQ(ren.TextOf("chat_present_receive_scroll_item/iconToggle"), wish);
  ren.Shot("first_hour/wish_in_chat_opened_again");
  ren.Tap("chat_window/closeButton");
  ren.Advance(1);
  ren.Tap("timeline_window/closeButton");
  ren.WaitUntilGone("timeline_window");

  TapMenuItem(mio, "presentButton");
  mio.WaitFor("present_dialog");
  mio.Tap("button", "=Twin Buns");
  mio.WaitFor("send_present_dialog");
  mio.Tap("send_present_dialog/okButton");
  mio.WaitFor("[SENT_PRESENT]");
  mio.Tap("common_dialog/okButton");
  ren.WaitFor("~A present from Mio has arrived!", 10);
  ren.Shot("first_hour/present_arrived");
}

// Ren wishes for a piece of the first box of the gacha and for one of the second. Mio's wish box shows one box at a
// time, under its banner, and keeps what its filter keeps: set to the pieces she holds, it shows neither wish at
// first; kept to all of them, each shows under its own banner, once.
TEST(FirstHour, AWishShowsInTheWishBoxUnderItsOwnBannerAndAsItsFilterKeepsIt) {
  PartnersJourney().AWishShowsInTheWishBoxUnderItsOwnBannerAndAsItsFilterKeepsIt();
}

void PartnersJourney::AWishShowsInTheWishBoxUnderItsOwnBannerAndAsItsFilterKeepsIt() {
  constexpr int64_t kFirstBox = 1;
  constexpr int64_t kSecondBox = 2;
  constexpr int64_t kOfTheFirstBox = 1008;
  constexpr int64_t kOfTheSecondBox = 2013;
  const int64_t rensSide = GardenUtil::FindGardenSharedWith(server.UserData(renId), mioId)->id;
  const auto wish = [](int64_t box, int64_t piece) {
    return ItemGachaBoxSetMI{.item = {.itemType = ItemType::AvatarEquipment, .itemId = piece, .num = 1},
                             .GachaBoxId = box};
  };
  server.CallAs(renId, CoaxSendApiRequest{.targetUserGardenId = rensSide,
                                          .coaxType = CoaxType::Present,
                                          .itemGachaBoxSetList = {wish(kFirstBox, kOfTheFirstBox),
                                                                  wish(kSecondBox, kOfTheSecondBox)}});
  StartInSharedGarden(mio);
  DismissNotices(mio);
  OpenChat(mio, "Ren");
  TapMenuItem(mio, "coaxReceiveButton");
  mio.WaitFor("coax_box_dialog/filterButton");
  mio.Tap("coax_box_dialog/filterButton");
  mio.WaitFor("coax_box_dialog/[FILTER_POSSESS]");
  mio.Advance(1);
  EXPECT_FALSE(mio.Sees("coax_box_avatar_equipment_scroll_item")) << "a wish for a piece that Mio lacks";
  mio.Shot("first_hour/wish_box_kept_to_what_is_held");

  for (const int64_t piece : {kOfTheFirstBox, kOfTheSecondBox}) {
    EXPECT_EQ(BannersShowingTheWish(mio, piece), 1) << "the wish for piece " << piece << " in the wish box";
  }
  EXPECT_TRUE(mio.Sees("coax_box_dialog/[FILTER_NONE]"));
  mio.Shot("first_hour/wish_box_second_banner");
}

// Ren takes Mio's offer from the Offers window, and both games go on into the garden they now share, each on its own
// side of it: there each screen shows its own avatar and not the partner's, whoever of the two came in first.
TEST(FirstHour, PartnersWhoPairWhilePlayingArriveApart) {
  TwoPlayers two;
  Player& mio = two.mio;
  Player& ren = two.ren;
  PairWhilePlaying(two);
  // Each one's first-visit lines end while the partner is there already, and the partner stays hidden off the lawn.
  WalkThroughTutorial(ren);
  mio.WaitFor(kPartnersAvatar, 20);
  WalkThroughTutorial(mio);
  mio.Advance(0.5);
  EXPECT_FALSE(SeesDrawn(mio, kPartnersAvatar)) << "the end of the first visit's lines shows the partner off the lawn";
  mio.Shot("first_hour/paired_and_the_lines_ended_mio");
  for (Player* player : {&mio, &ren}) DismissNotices(*player);
  for (Player* player : {&mio, &ren}) {
    player->WaitFor(kPartnersAvatar, 10);
    // Each is told where the other stands once on arrival and once more when the other comes in.
    two.BothPlay(3);
    EXPECT_TRUE(SeesDrawn(*player, kOwnAvatar)) << "the own avatar is not seen on arrival";
    EXPECT_FALSE(SeesDrawn(*player, kPartnersAvatar)) << "the partner is shown off the shared lawn";
  }
  mio.Shot("first_hour/paired_and_arrived_mio");
  ren.Shot("first_hour/paired_and_arrived_ren");
}

// Ren takes Mio's offer from the Offers window while both play; then Mio grows their love lawn by the debug menu's task
// skip, which reloads her garden, and asks him in the chat. He says yes in his, and the answer reaches her over the
// garden at once, as her chat and her list of partners learn of the couple.
TEST(FirstHour, ACoupleAnswerReachesTheAskerWhoPairedWhilePlayingAndReloadedHerGarden) {
  TwoPlayers two;
  PairWhilePlaying(two, true);
  for (Player* player : {&two.mio, &two.ren}) {
    WalkThroughTutorial(*player);
    DismissNotices(*player);
  }
  SkipTasks(two.mio, kCoupleOfferableTaskId);
  DismissNotices(two.mio);
  AskInTheChatAndHearOverTheGarden(two.mio, two.ren, "first_hour/couple_after_pairing_and_a_reload");
}

// Whether a crop is painted on that plot.
bool PaintsCropOn(Player& player, const std::string& plot) {
  const std::vector<Sighting> plots = player.Look(plot);
  if (plots.empty()) return false;
  const Vec2 at = plots.front().rect.Center();
  return std::ranges::any_of(player.Look("crop"), [&](const Sighting& seen) {
    // The crop stands on the soil, a little above the plot's middle.
    const Vec2 offset = seen.rect.Center() - at;
    return seen.isDrawn && std::abs(offset.x) < 60 && std::abs(offset.y) < 150 &&
           Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(seen.rect.Center());
  });
}

// The shared garden shows each player the plots of their own garden beside those of the shared farm. A crop of the
// shared farm is one record for both, which the partner's garden shows from its next rebuild; a crop of Mio's own farm
// is hers alone, and Ren's plot in that place shows his own farm.
TEST(FirstHour, ACropOfTheSharedFarmShowsOnBothScreensAndAnOwnOneOnlyOnItsOwner) {
  PartnersJourney().ACropOfTheSharedFarmShowsOnBothScreensAndAnOwnOneOnlyOnItsOwner();
}

void PartnersJourney::ACropOfTheSharedFarmShowsOnBothScreensAndAnOwnOneOnlyOnItsOwner() {
  server.Grant(mioId, {{.itemType = ItemType::Seed, .itemId = kSeed, .num = 1},
                       {.itemType = ItemType::Seed, .itemId = kLoveSeed, .num = 1}});
  BothInTheSharedGarden();
  const UserDataInfo data = server.UserData(mioId, gardenId);
  const auto seedOf = [&](int64_t seedId) { return FindBy(data.userSeedList, &UserSeedInfo::seedId, seedId)->id; };
  const auto plot = [&](int32_t slot, bool isShared) {
    return FindIf(data.userFarmList, [&](const UserFarmInfo& farm) {
      return farm.slotNumber == slot && (farm.userGardenId == gardenId) == isShared;
    });
  };
  ASSERT_TRUE(plot(1, false) && plot(101, true));
  ASSERT_EQ(plot(1, false)->currentState, UserFarmCurrentStateType::None);
  FarmPlantListApiRequest planting;
  planting.userGardenId = gardenId;
  planting.plantSeedSetList = {{.userSeedId = seedOf(kSeed), .userFarmId = plot(1, false)->id},
                               {.userSeedId = seedOf(kLoveSeed), .userFarmId = plot(101, true)->id}};
  server.CallAs(mioId, planting);

  // Back from a pause each garden is rebuilt from what the server holds.
  for (Player* player : {&mio, &ren}) {
    player->Raise("pause");
    player->Raise("resume");
  }
  BothPlay(5);
  const UserDataInfo rens = server.UserData(renId, gardenId);
  const auto* rensPlot = FindIf(rens.userFarmList, [&](const UserFarmInfo& farm) {
    return farm.slotNumber == 1 && farm.userGardenId != gardenId;
  });
  ASSERT_TRUE(rensPlot);
  EXPECT_TRUE(PaintsCropOn(mio, "farm1")) << "Mio's own crop is not painted on her screen";
  EXPECT_EQ(PaintsCropOn(ren, "farm1"), rensPlot->currentState != UserFarmCurrentStateType::None)
      << "Ren's plot shows another farm than his own";
  ren.Shot("first_hour/own_plots_ren");
  mio.Shot("first_hour/own_plots_mio");

  // Over to the shared lawn, where the shared farm lies.
  for (Player* player : {&mio, &ren}) {
    PanToTheSharedLawn(*player);
    player->Advance(1);
    EXPECT_TRUE(PaintsCropOn(*player, "farm101")) << "the shared farm's crop is not painted";
  }
  ren.Shot("first_hour/shared_crop_ren");
}

void PartnersJourney::BothMeetOnTheLawn(const std::string& shots) {
  WalkOntoTheLawn(mio, {-200, 260});
  WalkOntoTheLawn(ren, {-60, 260});
  BothPlay(10);
  for (Player* player : {&mio, &ren}) {
    EXPECT_TRUE(SeesDrawn(*player, kOwnAvatar)) << "the own avatar is not seen on the lawn";
    EXPECT_TRUE(SeesDrawn(*player, kPartnersAvatar)) << "the partner is not seen on the lawn";
  }
  mio.Shot(shots + "_mio");
  ren.Shot(shots + "_ren");
  if (!ren.Sees(kPartnersAvatar)) return;
  // A few steps further along the lawn, away from Ren, who stands on her right.
  const Vec2 before = WhereThePartnerRests(ren);
  mio.Tap(Lawn(mio, {-350, 260}));
  BothPlay(6);
  EXPECT_GT(Distance(WhereThePartnerRests(ren), before), 40) << "a walk of Mio's is not seen by Ren";
  EXPECT_TRUE(SeesDrawn(ren, kPartnersAvatar)) << "Mio is not seen where she walked";
}

// Each stands on their own side after the couple scene and after a start of the game, where the partner is not shown;
// after a start each is told the way to the shared lawn, where both see both and a walk of one is seen by the other.
TEST(FirstHour, ACoupleMeetsOnTheLawnAfterTheSceneAndAfterEachRestart) {
  PartnersJourney().ACoupleMeetsOnTheLawnAfterTheSceneAndAfterEachRestart();
}

void PartnersJourney::ACoupleMeetsOnTheLawnAfterTheSceneAndAfterEachRestart() {
  StartInSharedGarden(mio);
  ren.Restart();
  EnterGarden(ren);
  BothPlay(3);
  OpenChat(ren, "Mio");
  OpenChat(mio, "Ren");
  AskAndAnswerInTheChats("first_hour/meet_scene");
  // Once the couple is formed on the screen of each, each stands on their own side.
  for (Player* player : {&ren, &mio}) {
    if (player == &mio) {
      mio.WaitFor("couple_offer_effect_dialog/okButton", 10);
      mio.Advance(0.5);
      mio.Tap("couple_offer_effect_dialog/okButton");
    }
    player->WaitFor("pairing_dialog/closeButton", 90);
    player->Tap("pairing_dialog/closeButton");
    player->WaitUntilGone("pairing_dialog");
    player->Shot(player == &mio ? "first_hour/the_way_after_the_scene_mio" : "first_hour/the_way_after_the_scene_ren");
  }
  for (Player* player : {&mio, &ren}) DismissNotices(*player);
  BothMeetOnTheLawn("first_hour/met_after_the_scene");

  for (Player* player : {&ren, &mio}) {
    GardenJourney::StartAndLookForTheWay(*player, player == &ren ? mio : ren, kTheWayInEnglish);
    BothMeetOnTheLawn(player == &ren ? "first_hour/met_after_ren_restarted" : "first_hour/met_after_mio_restarted");
  }
}

// Both stand on the lawn, in sight of the scene's spot, when Mio asks Ren in the chat and he says yes there: in her
// scene of the offer, in his of the answer and in hers of the answer, each partner shows once, as the scene's avatar.
TEST(FirstHour, PartnersWhoMetOnTheLawnShowOnceInEachScene) {
  PartnersJourney().PartnersWhoMetOnTheLawnShowOnceInEachScene();
}

void PartnersJourney::PartnersWhoMetOnTheLawnShowOnceInEachScene() {
  BothInTheSharedGarden();
  BothMeetOnTheLawn("first_hour/met_before_the_scene");
  OpenChat(ren, "Mio");
  OpenChat(mio, "Ren");
  AskToBeACouple(mio);
  WatchScene(mio, kOwnAvatar, kPartnersAvatar);
  WatchTheSceneToItsEnd(mio, "first_hour/lawn_scene_offer_mio");
  mio.WaitFor("common_dialog/okButton", 60);
  mio.Tap("common_dialog/okButton");
  mio.WaitUntilGone("chat_window");

  ren.WaitFor("couple_offer_panel/okButton", 10);
  SayYesInTheChat(ren);
  WatchScene(ren, kPartnersAvatar, kOwnAvatar);
  WatchTheSceneToItsEnd(ren, "first_hour/lawn_scene_answer_ren");
  mio.WaitFor("couple_offer_effect_dialog/okButton", 10);
  mio.Advance(0.5);
  mio.Tap("couple_offer_effect_dialog/okButton");
  WatchScene(mio, kOwnAvatar, kPartnersAvatar);
  WatchTheSceneToItsEnd(mio, "first_hour/lawn_scene_answer_mio");
}

// Both meet on the lawn; then Mio's garden is reloaded, which puts her back at her start on her own side: Ren sees her
// leave the lawn too, and does not keep her copy where she stood.
TEST(FirstHour, AReloadedGardenTakesThePartnerOffTheLawnOnTheOtherScreen) {
  PartnersJourney().AReloadedGardenTakesThePartnerOffTheLawnOnTheOtherScreen();
}

void PartnersJourney::AReloadedGardenTakesThePartnerOffTheLawnOnTheOtherScreen() {
  server.SetDebugUser(mioId);
  BothInTheSharedGarden();
  BothMeetOnTheLawn("first_hour/met_before_the_reload");
  ASSERT_TRUE(SeesDrawn(ren, kPartnersAvatar));

  // The debug menu's reload of the garden, after it has spread the materials.
  TapDebugMenuEntry(mio, "デバッグ機能", "素材全生成");
  mio.WaitFor("~OKを押すと素材", 10);
  mio.Tap("common_dialog/okButton");
  mio.WaitFor("~庭をリロードします", 30);
  mio.Tap("common_dialog/okButton");
  BothPlay(8);
  EXPECT_FALSE(SeesDrawn(ren, kPartnersAvatar))
      << "Ren still sees Mio on the lawn after her reload put her at her start";
  ren.Shot("first_hour/after_the_reload_ren");
}

// Mio asks Ren in the chat she opened from her own garden: her scene makes the shared garden hers on the screen, built
// behind its white-out while the scene goes on, and plays in it as it plays on Ren's.
TEST(FirstHour, TheSceneOfAnOfferAskedFromTheOwnGardenPlaysInTheSharedOne) {
  PartnersJourney().TheSceneOfAnOfferAskedFromTheOwnGardenPlaysInTheSharedOne();
}

void PartnersJourney::TheSceneOfAnOfferAskedFromTheOwnGardenPlaysInTheSharedOne() {
  StartInSharedGarden(ren);
  mio.Restart();
  EnterGarden(mio);
  BothPlay(3);
  ASSERT_EQ(mio.ShownGardens().shown, mio.ShownGardens().own) << "Mio does not start in her own garden";
  ASSERT_TRUE(mio.Look(kPartnersAvatar).empty()) << "Mio's own garden holds a partner";
  OpenChat(ren, "Mio");
  OpenChat(mio, "Ren");
  const auto [mioAsking, rens] = AskAndAnswerInTheChats("first_hour/brought_into_the_scene");
  EXPECT_NE(mio.ShownGardens().shown, mio.ShownGardens().own) << "the scene did not bring Mio into the shared garden";
  EXPECT_LT(Distance(mioAsking.plot, rens.plot), 4) << "the offer is asked elsewhere than it is answered";
  BothPlay(2);
  mio.Shot("first_hour/brought_into_the_shared_garden_mio");
}

// What the shared garden's first visit shows in one language, by parts of its texts.
struct FirstVisitWords {
  const char* language;
  const char* country;    // A target of the sign-up's list, or none for the Japanese edition.
  const char* plotsLine;  // The tutorial's line on the plots of the shared farm.
  const char* wayLine;    // Its line on the way to the partner.
  const char* theWay;     // The notice that shows the way when the partner is in the garden.
};

// Mio comes into the shared garden for the first time while Ren plays there. The tutorial's line on the shared plots
// shows those plots and not her own; its next lines show the lawn where the partners see each other and come back to
// her; a notice tells her the way to Ren, and there both see both.
void TheFirstVisitShowsTheSharedPlotsAndTheWayToThePartner(const FirstVisitWords& words) {
  TwoPlayers two(words.language);
  Player& mio = two.mio;
  Player& ren = two.ren;
  two.PairUp({.country = words.country});
  StartInSharedGarden(ren);

  // The pair's notices come first, in her own garden, whose pair button leads to the shared one; the shared garden's
  // chapter starts as the game opens in it.
  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  mio.Tap("[TAP_TO_START]");
  mio.WaitUntilGone("dummy_title_canvas");
  for (int step = 0; step < 30 && mio.ShownGardens().shown == mio.ShownGardens().own; ++step) {
    if (mio.Sees("pairing_dialog/closeButton")) {
      mio.Tap("pairing_dialog/closeButton");
    } else if (mio.Sees("[OK]")) {
      mio.Tap("[OK]");
    } else if (mio.Sees("tutorial_screen")) {
      WalkOneStep(mio);
    } else if (mio.Sees(kPairButton)) {
      mio.Tap(kPairButton);
      mio.WaitUntilGone("dummy_garden_canvas");
    } else {
      mio.Advance(1);
    }
  }
  mio.SaveSettings();
  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  mio.Tap("[TAP_TO_START]");
  mio.WaitUntilGone("dummy_title_canvas");
  for (int step = 0; step < 20 && !mio.Sees(words.plotsLine); ++step) WalkOneStep(mio);
  ASSERT_TRUE(mio.Sees(words.plotsLine)) << "the tutorial of the shared garden did not come";
  mio.Advance(2);
  const auto onScreen = [&](const std::string& plot) {
    const std::vector<Sighting> seen = mio.Look(plot);
    return !seen.empty() && Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(seen.front().rect.Center());
  };
  EXPECT_TRUE(onScreen("farm102")) << "the shared plots are not shown as the tutorial speaks of them";
  EXPECT_FALSE(onScreen("farm2")) << "the own plots are shown as the shared ones";
  mio.Shot(Format("first_hour/first_visit_plots_{0}", words.language));

  for (int step = 0; step < 10 && !mio.Sees(words.wayLine); ++step) WalkOneStep(mio);
  ASSERT_TRUE(mio.Sees(words.wayLine)) << "the tutorial does not tell the way to the partner";
  mio.Advance(2);
  mio.Shot(Format("first_hour/first_visit_the_way_{0}", words.language));
  WalkThroughTutorial(mio);
  two.BothPlay(2);
  EXPECT_TRUE(SeesDrawn(mio, kOwnAvatar)) << "the tutorial leaves the player out of sight";
  EXPECT_TRUE(mio.Sees(words.theWay)) << "the way to the partner is not shown on arrival";
  mio.Shot(Format("first_hour/first_visit_arrived_{0}", words.language));
  DismissNotices(mio);

  GardenJourney::WalkOntoTheLawn(mio, {-200, 260});
  GardenJourney::WalkOntoTheLawn(ren, {-60, 260});
  two.BothPlay(10);
  for (Player* player : {&mio, &ren}) {
    EXPECT_TRUE(SeesDrawn(*player, kPartnersAvatar)) << "the partner is not seen on the lawn";
  }
  mio.Shot(Format("first_hour/first_visit_met_{0}", words.language));
}

TEST(FirstHour, TheFirstVisitShowsTheSharedPlotsAndTheWayToThePartnerInEnglish) {
  TheFirstVisitShowsTheSharedPlotsAndTheWayToThePartner(
      {"en", "=USA", "~Plots here grow crops for you both", "~Cross the bridge to this lawn", kTheWayInEnglish});
}

TEST(FirstHour, TheFirstVisitShowsTheSharedPlotsAndTheWayToThePartnerInJapanese) {
  TheFirstVisitShowsTheSharedPlotsAndTheWayToThePartner(
      {"ja", "", "~ここの畑はふたりのもの", "~橋をわたってこの芝生へ", "~橋をわたって、ハートの芝生で会おう"});
}

TEST(FirstHour, TheFirstVisitShowsTheSharedPlotsAndTheWayToThePartnerInKorean) {
  TheFirstVisitShowsTheSharedPlotsAndTheWayToThePartner(
      {"ko", "=USA", "~여기 밭은 두 사람의 것", "~다리를 건너 이 잔디밭으로", "~다리를 건너 하트 잔디밭으로"});
}

TEST(FirstHour, TheFirstVisitShowsTheSharedPlotsAndTheWayToThePartnerInTraditionalChinese) {
  TheFirstVisitShowsTheSharedPlotsAndTheWayToThePartner(
      {"zh-TW", "=USA", "~這裡的田地屬於你們兩人", "~走過橋來到這片草地", "~走過橋到愛心草地"});
}

// Peas that Mio plants on the shared farm come up on Ren's screen while both play, and once she has harvested them
// they are gone from it, so that his tap finds nothing ripe there.
TEST(FirstHour, PeasPlantedAndHarvestedByOneChangeOnTheOthersScreenAsTheyPlay) {
  PartnersJourney().PeasPlantedAndHarvestedByOneChangeOnTheOthersScreenAsTheyPlay();
}

void PartnersJourney::PeasPlantedAndHarvestedByOneChangeOnTheOthersScreenAsTheyPlay() {
  constexpr auto kLovePlot = "farm101";
  server.Grant(mioId, {{.itemType = ItemType::Seed, .itemId = kLoveSeed, .num = 1}});
  BothInTheSharedGarden();
  DragToTheMiddle(ren, kLovePlot);
  ASSERT_FALSE(PaintsCropOn(ren, kLovePlot));
  const UserDataInfo data = server.UserData(mioId, gardenId);
  const UserFarmInfo* plot = FindIf(data.userFarmList, [&](const UserFarmInfo& farm) {
    return farm.slotNumber == 101 && farm.userGardenId == gardenId;
  });
  ASSERT_TRUE(plot);
  FarmPlantListApiRequest planting;
  planting.userGardenId = gardenId;
  planting.plantSeedSetList = {{FindBy(data.userSeedList, &UserSeedInfo::seedId, kLoveSeed)->id, plot->id}};
  const auto planted = server.CallAs(mioId, planting).userFarmList;

  BothPlay(3);
  ren.Shot("first_hour/peas_planted_seen_by_ren");
  EXPECT_TRUE(PaintsCropOn(ren, kLovePlot)) << "Mio's peas are not painted on Ren's screen";

  server.MoveClock(TimeSpan::FromSeconds(planted.at(0).harvestDuration));
  FarmHarvestListApiRequest harvest{.userFarmIdList = {plot->id}};
  harvest.userGardenId = gardenId;
  server.CallAs(mioId, harvest);
  BothPlay(3);
  ren.Shot("first_hour/peas_harvested_seen_by_ren");
  EXPECT_FALSE(PaintsCropOn(ren, kLovePlot)) << "the harvested peas still stand on Ren's screen";
}

// Mio takes a new name while Ren plays in their garden: his game tells him so at once, and names her anew.
TEST(FirstHour, ANewNameReachesThePartnerWhilePlaying) { PartnersJourney().ANewNameReachesThePartnerWhilePlaying(); }

void PartnersJourney::ANewNameReachesThePartnerWhilePlaying() {
  server.Grant(mioId, {{.itemType = ItemType::Currency, .num = 600}});
  StartInSharedGarden(ren);
  server.CallAs(mioId, AccountChangeNameApiRequest{.name = "Mia"});

  ren.WaitFor("notification_with_thumbnail_dialog/okButton", 10);
  ren.Advance(1);
  ren.Shot("first_hour/new_name_told");
  EXPECT_TRUE(ren.Sees("~Mia")) << "the notice does not give her new name";
  ren.Tap("notification_with_thumbnail_dialog/okButton");
  ren.WaitUntilGone("notification_with_thumbnail_dialog");
  OpenTimeline(ren);
  ren.Advance(1);
  ren.Shot("first_hour/new_name_in_the_timeline");
  EXPECT_TRUE(ren.Sees("=Mia"));
  EXPECT_FALSE(ren.Sees("=Mio"));
}

// Ren is chatting with Mio when she takes a new name: the head of his chat names her anew, as the list did.
TEST(FirstHour, ANewNameRetitlesThePartnersOpenChat) { PartnersJourney().ANewNameRetitlesThePartnersOpenChat(); }

void PartnersJourney::ANewNameRetitlesThePartnersOpenChat() {
  server.Grant(mioId, {{.itemType = ItemType::Currency, .num = 600}});
  StartInSharedGarden(ren);
  OpenChat(ren, "Mio");
  ASSERT_EQ(ren.TextOf("chat_window/titleText"), "Mio");
  server.CallAs(mioId, AccountChangeNameApiRequest{.name = "Mia"});

  ren.WaitFor("chat_window/=Mia", 10);
  ren.Advance(1);
  ren.Shot("first_hour/new_name_in_the_open_chat");
  EXPECT_EQ(ren.TextOf("chat_window/titleText"), "Mia");
}

// Both play in the shared garden, Ren waiting on the lawn, when Mio completes the task that grows it: the love house
// stands on his screen at once, and the garden that catches up around him leaves him, and his view, where they were.
TEST(FirstHour, ATaskOneCompletesGrowsTheSharedGardenOnTheOthersScreenWhereHeStands) {
  PartnersJourney(false).ATaskOneCompletesGrowsTheSharedGardenOnTheOthersScreenWhereHeStands();
}

void PartnersJourney::ATaskOneCompletesGrowsTheSharedGardenOnTheOthersScreenWhereHeStands() {
  BothInTheSharedGarden();
  ASSERT_TRUE(ren.Look(kLoveHouse).empty()) << "the love house stands before its task";
  WalkOntoTheLawn(ren, {-60, 260});
  BothPlay(6);
  const Vec2 standing = Standing(ren, kOwnAvatar);
  const Vec2 landmark = ren.Look(kLandmark).at(0).rect.Center();

  server.CompleteTask(mioId, kCoupleOfferableTaskId, gardenId);
  for (int look = 0; look < 20 && ren.Look(kLoveHouse).empty(); ++look) BothPlay(0.5);
  BothPlay(2);
  ren.Shot("first_hour/grown_by_the_partner_ren");
  EXPECT_FALSE(ren.Look(kLoveHouse).empty()) << "the love house that Mio's task opened is not on Ren's screen";
  EXPECT_LT(Distance(Standing(ren, kOwnAvatar), standing), 4) << "the garden's catching up moved Ren's avatar";
  EXPECT_LT(Distance(ren.Look(kLandmark).at(0).rect.Center(), landmark), 4)
      << "the garden's catching up moved his view";
  if (ren.Look(kLoveHouse).empty()) return;
  DragToTheMiddle(ren, kLoveHouse);
  ren.Shot("first_hour/love_house_grown_by_the_partner_ren");
}

// Mio comes back into the shared garden while Ren's game waits at its title: though he is not there to be met, she is
// told where the two of them see each other.
TEST(FirstHour, APlayerWhoComesIntoTheSharedGardenAloneIsToldWhereThePairMeets) {
  PartnersJourney().APlayerWhoComesIntoTheSharedGardenAloneIsToldWhereThePairMeets();
}

void PartnersJourney::APlayerWhoComesIntoTheSharedGardenAloneIsToldWhereThePairMeets() {
  StartInSharedGarden(mio);
  ren.Restart();
  ren.WaitFor("[TAP_TO_START]", 120);
  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  mio.Tap("[TAP_TO_START]");
  mio.WaitUntilGone("dummy_title_canvas");
  // The word comes once what greets her there, lines of the tutorial and notices, has had its turn.
  for (int look = 0; look < 60 && !mio.Sees(kTheLawnInEnglish); ++look) {
    if (mio.Sees("tutorial_screen")) {
      WalkOneStep(mio);
    } else if (mio.Sees("[OK]")) {
      mio.Tap("[OK]");
    } else {
      mio.Advance(0.5);
    }
  }
  mio.Shot("first_hour/the_lawn_told_alone");
  EXPECT_TRUE(mio.Sees(kTheLawnInEnglish)) << "nothing tells her where the pair meets";
  EXPECT_TRUE(mio.Look(kPartnersAvatar).empty()) << "Ren, who is away, stands in the shared garden";
}

// What the notice of a present says of the way to its chest, in one language.
struct ChestWords {
  const char* language;
  const char* theWay;  // A part of the notice's words: the chest beside the shared plots.
};

// Mio sends Ren a present while he plays on his side of the shared garden. Its notice tells him that the chest stands
// across the bridge, beside the shared plots; there he finds it, and the present in it.
void APresentsNoticeLeadsOverTheBridgeToItsChest(const ChestWords& words) {
  constexpr int64_t kPresent = kTwinBuns;
  TwoPlayers two(words.language);
  Player& ren = two.ren;
  two.PairUp();
  two.server.Grant(two.mioId, {{.itemType = ItemType::AvatarEquipment, .itemId = kPresent, .num = 1},
                               {.itemType = ItemType::Property, .itemId = 1, .num = 2000}});
  StartInSharedGarden(ren);
  PresentSendApiRequest present{
      .targetUserId = two.renId, .itemType = ItemType::AvatarEquipment, .itemId = kPresent, .num = 1};
  present.userGardenId = two.gardenId;
  two.server.CallAs(two.mioId, present);

  // Back from a pause, the game learns of the present.
  ren.Raise("pause");
  ren.Raise("resume");
  ren.WaitFor("notification_with_thumbnail_dialog/okButton", 20);
  ren.Advance(1);
  ren.Shot(Format("first_hour/present_notice_tells_the_way_{0}", words.language));
  EXPECT_THAT(ren.TextOf("notification_with_thumbnail_dialog/contentText"), testing::HasSubstr(words.theWay));
  ren.Tap("notification_with_thumbnail_dialog/okButton");
  ren.WaitUntilGone("notification_with_thumbnail_dialog");
  DismissNotices(ren);

  // Over the bridge, beside the shared plots, the chest.
  DragToTheMiddle(ren, kLandmark);
  ren.WaitFor("treasureBox", 10);
  DragToTheMiddle(ren, "treasureBox");
  ren.Shot(Format("first_hour/present_chest_on_the_lawn_{0}", words.language));
  ren.Tap("treasureBox");
  ren.WaitFor("present_receive_dialog", 10);
  ren.Advance(1);
  ren.Shot(Format("first_hour/present_taken_from_the_chest_{0}", words.language));
  ren.Tap("present_receive_dialog/okButton");
  ren.WaitUntilGone("present_receive_dialog");
  const UserDataInfo data = two.server.UserData(two.renId, two.gardenId);
  EXPECT_TRUE(FindIf(data.userAvatarEquipmentList, [&](const UserAvatarEquipmentInfo& held) {
    return held.avatarEquipmentId == kPresent;
  })) << "the present did not come out of the chest";
}

TEST(FirstHour, APresentsNoticeLeadsOverTheBridgeToItsChestInKorean) {
  APresentsNoticeLeadsOverTheBridgeToItsChest({"ko", "둘의 밭 옆 보물 상자"});
}

}  // namespace
}  // namespace velmora
