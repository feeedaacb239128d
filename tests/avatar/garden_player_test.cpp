/*
 * Puts avatars into a small garden with a pond and checks how they walk, warp, act, dress and
 * clean up after themselves. Enter brings in a dressed avatar, Advance lets time pass, and the
 * tests then compare positions, the animation being played and the sprites. What the user's own
 * avatar reports to the partner's device goes to a mock, where a call that no test expects counts
 * as a failure. The last tests cover the pool that hands out skeletons and the battle avatar,
 * which uses the same animation base.
 */
#include "avatar/garden_player.h"

#include <functional>
#include <utility>

#include "avatar/avatar_background.h"
#include "avatar/avatar_pool.h"
#include "avatar/battle_player.h"
#include "avatar/character_animation.h"
#include "master/tables/avatar.h"
#include "platform/navigation/navigation.h"
#include "platform/world/world.h"
#include "records/qen_env.h"
#include "records/records_hooks.h"
#include "tests/avatar/avatar_test.h"
#include "tests/support/log_sink.h"
#include "tests/support/scoped_value.h"

namespace velmora {
namespace {

constexpr int64_t kWave = 6;
// Covers x from -1 to 1 and z from -1 to 3, so the straight way from {-4, 0, 0} to {4, 0, 0} leads
// through it.
constexpr Rect kPond{-1, -1, 2, 4};

// A mock names every call it may take, and the test expects a few of them: the members behind the rest stay unused.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-member-function"
class PartnerDevice : public AvatarPublisher {
 public:
  MOCK_METHOD(void, Move, (Vec3), (override));
  MOCK_METHOD(void, Warp, (Vec3, bool), (override));
  MOCK_METHOD(void, Action, (int64_t, Vec3), (override));
  MOCK_METHOD(void, ActionChain, (int64_t), (override));
  MOCK_METHOD(void, Chat, (const std::string&), (override));
  MOCK_METHOD(void, SendFixedMessage, (FixedMessageType), (override));
  MOCK_METHOD(void, Stamp, (int64_t), (override));
  MOCK_METHOD(void, AvatarUpdate, (), (override));
  MOCK_METHOD(void, PairWillAppear, (Vec3, bool), (override));
  MOCK_METHOD(void, PairWillDisappear, (), (override));
};
#pragma clang diagnostic pop

class GardenAvatar : public AvatarTest {
 protected:
  GardenAvatar() {
    World::SetBackground(*Color::Parse("#b5dc86"));
    // The ground ends at 7 in each direction, which is where a walk to a farther target stops.
    garden.Add<NavigationShape>(GroundKind::Walkable, Rect{-7, -7, 14, 14});
    pond.Add<NavigationShape>(GroundKind::Obstacle, kPond);
    pond.SetPolygons({{{{-1, -1}, {1, -1}, {1, 3}, {-1, 3}}, *Color::Parse("#74c3ea")}});
    pond.SetDrawOrder({.layer = -1});
    AvatarHooks().publisher = [this] { return &partner; };
  }

  // The first dressing is not finished when SetAvatarAnimation returns. The 0.6 seconds let it
  // complete, so that callers can use the animation at once.
  std::shared_ptr<GardenPlayer> Enter(Vec3 position, bool isPair = false) {
    const auto player = WorldObject::Create("Player").Add<GardenPlayer>();
    player->InitObservable(isPair, position, true).Subscribe();
    player->SetAvatarAnimation(Wearing(), true);
    Advance(0.6);
    return player;
  }

  // Needs a dressed avatar, since characterAnimation is null until then.
  static std::string_view Playing(const auto& player) { return player->characterAnimation()->CurrentAnimationName(); }

  WorldObject garden = WorldObject::Create("Garden");
  WorldObject pond = garden.CreateChild("Pond");
  // Being strict, the mock turns silence into a check: a test without expectations proves that the
  // partner was told nothing.
  testing::StrictMock<PartnerDevice> partner;
};

TEST_F(GardenAvatar, WalksAroundAnObstacleAndStops) {
  const auto player = Enter({-4, 0, 0});
  int arrivals = 0;
  player->Move({4, 0, 0}, [&] { ++arrivals; });
  // For 2.2 seconds the avatar has to be under way and outside the pond at each step, which rules
  // out both a shortcut and an early stop.
  for (int step = 0; step < 22; ++step) {
    Advance(0.1);
    const Vec3 position = player->object().Position();
    EXPECT_FALSE(kPond.Contains({position.x, position.z}));
    EXPECT_EQ(Playing(player), "006_Walking");
    if (step == 10) Shot("avatar_walking");
  }
  EXPECT_TRUE(player->characterAnimation()->flipX());
  // The callback belongs to the arrival and must not run when the walk merely starts.
  EXPECT_EQ(arrivals, 0);

  Advance(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(player->object().Position(), (Vec3{4, 0, 0}));
  EXPECT_EQ(player->object().Get<NavigationAgent>()->RemainingDistance(), 0);
  EXPECT_EQ(Playing(player), "001_Base_1");

  // The target lies inside the pond. It can be reached only because an inactive obstacle no longer
  // blocks the ground.
  pond.SetActive(false);
  player->Move({0, 0, 1});
  Advance(2);
  EXPECT_EQ(player->object().Position(), (Vec3{0, 0, 1}));
}

// Standing, an avatar breathes in every frame, as it walks in every frame, rather than in the fewer steps of the rest
// of a garden at rest.
TEST_F(GardenAvatar, AStandingAvatarIsPosedInEveryFrame) {
  const auto player = Enter({-4, 0, 0});
  ASSERT_EQ(Playing(player), "001_Base_1");
  const WorldObject figure = player->GetMeshRenderer();
  constexpr int kFrames = 60;
  int posesShown = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const std::vector<Sprite> before = figure.Sprites();
    Advance(1.0 / kFrames);
    // Counts the frames whose sprites differ from those of the frame before. More than 54 of 60
    // are required, which leaves room for a few equal neighbours.
    posesShown += figure.Sprites() != before;
  }
  EXPECT_GT(posesShown, kFrames * 9 / 10);
}

TEST_F(GardenAvatar, OnlyTheOwnAvatarTellsAPartnerWhoIsThere) {
  const auto own = Enter({-4, 0, 0});
  // No partner is logged in yet, so this walk must not be reported.
  own->Move({-5, 0, 0});
  AvatarHooks().isPairLoggedIn = [] { return true; };
  // This avatar is the partner's, and reporting its walk would send the partner its own movement
  // back.
  Enter({4, 0, 0}, true)->Move({5, 0, 0});
  // The delayed walk is cancelled before its 0.3 seconds are over, so -6 must not reach the
  // partner.
  own->DelayMove({-6, 0, 0}, 0.3);
  own->DisposeDelayMove();

  EXPECT_CALL(partner, Move(Vec3{-30, 0, 0}));
  own->DelayMove({-30, 0, 0}, 0.3);
  Advance(0.4);
  // Move passes the target on as asked, -30, whereas this call gives the place where the walk will
  // end, the edge of the ground at -7. The avatar has walked for only 0.1 seconds by now and is
  // not there yet.
  EXPECT_CALL(partner, PairWillAppear(Vec3{-7, 0, 0}, true));
  own->TellPairWillAppear();

  // A warp drops the end of the walk before it, so the partner does not see the avatar put back there.
  pond.SetActive(false);
  EXPECT_CALL(partner, Move(Vec3{-2, 0, 0}));
  own->Move({-2, 0, 0});
  own->WarpToDefault();
  EXPECT_CALL(partner, PairWillAppear(GardenPlayer::kDefaultPosition, true));
  own->TellPairWillAppear();

  own->SetMoveEnabled(false);
  // With moving switched off, StopMove must leave its callback alone.
  own->StopMove([] { FAIL(); });
  Advance(0.1);
}

TEST_F(GardenAvatar, WarpsByBalloonAndIsAnnouncedOnLanding) {
  const auto own = Enter({-4, 0, 0});
  const auto other = Enter({4, 0, 0}, true);
  // Without a target there is nothing to warp to, so no animation may start.
  own->WarpWithAnimationObservable({}, true).Subscribe();
  EXPECT_FALSE(own->isPlayingWarpAnimation());

  // The garden is handed over as the place for the map pin, which has to be gone again after the
  // landing.
  own->WarpWithAnimationObservable({3, 0, -4}, true, garden).Subscribe();
  other->WarpWithAnimationObservable({20, 0, 0}, false).Subscribe();
  own->SetIsToShowOnGround(true);
  Advance(1);
  Shot("avatar_warping");
  Advance(0.75);
  // After 1.75 seconds the balloon is still playing and the figure is hidden.
  EXPECT_EQ(Playing(own), "000_balloon");
  EXPECT_EQ(own->GetMeshRenderer().Alpha(), 0);

  // The expectation is set this late on purpose of order: a report before the landing would have
  // met the strict mock without one and failed.
  EXPECT_CALL(partner, PairWillAppear(Vec3{3, 0, -4}, true));
  Advance(1.5);
  EXPECT_FALSE(own->isPlayingWarpAnimation());
  EXPECT_FALSE(garden.Find("MapPinFx"));
  EXPECT_EQ(own->GetMeshRenderer().Alpha(), 1);
  EXPECT_EQ(other->GetMeshRenderer().Alpha(), 0) << "the partner is seen only in the love area";
  // A warp sets the avatar exactly on its target, even beyond the walkable ground, where a walk
  // would have stopped at the edge.
  EXPECT_EQ(other->object().Position(), (Vec3{20, 0, 0}));
}

TEST_F(GardenAvatar, AWarpAskedForWhileItIsStillBeingDressedIsNotLost) {
  const auto player = WorldObject::Create("Player").Add<GardenPlayer>();
  player->InitObservable(false, {-4, 0, 0}, true).Subscribe();
  // Confirms that dressing has not begun, since the rest of the test depends on it.
  ASSERT_EQ(player->characterAnimation(), nullptr);
  bool isDone = false;
  player->WarpWithAnimationObservable({3, 0, -4}, true).Subscribe([&] { isDone = true; });
  // Without a figure there is no balloon to play, so the warp has to finish within Subscribe,
  // before any time passes.
  EXPECT_TRUE(isDone);
  EXPECT_EQ(player->object().Position(), (Vec3{3, 0, -4}));

  player->SetAvatarAnimation(Wearing(), true);
  Advance(0.6);
  EXPECT_EQ(player->object().Position(), (Vec3{3, 0, -4})) << "dressing keeps it where it was set down";
}

TEST_F(GardenAvatar, AnActionOpensAChainUnlessAWalkCutsItShort) {
  DateTime now = QenEnv::Now();
  // Server time stands still at this value and changes only by assignment. Advance moves the
  // animations but not this clock.
  const ScopedValue clock(RecordsHooks().serverNow, [&] { return now; });
  const auto player = Enter({4, 0, 0}, true);

  // The walk that follows ends the action. The subscription has to close without delivering a
  // value, and no chain may be open afterwards.
  const Subscription cutShort = player->PlayActionObservable(kWave).Subscribe([] { FAIL(); });
  player->Move({4, 0, 1});
  Advance(3);
  EXPECT_FALSE(cutShort.IsActive());
  EXPECT_EQ(player->FindAchievedActionChain(kWave, {4, 0, 0}), nullptr);

  player->PlayActionObservable(kWave).Subscribe();
  // After one second the wave is still playing, and after two the avatar is back in its standing
  // pose.
  Advance(1);
  EXPECT_EQ(Playing(player), "101_Wave");
  Advance(1);
  EXPECT_EQ(Playing(player), "001_Base_1");
  EXPECT_NE(player->FindAchievedActionChain(kWave, {4, 0, 0}), nullptr);
  // The avatar has walked to {4, 0, 1}. The point tried before is 1 away from it and counts, this
  // one is 4 away and does not.
  EXPECT_EQ(player->FindAchievedActionChain(kWave, {4, 0, 5}), nullptr);
  // The place is right again in the next check, so it is the ten seconds alone that close the
  // chain.
  now = now + TimeSpan::FromSeconds(10);
  EXPECT_EQ(player->FindAchievedActionChain(kWave, {4, 0, 0}), nullptr);
}

// An action whose animation is the loop already playing, as the pose the avatar stands in, joins that loop: it answers
// at the end of a round, and the avatar goes on breathing, rather than playing the pose once and freezing in it.
TEST_F(GardenAvatar, AnActionOfThePoseItStandsInJoinsItsLoop) {
  constexpr int64_t kRelaxed = 1;
  const auto player = Enter({-4, 0, 0}, true);
  const auto figure = player->characterAnimation();
  // The test makes sense only if the action's animation is the very one being played.
  ASSERT_EQ(Playing(player), GetMasterOf<ActionMB>().Require(kRelaxed).animationName);
  const float round = figure->GetAnimationDuration(Playing(player));
  ASSERT_GT(round, 0);

  std::vector<int64_t> played;
  player->PlayActionObservable(kRelaxed).Subscribe([&](int64_t actionId) { played.push_back(actionId); });
  // The avatar counts as acting although the animation on show does not change.
  EXPECT_EQ(figure->state(), CharacterAnimationBase::RenderState::Action);
  Advance(round + 0.1);
  EXPECT_THAT(played, testing::ElementsAre(kRelaxed));
  EXPECT_EQ(figure->state(), CharacterAnimationBase::RenderState::Default);

  // Lets a further round pass, because a pose played just once would have stopped by now and the
  // frames below would be equal.
  Advance(round + 0.1);
  const WorldObject body = player->GetMeshRenderer();
  constexpr int kFrames = 30;
  int posesShown = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const std::vector<Sprite> before = body.Sprites();
    Advance(1.0 / kFrames);
    posesShown += body.Sprites() != before;
  }
  EXPECT_GT(posesShown, kFrames * 9 / 10);
  // Going round again must not answer the action a second time.
  EXPECT_THAT(played, testing::ElementsAre(kRelaxed));
}

TEST_F(GardenAvatar, IsDressedAnewOnItsCardAndLeavesNothingBehind) {
  // Counted before the avatar exists, so the garden's own components are part of the number.
  const int componentsBefore = Component::LiveCount();
  auto player = Enter({0, 0, -2});
  const WorldObject skeleton = player->GetMeshRenderer();
  player->SetAvatarAnimation(Wearing({2011, 1010, 5005}), false);
  // A change of clothes has to reuse the figure, so that handles to it stay valid.
  EXPECT_EQ(player->GetMeshRenderer(), skeleton);

  // The second fade takes over at once, and the callback of the first must then not run.
  player->ShowBackground(true, false, GardenPlayer::kAnimationTime, [] { FAIL() << "replaced by the next fade"; });
  player->ShowBackground(true, false, 0.2f);
  player->ShowAvatarBackgroundCopyRight(true);
  World::MainCameraObject().SetPosition({0, 16.7f, -17});
  Advance(1.2);
  Shot("avatar_card");
  EXPECT_FLOAT_EQ(player->avatarBackground()->grayoutPanel().Alpha(), 100.0f / 255);

  // A duration of 0 hides the card without a fade, and both panels have to be switched off, not
  // just transparent.
  player->ShowBackground(false, false, 0);
  Advance(0.1);
  EXPECT_FALSE(player->avatarBackground()->backgroundPanel().IsActive());
  EXPECT_FALSE(player->avatarBackground()->grayoutPanel().IsActive());

  player->WarpWithAnimationObservable({3, 0, -4}, true, garden).Subscribe();
  player->PlayActionObservable(kWave).Subscribe();
  // The avatar is destroyed in the middle of a warp and an action. The exchange empties the test's
  // own pointer, which would otherwise keep the component alive and spoil the count.
  std::exchange(player, nullptr)->object().Destroy();
  Advance(3);
  EXPECT_EQ(Component::LiveCount(), componentsBefore);
}

TEST_F(GardenAvatar, ThePoolGrowsOnDemandAndKeepsOneSkeleton) {
  const auto pool = AvatarPool::Create();
  pool->InitAsObservable().Subscribe();
  const auto first = pool->Spawn(garden);
  const auto second = pool->Spawn(garden);
  // The name shows that the pool made a second avatar, as the first was still in use.
  EXPECT_EQ(second->sceneObject().Name(), "AvatarPool_2");
  pool->Despawn(*first);
  pool->Despawn(*second);
  // Of the two avatars returned, one loses its scene object and the other is kept. The next Spawn
  // has to hand out that same one.
  EXPECT_FALSE(first->sceneObject());
  EXPECT_EQ(pool->Spawn(garden), second);
}

TEST_F(GardenAvatar, ABattleAvatarActsOnceItIsDressed) {
  const auto player = garden.CreateChild("Stage").Add<BattlePlayer>();
  std::vector<int64_t> played;
  const auto note = [&](int64_t actionId) { played.push_back(actionId); };
  // Asked before dressing, when there is no figure to act. This request is answered with 0 and the
  // same one after dressing with 10.
  player->PlayOnFinishActionObservable(true).Subscribe(note);
  player->SetAvatarAnimation(Wearing(), true, true);
  player->PlayOnFinishActionObservable(true).Subscribe(note);
  Advance(2.5);
  player->PlayOnGrowthActionObservable().Subscribe(note);
  Advance(3);
  // The growth action is one of four, so any of them is accepted.
  EXPECT_THAT(played, testing::ElementsAre(0, 10, testing::AnyOf(9, 13, 14, 15)));
}

// An avatar whose skeleton could not be had from its pool still asks for its default animation in every frame, and
// each ask is refused with a warning, in the garden as in a battle.
TEST_F(GardenAvatar, AnAvatarWithoutASkeletonWarnsInEveryFrame) {
  using Make = std::function<std::shared_ptr<CharacterAnimationBase>(WorldObject)>;
  // Both kinds go through the same steps, and the trace below names the kind in a failure.
  const std::pair<const char*, Make> kinds[] = {
      {"garden", [](WorldObject object) { return object.Add<GardenCharacterAnimation>(); }},
      {"battle", [](WorldObject object) { return object.Add<BattleCharacterAnimation>(); }},
  };
  for (const auto& [kind, make] : kinds) {
    SCOPED_TRACE(kind);
    int warnings = 0;
    // Compares the whole line and the level, so other messages do not count.
    const ScopedLogSink count([&](LogLevel level, std::string_view line) {
      warnings += level == LogLevel::Warning && line == "AnimationState is null";
    });
    const WorldObject object = garden.CreateChild(kind);
    const auto figure = make(object);
    // The pool is created but not initialised, so it has no skeleton to give. The check below
    // makes sure of that.
    figure->SetAvatarPool(AvatarPool::Create());
    ASSERT_FALSE(figure->AnimationObject());
    constexpr int kFrames = 5;
    for (int frame = 0; frame < kFrames; ++frame) Advance(0.1);
    // At least one warning per frame is required. More are allowed, since the default animation
    // may be asked for outside the frames too.
    EXPECT_GE(warnings, kFrames);
    // Otherwise the garden figure would go on warning and add to the count of the battle figure.
    object.Destroy();
  }
}

}  // namespace
}  // namespace velmora
