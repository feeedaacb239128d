// The dialogs of a pair's forming, bonds and parting, with a real partner on a real server.
#include "features/couple/buddy_notification_dialog.h"
#include "features/couple/buddy_offer_dialog.h"
#include "features/couple/couple_dialog.h"
#include "features/couple/couple_offer_effect.h"
#include "features/couple/couple_offer_message_dialog.h"
#include "features/couple/offer_panels.h"
#include "features/matching/offer_flows.h"
#include "features/matching/search/furufuru_challenge_dialog.h"
#include "features/matching/search/gps_matching_dialog.h"
#include "features/matching/search/id_search_dialog.h"
#include "features/pair/pair_withdraw_dialog.h"
#include "features/pair/pair_withdrawn_reward_receive_dialog.h"
#include "features/pair/pairing_dialog.h"
#include "features/present/present_dialog.h"
#include "features/profile/emblem_promotion_dialog.h"
#include "features/profile/emblem_reward_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/matching.h"
#include "master/master_record.h"
#include "master/tables/tutorial.h"
#include "platform/app.h"
#include "platform/device/device_info.h"
#include "prefs/matching.h"
#include "records/endpoints/buddy.h"
#include "records/endpoints/couple.h"
#include "records/endpoints/gps.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/tutorial.h"
#include "records/endpoints/user.h"
#include "rules/condition.h"
#include "rules/game_calendar.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/buddy.h"
#include "server/api/endpoints/couple.h"
#include "server/api/user_data.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/user_gardens.h"
#include "tests/garden/garden_test.h"
#include "tests/support/languages.h"
#include "tests/support/log_sink.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/layers.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using testing::IsEmpty;

class PairDialogs : public GardenTest {
 protected:
  // Of an age to meet someone new.
  void Adult(int64_t userId) {
    TutorialRegisterBirthdayApiRequest birthday;
    birthday.birthday = server.Now().AddYears(-27);
    server.CallAs(userId, birthday);
  }
  ApiUser NewAdult(const std::string& name) {
    ApiUser user = server.NewUser(name, GenderType::Male);
    Adult(user.id());
    return user;
  }
  bool IsExclusive() {
    return server.UserData(ApplicationContext::userId()).userOptionSettings.value().enableExclusiveMode;
  }

  // Also on the server, whose answers carry it.
  void UseLanguage(InAppLanguage language) {
    TutorialRegisterLanguageApiRequest stored;
    stored.inAppLanguage = language;
    server.CallAs(ApplicationContext::userId(), stored);
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(language);
    LanguageUtil::SetTempInAppLanguage(language);
  }

  template <class Response>
  auto Open(const std::string& shot, const Observable<Response>& dialog) {
    auto answers = Record(dialog);
    Advance(2);
    Shot(shot);
    EXPECT_THAT(ClippedTexts(), IsEmpty()) << shot;
    return answers;
  }
};

TEST_F(PairDialogs, ThePairingDialogShowsBothWithTheParentOnTheLeft) {
  const ApiUser partner = Pair();
  server.Grant(partner.id(), {{.itemType = ItemType::Property, .itemId = 42, .num = 1}});
  const int64_t me = ApplicationContext::userId();

  const auto pair = Open("pairing_pair", PairingDialogFactory::Create({.leftUserId = me, .rightUserId = partner.id()}));
  EXPECT_TRUE(Sees("[PAIR_ACCEPTED]"));
  EXPECT_TRUE(Sees("~Ren"));
  Tap("closeButton");
  Advance(1);
  EXPECT_EQ(pair->size(), 1);

  UseLanguage(InAppLanguage::Japanese);
  Open("pairing_couple_ja",
       PairingDialogFactory::Create({.leftUserId = partner.id(), .rightUserId = me, .isCouple = true}));
  EXPECT_TRUE(Sees("[COUPLE_ACCEPT]"));
  EXPECT_TRUE(Sees("&IconImage/Property/42"));
  // The emblem plays at the effect's own size.
  EXPECT_NEAR(Look("emblem_fx").at(0).rect.width, 320, 1);
  UIManager::CloseDialog(true);
  Advance(0.5);
  for (const auto& [shot, dialog] : {std::pair("id_search_ja", IdSearchDialogFactory::Create({}).AsUnit()),
                                     std::pair("gps_matching_ja", GpsMatchingDialogFactory::Create({}).AsUnit())}) {
    Open(shot, dialog);
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

TEST_F(PairDialogs, APlayerIdFindsItsUserAndNeverOneself) {
  Adult(ApplicationContext::userId());
  ApiUser chika = NewAdult("Chika");
  const std::string chikasId = chika.Data().user->playerId;
  Open("id_search", IdSearchDialogFactory::Create({}));
  EXPECT_TRUE(Sees("~" + ApplicationContext::UserData().user->playerId));

  Type("inputField", "no-such-id");
  Tap("okButton");
  WaitFor("[TARGET_USER_NOT_FOUND]");
  Tap("okButton");
  Type("inputField", ApplicationContext::UserData().user->playerId);
  Tap("okButton");
  WaitFor("[ID_SEARCH_FAILURE_REASON_1]");
  Tap("okButton");

  Type("inputField", chikasId);
  Tap("okButton");
  // Until matching is open for her.
  WaitFor("~Chika is not ready");
  Tap("okButton");
  server.CompleteTask(chika.id(), ConstMatching::OpenTaskId());
  Tap("okButton");
  WaitFor("id_search_confirm_dialog/okButton");
  Advance(1);
  Shot("id_search_confirm");
  EXPECT_TRUE(Sees("=Chika"));
}

// Exclusive mode, asked for by the toggle, is turned off by a search that fails; closing the confirmation or a refused
// acceptance is no such failure, and leaves it as the toggle still shows it.
TEST_F(PairDialogs, ClosingTheNearbyConfirmationKeepsExclusiveModeAndTheNextTryPairs) {
  Adult(ApplicationContext::userId());
  ApiUser fumi = NewAdult("Fumi");
  Device::Traits().location.latitude = 35.68f;
  Device::Traits().location.longitude = 139.70f;
  const auto standBeside = [&] { fumi.Call(GpsRegisterApiRequest{.latitude = 35.68, .longitude = 139.70}); };
  const auto answers = Open("gps_matching", GpsMatchingDialogFactory::Create({}));

  Tap("exclusiveModeToggle");
  standBeside();
  Tap("gpsMatchingButton");
  WaitFor("gps_matching_confirm_dialog/okButton");
  Advance(1);
  Shot("gps_matching_confirm");
  EXPECT_TRUE(IsExclusive());
  Tap("gps_matching_confirm_dialog/closeButton");
  Advance(2);
  EXPECT_TRUE(IsExclusive()) << "closing the confirmation keeps exclusive mode";
  EXPECT_EQ(server.Requests("optionSettings/update").size(), 1u) << "only the one that turned it on";

  // After a search has ended the panel listens for a shake.
  standBeside();
  Raise("shake");
  WaitFor("gps_matching_confirm_dialog/okButton");
  EXPECT_TRUE(IsExclusive());
  server.RefuseNext("gps/accept", "No enough Heartplot");
  Tap("gps_matching_confirm_dialog/okButton");
  WaitFor("common_dialog/okButton");
  Tap("common_dialog/okButton");
  Advance(2);
  EXPECT_TRUE(IsExclusive()) << "nor does a refused acceptance end it";

  standBeside();
  Tap("gpsMatchingButton");
  WaitFor("gps_matching_confirm_dialog/okButton");
  fumi.Call(GpsAcceptApiRequest{.targetUserId = ApplicationContext::userId()});
  Tap("gps_matching_confirm_dialog/okButton");
  WaitFor("pairing_dialog/closeButton");
  Advance(1);
  Shot("gps_matching_paired");
  const auto& gardens = server.UserData(ApplicationContext::userId()).userGardenList;
  const auto shared = std::ranges::find(gardens, fumi.id(), &UserGardenInfo::shareUserId);
  ASSERT_NE(shared, gardens.end());
  EXPECT_TRUE(shared->isFurufuru);
  EXPECT_EQ(fumi.Call(GpsFindAndEstablishAcceptedUserApiRequest{}).shareUserId, ApplicationContext::userId());
}

// A search that finds nobody turns exclusive mode off first and tells it once the server has it off.
TEST_F(PairDialogs, ANearbySearchThatFindsNobodyTellsItOnceExclusiveModeIsOff) {
  Adult(ApplicationContext::userId());
  Device::Traits().location.latitude = 35.68f;
  Device::Traits().location.longitude = 139.70f;
  const auto answers = Open("gps_matching_nobody", GpsMatchingDialogFactory::Create({}));
  Tap("exclusiveModeToggle");
  Tap("gpsMatchingButton");
  for (int step = 0; step < 20 && !IsExclusive(); ++step) Advance(0.25);
  ASSERT_TRUE(IsExclusive());
  server.Inject({.path = "optionSettings/update", .kind = FaultKind::Stall, .duration = TimeSpan::FromMinutes(5)});
  Advance(24);
  EXPECT_FALSE(Sees("[USER_NOT_FOUND_1]")) << "told while exclusive mode is still on";
  server.ClearFaults();
  WaitFor("[USER_NOT_FOUND_1]", 10);
  EXPECT_FALSE(IsExclusive());
  Tap("common_dialog/okButton");
  Advance(1);
}

// Abroad, a return from the background while the found user is confirmed ends the search at the answer: the panel
// listens for a shake again while the message is up.
TEST_F(PairDialogs, AbroadAReturnFromTheBackgroundEndsTheNearbySearchAtTheAnswer) {
  Device::Traits().edition = AppEdition::Foreign;
  Adult(ApplicationContext::userId());
  ApiUser fumi = NewAdult("Fumi");
  Device::Traits().location.latitude = 35.68f;
  Device::Traits().location.longitude = 139.70f;
  const auto answers = Open("gps_matching_abroad", GpsMatchingDialogFactory::Create({}));
  fumi.Call(GpsRegisterApiRequest{.latitude = 35.68, .longitude = 139.70});
  Tap("gpsMatchingButton");
  WaitFor("gps_matching_confirm_dialog/okButton");
  Raise("pause");
  Raise("resume");
  Tap("gps_matching_confirm_dialog/okButton");
  WaitFor("common_dialog/okButton");
  EXPECT_TRUE(Sees("[GPS_MATCHING_CANNOT_BE_INTERRUPTED]"));

  int searches = 0;
  {
    const ScopedLogSink sink{[&](LogLevel level, std::string_view line) {
      if (line == "検索開始") ++searches;
      sink.PassOn(level, line);
    }};
    Raise("shake");
    Advance(0.5);
  }
  EXPECT_EQ(searches, 1) << "a shake while the message is up starts a search";
  EXPECT_TRUE(answers->empty());
}

TEST_F(PairDialogs, TheBondDialogsShowThePartnerAndAnswerAsTheyWereTapped) {
  const ApiUser partner = Pair();
  const int64_t ren = partner.id();
  const auto close = [&] {
    UIManager::CloseDialog(true);
    Advance(0.5);
  };

  const auto offer = Open("couple_offer_dialog", CoupleDialogFactory::CreateOffer({.shareUserId = ren}));
  EXPECT_TRUE(Sees("~Ask Ren to be a couple"));
  Tap("okButton");
  Advance(1);
  EXPECT_TRUE(offer->at(0).IsYes());

  const auto parting =
      Open("couple_withdraw_dialog",
           CoupleDialogFactory::CreateWithdraw({.shareUserId = ren, .isShowConfirmDetailToggle = true}));
  EXPECT_TRUE(Sees("okButtonGrayoutPanel")) << "OK waits for the tick";
  Tap("confirmDetailToggle");
  EXPECT_FALSE(Sees("okButtonGrayoutPanel"));
  Tap("okButton");
  Advance(1);
  EXPECT_TRUE(parting->at(0).IsYes());

  Open("couple_withdraw_present_dialog",
       CoupleDialogFactory::CreateWithdraw(
           {.shareUserId = ren, .message = "Take care", .isAfterSelectItem = true, .presentShopItemId = 3002}));
  EXPECT_TRUE(Sees("=50"));
  EXPECT_TRUE(Sees("=Take care"));
  // The chosen set shows its name over its items, with no description box between them.
  EXPECT_FALSE(Sees("property_set_scroll_item/itemDescription"));
  close();
  Open("couple_withdraw_no_present_dialog",
       CoupleDialogFactory::CreateWithdraw({.shareUserId = ren, .isAfterSelectItem = true, .presentShopItemId = 1}));
  EXPECT_TRUE(Sees("=-"));
  // The chosen parting without a present is only told: no skip button, and the panel of a set's size.
  EXPECT_TRUE(Sees("=プレゼントを贈らない"));
  EXPECT_TRUE(Sees("=プレゼントを贈らずにフレンドを解消します"));
  EXPECT_FALSE(Sees("skipButton"));
  ASSERT_TRUE(Sees("propertyPanel"));
  EXPECT_EQ(Look("propertyPanel").front().rect.height, 320);
  close();

  const auto reply =
      Open("couple_offer_message_refuse",
           CoupleOfferMessageDialogFactory::Create({.isReceived = true, .message = "Will you?", .shareUserId = ren}));
  EXPECT_EQ(TextOf("inputField"), Text("[SORRY]"));
  Tap("closeButton");
  Advance(1);
  EXPECT_FALSE(reply->at(0).message) << "closed without an answer";
  const auto farewell = Open("couple_offer_message_withdraw",
                             CoupleOfferMessageDialogFactory::Create({.shareUserId = ren, .isWithdraw = true}));
  EXPECT_TRUE(Sees("[WITHDRAW_MESSAGE_CAUTION]"));
  Type("inputField", "Goodbye, and thank you");
  Tap("okButton");
  WaitUntilGone("couple_offer_message_dialog/okButton");
  EXPECT_EQ(farewell->at(0).message, "Goodbye, and thank you");

  Open("buddy_offer_dialog", BuddyOfferDialogFactory::Create({.shareUserId = ren}));
  close();
  Open("buddy_notification_deny", BuddyNotificationDialogFactory::Create(
                                      {.shareUserId = ren, .buddyNotificationType = BuddyNotificationType::BuddyDeny}));
  EXPECT_TRUE(Sees("[BUDDY_OFFER_DENIED_CONTENT_FROM]")) << "without the name";
  close();

  Open("pair_withdraw_dialog",
       PairWithdrawDialogFactory::Create(
           {.shareUserId = ren, .message = "Take care", .pairWithdrawnDateTime = server.Now()}));
  EXPECT_TRUE(Sees("~Ren has ended"));
  close();
  Open("pair_withdrawn_reward", PairWithdrawnRewardReceiveDialogFactory::Create(
                                    {.shareUserId = ren,
                                     .rewardItemList = {{.itemType = ItemType::Property, .itemId = 24, .num = 3}},
                                     .pairWithdrawnDateTime = server.Now()}));
  EXPECT_TRUE(Sees("=x3"));
  close();

  Open("emblem_reward", EmblemRewardDialogFactory::Create({.emblemLevel = 3}));
  EXPECT_TRUE(Sees("~Silver Emblem"));
  close();
  Open("emblem_reward_none", EmblemRewardDialogFactory::Create({.emblemLevel = 0}));
  EXPECT_TRUE(Sees("[DEFAULT_EMBLEM_REWARD_CONTENT]"));
  close();
  const auto promotion = Open("emblem_promotion", EmblemPromotionDialogFactory::Create({.emblemLevel = 6}));
  Tap("buyButton");
  Advance(1);
  EXPECT_EQ(promotion->at(0).propertyType, PropertyType::EmblemDoubleGold);
}

TEST_F(PairDialogs, TheShakeChallengeWaitsItsTimeThenPaysWhenThePartnerStandsBeside) {
  const ApiUser partner = Pair();
  Open("furufuru_challenge_waiting",
       FurufuruChallengeDialogFactory::Create(
           {.shareUserId = partner.id(), .shareUserName = "Ren", .lastCompleteTime = server.Now(), .rewardCount = 6}));
  EXPECT_TRUE(Sees("~Next challenge in"));
  EXPECT_EQ(Look("completeParts").size(), 1) << "the first of the second round";
  // Without the window's focus the countdown stands; with it back, it is worked out again from the clock.
  const std::string counted = TextOf("statusText");
  Platform::Raise(Platform::DeviceEvent::FocusLost);
  Advance(3);
  EXPECT_EQ(TextOf("statusText"), counted);
  Platform::Raise(Platform::DeviceEvent::FocusGained);
  Advance(0.1);
  EXPECT_NE(TextOf("statusText"), counted);
  Tap("closeButton");
  Advance(1);

  Device::Traits().location.latitude = 35.68f;
  Device::Traits().location.longitude = 139.70f;
  ApiUser ren = partner;
  ren.Call(
      GpsRegisterApiRequest{.latitude = 35.68, .longitude = 139.70, .acceptedUserId = ApplicationContext::userId()});
  Open("furufuru_challenge_ready",
       FurufuruChallengeDialogFactory::Create({.shareUserId = partner.id(), .shareUserName = "Ren"}));
  EXPECT_TRUE(Sees("[CURRENTLY_CHALLENGEABLE]"));
  Tap("challengeButton");
  WaitFor("[FURUFURU_CHALLENGE_SUCCEEDED]", 40);
  Advance(1.5);
  Shot("furufuru_challenge_reward");
  EXPECT_TRUE(Sees("=x300"));
}

// The challenge that became ready while a tutorial played listens for a shake once the tutorial is over, even when a
// search was begun by hand meanwhile: a shake then starts the search again.
TEST_F(PairDialogs, TheShakeChallengeListensAfterATutorialThatEndedDuringASearch) {
  const ApiUser partner = Pair();
  Device::Traits().location.latitude = 35.68f;
  Device::Traits().location.longitude = 139.70f;
  EnterGarden();
  TutorialMB waiting{.id = 1, .categoryNumber = TutorialCategoryType::System1, .type = TutorialType::WaitCropGrowth};
  waiting.playType = ApplicationContext::UserData().userDetail->tutorialPlayType;
  waiting.targetName = "firstFarm";
  MasterRecord::SetMasterOf<TutorialMB>({waiting});
  TutorialManager::Execute(TutorialCategoryType::System1, false, false);
  Advance(1);
  ASSERT_TRUE(TutorialManager::isPlayingTutorial());

  FurufuruChallengeDialogFactory::Create({.shareUserId = partner.id(), .shareUserName = "Ren"}).Subscribe();
  Advance(2);
  ASSERT_TRUE(Sees("[CURRENTLY_CHALLENGEABLE]"));
  Tap("challengeButton");
  Advance(1);
  ASSERT_EQ(server.Requests("gps/register").size(), 1u);
  TutorialManager::Stop();
  Advance(1);
  ASSERT_FALSE(TutorialManager::isPlayingTutorial());
  Raise("shake");
  Advance(3);
  EXPECT_EQ(server.Requests("gps/register").size(), 2u) << "the shake started the search again";
}

TEST_F(PairDialogs, TheBondPanelOffersWhatThePairMayAskAndEveryTapOnAGreyCoverIsHeard) {
  int coupleTaps = 0;
  int explanations = 0;
  const auto panel = UIManager::CreateContent<BuddyOrCoupleOfferPanel>();
  panel->widget().SetTopLeft(40, 700);
  panel->Init(
      BuddyOrCoupleOfferPanelType::CoupleOnly, true, false, [&] { ++coupleTaps; }, {}, [&] { ++explanations; }, {});
  Advance(1);
  Shot("buddy_or_couple_offer_panel");
  EXPECT_FALSE(Sees("buddyOfferButton"));
  EXPECT_TRUE(Sees("[BUDDY_OR_COUPLE_OFFER_PANEL_CONTENT_1]"));
  for (int tap = 0; tap < 2; ++tap) Do("tap", {{"target", "coupleOfferButtonGrayOutPanel"}, {"settle", 0.05}});
  EXPECT_EQ(explanations, 2);
  EXPECT_EQ(coupleTaps, 0);
}

// Names go into the narration's colour markup as they were written.
TEST(CoupleNarration, KeepsMarkupInNamesFromTakingEffect) {
  UseShippedMaster();
  const std::string narration = CoupleOfferEffect::NarrationText("<color=#FF0000>Ren</color>", "Mio<size=90>");
  EXPECT_EQ(narration.find("<color=#FF0000>"), std::string::npos);
  EXPECT_EQ(narration.find("<size=90>"), std::string::npos);
  EXPECT_NE(narration.find("<color=#48A8AB>"), std::string::npos) << "the narration's own colour stays";
}

// The narration is one Japanese line, whatever the language of the app.
TEST(CoupleNarration, IsTheSameJapaneseLineInEveryLanguage) {
  UseShippedMaster();
  InEachLanguage([](InAppLanguage) {
    EXPECT_EQ(CoupleOfferEffect::NarrationText("Ren", "Mio"),
              "<color=#48A8AB>Ren</color>と<color=#48A8AB>Mio</color>\nこれから2人だけの時間が始まります");
  });
}

// The scene of an accepted offer flashes white as it starts and as it ends, and cheers the couple in between.
TEST_F(PairDialogs, TheAcceptedOfferSceneFlashesWhiteAndCheersTheCouple) {
  const ApiUser ren = Pair();
  EnterGarden();
  CoupleOfferEffect scene;
  Run(scene.InitObservable(ren.id(), true, "Will you?", "Yes!"));
  bool isDone = false;
  const Subscription played = scene.PlayEffect(CoupleOfferEffectType::OK).Subscribe([&](Unit) { isDone = true; });
  // Both effects play in the garden's picture: the belts and the message rows stand over them.
  const auto isInTheGarden = [](std::string_view effect) {
    return UIManager::FieldParent().Find(effect) && !UIManager::WindowParent().Find(effect);
  };
  WaitFor("WhiteOutFx", 5);
  Advance(0.4);
  Shot("couple_offer_white_out");
  EXPECT_TRUE(isInTheGarden("WhiteOutFx"));
  WaitFor("OfferCongraturation", 40);
  Advance(1);
  Shot("couple_offer_congratulation");
  EXPECT_TRUE(isInTheGarden("OfferCongraturation"));
  WaitFor("WhiteOutFx", 30);
  for (int second = 0; second < 30 && !isDone; ++second) Advance(1);
  EXPECT_TRUE(isDone);
  // The scene's pair stays until the scene is released; the end tells no way to the partner.
  const auto drawn = [this](const std::string& name) {
    const std::vector<Sighting> found = Look(name);
    return std::ranges::count_if(found, &Sighting::isDrawn);
  };
  EXPECT_EQ(drawn("pairContainer"), 1);
  EXPECT_EQ(drawn("playerContainer"), 2);
  scene.Release();
}

// The accepted offer's scene as the app plays it, which gives the garden back at its end.
Observable<Unit> PlayAcceptedScene(int64_t partnerId) {
  CoupleOfferEffect scene;
  co_await scene.InitObservable(partnerId, true, "Will you?", "Yes!");
  co_await scene.PlayEffect(CoupleOfferEffectType::OK);
  scene.Release();
  co_return {};
}

// A scene whose flow is cut short, as when a call that it makes is given up, gives the garden back all the same.
TEST_F(PairDialogs, AnAcceptedOfferSceneCutShortGivesTheGardenBack) {
  const ApiUser ren = Pair();
  EnterGarden();
  const auto isHomeTabReachable = [this] {
    const std::vector<Sighting> tabs = Look("homeTab");
    return !tabs.empty() && tabs.front().isReachable;
  };
  ASSERT_TRUE(isHomeTabReachable());
  const Subscription played = PlayAcceptedScene(ren.id()).Subscribe();
  WaitFor("WhiteOutFx", 5);
  Advance(4);
  EXPECT_TRUE(Sees("play_animation_black_belt"));
  EXPECT_FALSE(isHomeTabReachable());
  played.Dispose();
  Advance(2);
  Shot("couple_offer_scene_cut_short");
  EXPECT_FALSE(Sees("play_animation_black_belt"));
  EXPECT_TRUE(isHomeTabReachable());
}

// Played from the player's own garden, the scene makes the shared garden current and goes on while it is built: a
// build held up by the server holds nothing of the scene, and the scene itself asks the server nothing of the partner.
TEST_F(PairDialogs, TheSceneGoesOnWhileTheSharedGardenIsBuilt) {
  const ApiUser ren = Pair();
  const auto& gardens = ApplicationContext::UserData().userGardenList;
  const auto own = std::ranges::find(gardens, int64_t{0}, &UserGardenInfo::shareUserId);
  ASSERT_NE(own, gardens.end());
  ApplicationContext::SetAndSaveCurrentUserGardenId(own->id);
  EnterGarden();
  CoupleOfferEffect scene;
  Run(scene.InitObservable(ren.id(), true, "Will you?", "Yes!"));
  server.ClearRequests();
  server.Inject({.path = "*", .kind = FaultKind::Stall, .isOncePerPath = true});
  bool isDone = false;
  const Subscription played = scene.PlayEffect(CoupleOfferEffectType::Offer).Subscribe([&](Unit) { isDone = true; });
  WaitFor("=Will you?", 15);
  Shot("couple_offer_scene_while_the_garden_is_built");
  EXPECT_EQ(ApplicationContext::currentUserGardenId(), ren.currentGardenId);
  for (int second = 0; second < 20 && !isDone; ++second) Advance(1);
  EXPECT_TRUE(isDone) << "the scene waited for the garden";
  server.ClearFaults();
  Advance(3);
  scene.Release();
  EXPECT_THAT(server.Requests("mq/tellConnection"), IsEmpty()) << "the scene greeted the partner";
}

TEST_F(PairDialogs, ABuddyOfferIsAnnouncedAndAcceptedInThePanel) {
  constexpr int64_t kOfferableTask = 20040018;
  ApiUser ren = Pair();
  server.CompleteTask(ren.id(), kOfferableTask, ren.currentGardenId);
  EnterGarden();
  ren.Call(BuddyOfferApiRequest{.shareUserId = ApplicationContext::userId()});
  Run(APIConnection::GetUserInfo().AsUnit());
  WaitFor("buddy_notification_dialog/okButton");
  Shot("buddy_notification_offer");
  EXPECT_TRUE(Sees("~Ren has asked you to be buddies"));
  Tap("buddy_notification_dialog/okButton");

  std::vector<UserBuddyOfferInfo> received;
  Run(APIConnection::BuddyGetOfferList().Select([&](const BuddyGetOfferListApiResponse& offers) {
    received = offers.receivedUserBuddyOfferList;
    return Unit{};
  }));
  ASSERT_EQ(received.size(), 1);
  const auto panel = UIManager::CreateContent<BuddyOfferPanel>();
  panel->widget().SetTopLeft(40, 560);
  panel->Init(received[0], true, "Ren", {}, {}, {});
  Advance(1);
  Shot("buddy_offer_panel");
  // Pairs changed: the date since which the player could match without a break is kept only while they can.
  LocalPrefsUtil::Matching::MatchableReferenceDate.Set(server.Now().AddDays(-3));
  Tap("buddy_offer_panel/okButton");
  WaitFor("common_dialog/okButton");
  Tap("common_dialog/okButton");
  WaitFor("~You and Ren are now buddies");
  Shot("buddy_accepted");
  EXPECT_EQ(DateTimeUtil::IsSet(LocalPrefsUtil::Matching::MatchableReferenceDate.Get()),
            ConditionUtil::CanMatching(ApplicationContext::UserData()));
  Tap("common_dialog/okButton");
  Advance(1);
  for (const int64_t side : {ApplicationContext::userId(), ren.id()}) {
    const auto gardens = server.UserData(side).userGardenList;
    EXPECT_TRUE(std::ranges::any_of(gardens, [&](const UserGardenInfo& garden) {
      return garden.shareUserId != 0 && garden.buddyExpirationTime > server.Now();
    }));
  }
}

TEST_F(PairDialogs, APartnerWhoLeavesIsAnnouncedWithThePartingWordsAndWhatTheGardenLeft) {
  ApiUser ren = Pair();
  EnterGarden();
  ren.Call(PairWithdrawApiRequest{.shareUserId = ApplicationContext::userId(), .message = "Thank you for everything"});
  Run(APIConnection::GetUserInfo().AsUnit());
  WaitFor("pair_withdraw_dialog/okButton");
  Shot("pair_withdraw_notice");
  EXPECT_TRUE(Sees("=Thank you for everything"));
  Tap("pair_withdraw_dialog/okButton");
  WaitFor("pair_withdrawn_reward_receive_dialog/okButton");
  Advance(1);
  Shot("pair_withdrawn_reward_notice");
  Tap("pair_withdrawn_reward_receive_dialog/okButton");
  EXPECT_TRUE(std::ranges::none_of(server.UserData(ApplicationContext::userId()).userGardenList,
                                   [](const UserGardenInfo& garden) { return garden.shareUserId != 0; }));
}

// The player asks with a message; Ren's acceptance reaches the player while away, and plays once.
TEST_F(PairDialogs, TheSenderSeesTheOfferSceneAndLaterTheAcceptedSceneOnce) {
  constexpr int64_t kOfferableTask = 20040018;
  ApiUser ren = Pair();
  server.CompleteTask(ren.id(), kOfferableTask, ren.currentGardenId);
  EnterGarden();
  const UserGardenInfo garden = *UserGardens::SharedWith(ren.id());
  GardenManager::ActivateFooterTab(FooterTabType::TimeLine);
  Tap("#timelineScrollItem");
  WaitFor("chat_window/inputField", 10);
  // The chat first asks the player to verify their age; returning home after the offer leaves that question up.
  Tap("age_verification_confirm_dialog/closeButton");
  MatchingUtil::CoupleOfferObservable("Be my couple?", garden).Subscribe();
  Advance(15);
  Shot("couple_offer_scene_sent");
  EXPECT_TRUE(Sees("=Be my couple?"));
  WaitFor("[COUPLE_OFFERED]", 40);
  const std::vector<Sighting> marks = Look("onMark");
  ASSERT_EQ(marks.size(), 1);
  EXPECT_TRUE(Look("homeTab").front().rect.Contains(marks.front().rect.Center()))
      << "the garden shows, so the footer marks it rather than the chats it came from";
  Advance(1);
  Shot("couple_offer_sent_footer");
  Tap("common_dialog/okButton");

  ren.Call(CoupleAcceptApiRequest{.shareUserId = ApplicationContext::userId(), .message = "Of course!"});
  Run(APIConnection::GetUserInfo().AsUnit());
  WaitFor("couple_offer_effect_dialog/okButton");
  Tap("couple_offer_effect_dialog/okButton");
  Advance(36);
  Shot("couple_offer_scene_accepted_seen_by_sender");
  WaitFor("pairing_dialog/closeButton", 60);
  Tap("pairing_dialog/closeButton");
  Advance(3);
  Run(APIConnection::GetUserInfo().AsUnit());
  Advance(3);
  EXPECT_FALSE(Sees("couple_offer_effect_dialog/okButton")) << "once";
  EXPECT_TRUE(UserGardens::SharedWith(ren.id())->isCouple);
}

// The couple-formed sequence starts while the chat is still open; the chat then closes and the footer goes home, as
// an acceptance in the chat does. The scene takes the screen all the same: no garden button stands in it.
TEST_F(PairDialogs, TheCoupleSceneStartedBeforeTheChatClosesHidesTheGardenScreen) {
  const ApiUser ren = Pair();
  EnterGarden();
  GardenManager::ActivateFooterTab(FooterTabType::TimeLine);
  Tap("#timelineScrollItem");
  WaitFor("chat_window/inputField", 10);
  // The partner's profile is at hand, as after a chat: nothing of the scene's set-up waits for the server.
  Run(ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, ren.id()).AsUnit());
  UserCoupleOfferInfo offer;
  offer.userId = ren.id();
  offer.shareUserId = ren.id();
  offer.message = "Will you?";
  offer.acceptMessage = "Yes!";
  const Subscription formed = CoupleOfferPanel::OnAccept(offer, 0, {}, "Ren").Subscribe();
  UIManager::CloseAllWindow(false, WindowAnimationType::None);
  GardenManager::ActivateFooterTab(FooterTabType::Home);
  WaitFor("=Will you?", 20);
  Shot("couple_scene_started_before_the_chat_closed");
  for (const char* name : {"optionSettingsButton", "pictureBookButton", "taskButton"}) {
    for (const Sighting& button : Look(name)) {
      EXPECT_FALSE((Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(button.rect.Center())))
          << name << " stands in the scene";
    }
  }
}

// Ren asks; the player refuses in the chat and goes back to the list of chats: Ren's row no longer calls for an answer.
TEST_F(PairDialogs, ACoupleOfferRefusedInTheChatLeavesNoBadgeOnThePartnersRow) {
  constexpr int64_t kOfferableTask = 20040018;
  ApiUser ren = Pair();
  server.CompleteTask(ren.id(), kOfferableTask, ren.currentGardenId);
  EnterGarden();
  ren.Call(CoupleOfferApiRequest{.shareUserId = ApplicationContext::userId(), .message = "Will you be mine?"});
  GardenManager::ActivateFooterTab(FooterTabType::TimeLine);
  WaitFor("#timelineScrollItem", 10);
  Advance(1);
  ASSERT_TRUE(Sees("message_scroll_item/badge"));
  Tap("#timelineScrollItem");
  WaitFor("chat_window/inputField", 10);
  if (Sees("age_verification_confirm_dialog/closeButton")) Tap("age_verification_confirm_dialog/closeButton");
  WaitFor("couple_offer_panel/ngButton", 10);
  Tap("couple_offer_panel/ngButton");
  WaitFor("couple_offer_message_dialog/okButton");
  Type("inputField", "Not yet.");
  Tap("couple_offer_message_dialog/okButton");
  WaitFor("common_dialog/okButton", 10);
  Tap("common_dialog/okButton");
  Advance(1);
  Tap("chat_window/closeButton");
  WaitUntilGone("chat_window");
  Advance(2);
  Shot("couple_offer_refused_timeline");
  EXPECT_FALSE(Sees("message_scroll_item/badge")) << "the row still calls for an answer";
}

// A notice that came while the player chatted waits through the whole offer: its scene, the pause and its message.
TEST_F(PairDialogs, ANoticeThatWaitedBehindTheChatWaitsUntilTheOfferHasBeenRead) {
  constexpr int64_t kOfferableTask = 20040018;
  ApiUser ren = Pair();
  server.CompleteTask(ren.id(), kOfferableTask, ren.currentGardenId);
  EnterGarden();
  const UserGardenInfo garden = *UserGardens::SharedWith(ren.id());
  GardenManager::ActivateFooterTab(FooterTabType::TimeLine);
  Tap("#timelineScrollItem");
  WaitFor("chat_window/inputField", 10);
  // The chat first asks the player to verify their age; the notice waits behind the chat only once that is answered.
  Tap("age_verification_confirm_dialog/closeButton");
  const auto notice = Record(
      StackableDialogManager::Push(CommonDialogFactory::CreateWithTitleAndContent("Notice", "Waited behind the chat"),
                                   NoticePriority::Warning, "WaitedBehindTheChat"));
  Advance(1);
  ASSERT_FALSE(Sees("=Waited behind the chat"));

  const auto offered = Record(MatchingUtil::CoupleOfferObservable("Be my couple?", garden));
  for (int step = 0; step < 40 * 30 && !Sees("[COUPLE_OFFERED]"); ++step) {
    Advance(1.0 / 30);
    ASSERT_FALSE(Sees("=Waited behind the chat")) << "shown " << step / 30.0 << " s into the offer";
  }
  ASSERT_TRUE(Sees("[COUPLE_OFFERED]"));
  Tap("common_dialog/okButton");
  WaitFor("=Waited behind the chat");
  EXPECT_EQ(offered->size(), 1u);
}

// A newcomer has nothing to spare yet: the empty list says what can be given and where more comes from.
TEST_F(PairDialogs, ANewcomerWithNothingToGiveLearnsWhatCanBeGiven) {
  const ApiUser ren = Pair();
  EnterGarden();
  // The way to the lawn, told on arrival, has gone.
  Advance(15);
  const int64_t gardenId = UserGardens::SharedWith(ren.id())->id;
  for (const InAppLanguage language : kEveryLanguage) {
    UseLanguage(language);
    Open("present_dialog_empty_" + EnumName(language),
         PresentDialogFactory::Create({.shareUserId = ren.id(), .targetUserGardenId = gardenId}));
    EXPECT_TRUE(Sees("[NO_PRESENT_ITEM]")) << EnumName(language);
    UIManager::DestroyAll();
  }
}

class CoupleJourney : public PairDialogs, public testing::WithParamInterface<InAppLanguage> {};

// Ren asks with a message; the player accepts with a reply in the offer panel of their chat.
TEST_P(CoupleJourney, AnAcceptedOfferPlaysTheSceneThenShowsTheCoupleAndTheEmblemReward) {
  constexpr int64_t kOfferableTask = 20040018;
  const std::string lang = EnumName(GetParam());
  const ApiUser ren = Pair();
  server.CompleteTask(ren.id(), kOfferableTask, ren.currentGardenId);
  server.Grant(ren.id(), {{.itemType = ItemType::Property, .itemId = 29, .num = 1}});  // Silver: 6 cards.
  UseLanguage(GetParam());
  EnterGarden();
  ApiUser asker = ren;
  asker.Call(CoupleOfferApiRequest{.shareUserId = ApplicationContext::userId(), .message = "Will you be mine?"});

  std::vector<UserCoupleOfferInfo> received;
  Run(APIConnection::CoupleGetOfferList().Select([&](const CoupleGetOfferListApiResponse& offers) {
    received = offers.receivedUserCoupleOfferList;
    return Unit{};
  }));
  ASSERT_EQ(received.size(), 1);
  // Word of the offer came with that answer: the notice, then the scene with Ren's message.
  WaitFor("couple_offer_effect_dialog/okButton");
  Shot("couple_offer_effect_" + lang);
  Tap("couple_offer_effect_dialog/okButton");
  Advance(14);
  Shot("couple_offer_scene_received_" + lang);
  EXPECT_TRUE(Sees("=Will you be mine?"));
  WaitFor("common_dialog/okButton", 30);
  Tap("common_dialog/okButton");

  const auto panel = UIManager::CreateContent<CoupleOfferPanel>();
  panel->widget().SetTopLeft(40, 560);
  panel->Init(received[0], true, "Ren", {}, {});
  Advance(3);
  Shot("couple_offer_panel_" + lang);

  Tap("couple_offer_panel/okButton");
  WaitFor("couple_offer_message_dialog/okButton");
  Shot("couple_offer_reply_" + lang);
  Type("inputField", "Yes, gladly!");
  Tap("couple_offer_message_dialog/okButton");
  Advance(3);
  panel->widget().Destroy();  // With the chat, which closes.
  Advance(12);
  Shot("couple_offer_scene_offer_" + lang);
  EXPECT_TRUE(Sees("=Will you be mine?"));
  Advance(6);
  Shot("couple_offer_scene_reply_" + lang);
  EXPECT_TRUE(Sees("=Yes, gladly!"));
  Advance(12);
  Shot("couple_offer_scene_narration_" + lang);
  WaitFor("pairing_dialog/closeButton", 60);
  Advance(1);
  Shot("couple_pairing_" + lang);
  EXPECT_TRUE(Sees("[COUPLE_ACCEPT]"));
  Tap("pairing_dialog/closeButton");
  WaitFor("couple_reward_dialog/okButton");
  Shot("couple_reward_" + lang);
  Tap("couple_reward_dialog/okButton");

  for (const int64_t side : {ApplicationContext::userId(), ren.id()}) {
    const auto gardens = server.UserData(side).userGardenList;
    EXPECT_EQ(std::ranges::count(gardens, true, &UserGardenInfo::isCouple), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(, CoupleJourney, testing::Values(InAppLanguage::CanadianEnglish, InAppLanguage::Japanese));

}  // namespace
}  // namespace velmora
