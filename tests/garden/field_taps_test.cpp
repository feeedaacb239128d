/*
 * Taps avatars, elements, sites and windows in the garden scene, then checks the outcome on three
 * sides: what is on screen, which requests the development server received, and whether the camera
 * and the garden's reloads are free again. Tests set up the account first (pairing, completed
 * tasks, granted items) and enter the garden afterwards, so that the scene is built from that
 * state. Requests pile up on the server during a test, so most expected counts are running totals.
 * Time moves by Advance, which makes the waits part of what is checked.
 */
#include "avatar/garden_player.h"
#include "avatar/garden_player_parts.h"
#include "avatar/ui/avatar_widgets.h"
#include "base/lists.h"
#include "master/constants/const_manager.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/system.h"
#include "master/tables/task.h"
#include "platform/device/journal.h"
#include "platform/skeleton/skeleton_animation.h"
#include "prefs/config.h"
#include "records/endpoints/timeline.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_avatar_property.h"
#include "scene/field/garden_element_property.h"
#include "scene/field/garden_feed_space_property.h"
#include "scene/garden_manager.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/obje.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "services/util/item_icon.h"
#include "shell/taps/obje_taps.h"
#include "tests/garden/garden_test.h"
#include "tests/support/scoped_value.h"
#include "tests/support/shipped_master.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// Shared steps for the tests below. TapOn, OpenActions and Play act on a garden already entered,
// while EnterWithGrownElement enters it itself and so must come after any pairing or grant.
class FieldTaps : public GardenTest {
 protected:
  void TapOn(const WorldObject& object) {
    // The camera goes to the object first, so that the collider's centre is in view when the tap
    // lands on it.
    LookAt({object.Position().x, object.Position().z}, 40);
    Tap(At(object.WorldCollider()->center));
  }

  void OpenActions() {
    // The avatar is built of child parts, and a tap is made on those that carry a
    // GardenAvatarProperty; the other children are passed over.
    for (const WorldObject& part : avatar()->object().Children()) {
      if (part.Get<GardenAvatarProperty>()) TapOn(part);
    }
    WaitFor("avatar_action_window");
  }

  void Play(const std::string& action) {
    Tap("iconButton", "=" + action);
    // Long enough for the action to play out: a wave is already reported as played after 3
    // seconds.
    Advance(3.5);
  }

  static std::vector<UserTimelineInfo> TimelineOf(ApiUser& user) {
    // Asked of the server as that user, so the answer is what the partner would receive and not
    // what this client holds.
    return user.Call(TimelineGetApiRequest{.targetUserGardenId = user.currentGardenId}).userTimelineList;
  }

  // The element grown by every task that targets it, in the garden entered after them.
  GardenAnimalManager::Element EnterWithGrownElement(int64_t elementId) {
    // The tasks are completed before the garden is entered, so that the element is built in its
    // grown state. The result of the search is dereferenced unchecked, so the id must belong to an
    // element of this garden.
    for (const TaskMB& task : GetMasterOf<TaskMB>()) {
      if (Contains(task.targetElementIdList, elementId)) CompleteTask(task.id);
    }
    EnterGarden();
    return *FindIf(GardenAnimalManager::gardenElementPropertyList(),
                   [elementId](const auto& each) { return each->userElement.elementId == elementId; });
  }
};

TEST_F(FieldTaps, InTheOwnGardenActionsAreToldToNobody) {
  EnterGarden();
  OpenActions();
  // No partner was paired in this test, so the tray has no field for messages.
  EXPECT_FALSE(Sees("messageField"));
  Tap("iconButton", "=Wave");
  Shot("avatar_actions_own");
  // Well past the time after which a paired player's actions are sent in the test of the shared
  // timeline, so an empty request list means that none are coming.
  Advance(15);
  EXPECT_TRUE(server.Requests("timeline/").empty());
  Tap("@540,700");
  WaitUntilGone("avatar_action_window");
}

// The tray has no close button: Escape leaves it as a tap beside it does, and the garden's panels come back.
TEST_F(FieldTaps, EscapeLeavesTheActionTray) {
  EnterGarden();
  OpenActions();
  PressKey("escape");
  WaitUntilGone("avatar_action_window");
  Advance(1);
  EXPECT_TRUE(Sees("taskButton"));
}

TEST_F(FieldTaps, ActionsReachTheTimelineTogetherAndMessagesAtOnce) {
  ApiUser partner = Pair();
  EnterGarden();
  OpenActions();
  Play("Wave");
  Play("Bow");
  // Two plays have taken 7 seconds and nothing is sent yet; 8 seconds later one request has
  // carried both actions.
  EXPECT_TRUE(server.Requests("timeline/").empty());
  Advance(8);
  EXPECT_EQ(server.Requests("timeline/postList").size(), 1u);

  // A message of blanks is refused with a notice, which has to be closed before the field can be
  // used again. It leaves no entry behind, as the count of three shows.
  Type("messageField", "  ");
  Tap("messageButton");
  WaitFor("[PLEASE_INPUT_CHARACTER]");
  Tap("=OK");
  Type("messageField", "Good morning!");
  Tap("messageButton");
  Advance(1);
  Shot("avatar_actions_shared");
  const auto timeline = TimelineOf(partner);
  // Two actions and one message, newest first: the message at 0, then the bow, whose value is 7,
  // then the wave.
  ASSERT_EQ(timeline.size(), 3u);
  EXPECT_EQ(timeline[0].message, "Good morning!");
  EXPECT_EQ(timeline[1].timelineValue, 7);
}

TEST_F(FieldTaps, AnAnsweredActionMakesOneChain) {
  Pair();
  EnterGarden();
  GardenManager::AddPairPlayer(2.5f, 0, 0.6f);
  Advance(1);
  OpenActions();
  // Action 6 is the wave, so the player's own wave answers the partner's. It is posted within the
  // 3.5 seconds of Play, where an unanswered one would still be waiting.
  GardenManager::GetPair()->SetLastAction(6);
  Play("Wave");
  EXPECT_EQ(server.Requests("timeline/postList").size(), 1u);
  // The second wave must not add to the chain: one request stands for both.
  Play("Wave");
  EXPECT_EQ(server.Requests("pair/achieveActionChain").size(), 1u);
}

// What the partner's device hears of the avatar's actions.
class PartnerDevice : public AvatarPublisher {
 public:
  void Move(Vec3) override {}
  void Warp(Vec3, bool) override {}
  // The one call that is recorded; the rest are empty because the interface demands them.
  void Action(int64_t actionId, Vec3) override { actions.push_back(actionId); }
  void ActionChain(int64_t) override {}
  void Chat(const std::string&) override {}
  void SendFixedMessage(FixedMessageType) override {}
  void Stamp(int64_t) override {}
  void AvatarUpdate() override {}
  void PairWillAppear(Vec3, bool) override {}
  void PairWillDisappear() override {}

  std::vector<int64_t> actions;
};

TEST_F(FieldTaps, ThePartnerIsToldOfAnActionOnceItHasPlayedAndNeverOfOneCutShort) {
  constexpr int64_t kWave = 6;
  Pair();
  EnterGarden();
  GardenManager::AddPairPlayer(2.5f, 0, 0.6f);
  Advance(1);
  PartnerDevice partner;
  // Declared after the partner and so destroyed before it, which keeps the hook from outliving the
  // object it points to.
  const ScopedValue publisher(AvatarHooks().publisher, [&partner]() -> AvatarPublisher* { return &partner; });
  OpenActions();
  Tap("iconButton", "=Wave");
  EXPECT_THAT(partner.actions, testing::IsEmpty()) << "told while it still plays";
  Advance(3);
  EXPECT_THAT(partner.actions, testing::ElementsAre(kWave));

  Tap("iconButton", "=Wave");
  // A step of one unit interrupts the wave. The list still holds the single entry of the first
  // wave, so the second was not told.
  avatar()->Move(avatar()->object().Position() + Vec3{0, 0, 1});
  Advance(3);
  EXPECT_THAT(partner.actions, testing::ElementsAre(kWave));
}

TEST_F(FieldTaps, AFlowThatIsCutShortGivesBackTheCameraAndTheReloads) {
  Pair();
  CompleteTask(20020012);
  EnterGarden();
  // The first second lets the flow open its window and move the camera; the windows are then
  // closed from outside, as no button of the flow would do it, and two more seconds let the camera
  // travel back.
  const auto expectRestAfterDismissal = [this] {
    Advance(1);
    UIManager::CloseAllWindow(false, WindowAnimationType::None);
    Advance(2);
    EXPECT_LT(Distance(CameraController::Position(), CameraController::initialPosition()), 0.1f);
    EXPECT_TRUE(GardenManager::CanReload());
  };
  TapOn(GardenAnimalManager::GetGardenFeedSpaceProperty()->object());
  expectRestAfterDismissal();
  // Proves that the tap did start the feed flow; without it the checks of rest would pass on a
  // garden where nothing had happened.
  EXPECT_EQ(server.Requests("animal/getHistory").size(), 1u);

  for (const auto flow : {&ObjeStrengthenObservable, &ObjeSelectObservable}) {
    flow(loader()->gardenObjePropertyList().at(0)).Subscribe();
    expectRestAfterDismissal();
  }
}

// The obje-change vibration is still only for the very obje the site already shows; the empty choice is a fresh record
// each time, so it vibrates even on an empty site, and so does the cancel that puts the empty site back.
TEST_F(FieldTaps, ThePreviewOfAnObjeVibratesUnlessItShowsTheObjeAlreadyThere) {
  constexpr int64_t kObjeId = 300005;
  Pair();
  // Opens an empty slot of the couple's island.
  CompleteTask(40010004);
  server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Obje, .itemId = kObjeId, .num = 1}});
  Run(APIConnection::GetUserInfo().AsUnit());
  EnterGarden();
  const auto site = FindPlaced<GardenObjeProperty>(loader()->GetGardenObjeBase(GetMasterOf<AreaMB>().Require(4001), 3));
  // The expected counts start from an empty site; with an obje on it the later steps would mean
  // something else.
  ASSERT_TRUE(site && site->IsEmpty());
  LocalPrefsUtil::Config::EnableVibration.Set(true);
  ObjeSelectObservable(site).Subscribe();
  WaitFor("obje_select_window");
  Advance(0.6);
  // The counts are running totals. Removing on the empty site gives 1, choosing the obje 2,
  // choosing it again stays at 2, removing it 3, and the cancel 4.
  const struct {
    const char* tap;
    size_t vibrations;
  } steps[] = {{"[OBJE_REMOVE]", 1},
               {"&IconImage/Obje/300005/Card/first", 2},
               {"&IconImage/Obje/300005/Card/first", 2},
               {"[OBJE_REMOVE]", 3},
               {"obje_select_window/cancelButton", 4}};
  for (const auto& [tap, vibrations] : steps) {
    Tap(tap);
    Advance(1);
    EXPECT_EQ(Journal::Read("vibrator").size(), vibrations) << tap;
  }
}

// A request of the obje select given up by the player (here, not waiting for a server that is down) ends the flow
// where it stands: what the garden shows stays, the camera stays on the obje, and the refreshes that the player did
// not ask for wait until another flow of the garden ends. The later requests of a swap are not sent.
TEST_F(FieldTaps, AnObjePlacementGivenUpLeavesTheGardenAsItStoodUntilAnotherFlowEnds) {
  constexpr int64_t kFirst = 300005, kSecond = 300006;
  // A swap chooses an obje of another slot of the same garden.
  OverrideConstants({{"ObjeIsEnableSwitchObjePosition", "1"}});
  CompleteTask(10020001);
  CompleteTask(10040001);
  server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Obje, .itemId = kFirst, .num = 1},
                                              {.itemType = ItemType::Obje, .itemId = kSecond, .num = 1}});
  Run(APIConnection::GetUserInfo().AsUnit());
  // Requests name the player's own records, not the master ids, so both lookups translate one into
  // the other. They dereference what they find: the area must be open and the obje granted and
  // fetched beforehand.
  const auto areaId = [](int64_t id) {
    return FindBy(ApplicationContext::UserData().userAreaList, &UserAreaInfo::areaId, id)->id;
  };
  const auto userObjeId = [](int64_t id) {
    return FindBy(ApplicationContext::UserData().userObjeList, &UserObjeInfo::objeId, id)->id;
  };
  // Looked up anew at each call, so that it also holds after a Rebuild.
  const auto slot = [](int64_t id) {
    return FindPlaced<GardenObjeProperty>(loader()->GetGardenObjeBase(GetMasterOf<AreaMB>().Require(id)));
  };
  // An empty slot counts as 0, which is what the first case expects at 1002.
  const auto shows = [&](int64_t id) { return slot(id)->IsEmpty() ? 0 : slot(id)->userObje.objeId; };
  Run(APIConnection::ObjePlace(areaId(1002), userObjeId(kFirst), 0, false).AsUnit());
  Run(APIConnection::ObjePlace(areaId(1004), userObjeId(kSecond), 0, false).AsUnit());
  EnterGarden();

  const struct {
    const char* name;
    const char* shot;
    std::vector<const char*> taps;  // After the choice, up to the request.
    // How many placement requests succeed before the 503. The refused one counts in sent too: the
    // swap lets 1 through and is refused at the next, which makes 2.
    int32_t letThrough;
    size_t sent;
    int64_t shownAt1002, shownAt1004;
  } cases[] = {
      {"the obje taken out",
       "obje_removal_given_up",
       {"[OBJE_REMOVE]", "obje_select_window/okButton"},
       0,
       1,
       0,
       kSecond},
      {"a swap refused at its second request",
       "obje_swap_given_up",
       {"&IconImage/Obje/300006/Card/first", "obje_select_window/okButton", "[YES]"},
       1,
       2,
       kSecond,
       kFirst},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must begin with the first obje at 1002 and the second at 1004, whatever the case
    // before left on show; the two assertions hold it to that.
    Rebuild();
    ASSERT_EQ(shows(1002), kFirst);
    ASSERT_EQ(shows(1004), kSecond);
    LookAt({0, 0}, 40);
    // Drops the placements of the setup and of the previous case, so that sent counts this case
    // alone.
    server.ClearRequests();
    server.Inject({.path = "obje/place", .error = {.errorCode = 503}, .letThrough = c.letThrough});
    ObjeSelectObservable(slot(1002)).Subscribe();
    WaitFor("obje_select_window");
    Advance(0.6);
    for (const char* tap : c.taps) {
      Tap(tap);
      Advance(1);
    }
    // Declines the retry that is offered after the 503, which is how the player gives the request
    // up.
    Tap("[NO]");
    Advance(2);
    Shot(c.shot);
    EXPECT_EQ(server.Requests("obje/place").size(), c.sent);
    EXPECT_EQ(shows(1002), c.shownAt1002);
    EXPECT_EQ(shows(1004), c.shownAt1004);
    EXPECT_GT(Distance(CameraController::Position(), CameraController::initialPosition()), 1.0f);
    EXPECT_FALSE(GardenManager::CanReload());

    // The other flow is merely opened and cancelled: its end is enough to release the reloads that
    // the abandoned one still held.
    ObjeSelectObservable(slot(1004)).Subscribe();
    WaitFor("obje_select_window");
    Advance(0.6);
    Tap("obje_select_window/cancelButton");
    Advance(2);
    EXPECT_TRUE(GardenManager::CanReload()) << "once another flow has ended";
  }
}

TEST_F(FieldTaps, ABoughtDecorationStaysAndADeclinedOrFailedOneIsTakenOff) {
  constexpr int64_t kElementId = 100101, kSky = 1001012;
  const auto element = EnterWithGrownElement(kElementId);
  // Goes as far as the question whether to buy. On the way it checks that the choice is already
  // shown on the element and that reloads are held back meanwhile; the caller answers with yes or
  // no.
  const auto choose = [&](int64_t decorationId) {
    TapOn(element->object());
    Tap("iconButton", "&" + ItemUtil::GetIconImagePath(IconItemType::Decoration, decorationId));
    EXPECT_EQ(element->decorationId(), decorationId);
    EXPECT_FALSE(GardenManager::CanReload());
    Shot("garden_decoration_preview");
    Tap("changeElementButton");
    Advance(1);
  };
  // Read before any preview, since choosing a decoration changes what the element reports.
  const int64_t applied = element->decorationId();
  server.RefuseNext("element/buyDecoration", "Out of order");
  AllowError("Out of order");  // A refused call is logged with the server's words.
  choose(kSky);
  Tap("[YES]");
  Tap("=To title");
  EXPECT_EQ(element->decorationId(), applied) << "a purchase that failed";
  EXPECT_TRUE(GardenManager::CanReload());

  choose(kSky);
  Tap("[YES]");
  Advance(1);
  EXPECT_EQ(server.Requests("element/changeDecoration").size(), 1u);

  // Declining goes back to the decoration just bought, not to the one the test started with. The
  // purchase total stays at 2, the refused one and the successful one, so a declined choice sends
  // nothing.
  choose(kSky + 1);
  Tap("[NO]");
  EXPECT_EQ(element->decorationId(), kSky);
  EXPECT_EQ(server.Requests("element/buyDecoration").size(), 2u);
  EXPECT_TRUE(GardenManager::CanReload());
}

TEST_F(FieldTaps, ADecorationChangePlaysOverThePhaseLoopStartedAgain) {
  constexpr int64_t kElementId = 100101, kSky = 1001012;
  const auto element = EnterWithGrownElement(kElementId);
  const auto skeleton = element->object().Find("animation").Get<SkeletonAnimation>();
  ASSERT_TRUE(skeleton);
  AnimationState& state = skeleton->state();
  // Lets the loop run well past its start, so that a track time of 0 later can only come from a
  // restart.
  Advance(0.7);
  const AnimationState::Entry before = state.GetCurrent(0);
  ASSERT_TRUE(before);
  ASSERT_GT(before->trackTime, 0.3f);

  element->ChangeDecoration(kSky, true);
  // The change plays on track 1 while the phase loop begins again on track 0 as a new entry of the
  // same name, held at alpha 0. Once the change is over, track 1 is empty and that same entry
  // stands at full alpha.
  ASSERT_TRUE(state.GetCurrent(1));
  const AnimationState::Entry phase = state.GetCurrent(0);
  ASSERT_NE(phase, before);
  EXPECT_EQ(phase->name(), before->name());
  EXPECT_TRUE(phase->loop);
  EXPECT_EQ(phase->trackTime, 0);
  EXPECT_EQ(phase->alpha, 0);
  Advance(2);
  EXPECT_FALSE(state.GetCurrent(1)) << "the change has played";
  EXPECT_EQ(state.GetCurrent(0), phase);
  EXPECT_EQ(phase->alpha, 1);
}

TEST_F(FieldTaps, TheFaceOptionReportsOnlyChanges) {
  EnterGarden();
  // The option starts switched on, so tapping on changes nothing and is not reported; tapping off
  // is the one change, and the list ends as a single false.
  ApplicationContext::UserData().userOptionSettings->isApplyFaceToAvatarDeck = true;
  std::vector<bool> reported;
  UIManager::CreateContent<AvatarOptionSettingsScrollItem>()->SetApplyFaceParts(
      [&](const UserOptionSettingsInfo& settings) { reported.push_back(settings.isApplyFaceToAvatarDeck); });
  Tap("[AVATAR_APPLY_FACE_ON]");
  Tap("[AVATAR_APPLY_FACE_OFF]");
  EXPECT_EQ(reported, std::vector{false});
}

}  // namespace
}  // namespace velmora
