/*
 * Plays out taps and waiting in a garden backed by the test server: a mine to pick, pets that
 * stand, follow and doze, an animal drawn by feed, and a bird that gives hints. What a scene
 * depends on, such as a finished task, feed laid out or changed master data, is set before the
 * garden or pet is built from it. Time moves only as a test advances it, and results are then read
 * from world objects, the screen or the server's record of the player.
 */
#include "avatar/garden_player.h"
#include "base/process_state.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "platform/skeleton/skeleton_animation.h"
#include "rules/item.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_animal_property.h"
#include "scene/field/garden_mine_manager.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/animal.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

class CreatureTaps : public GardenTest {
 protected:
  // The view is centred on the object's x and z before At works out where to tap. The object needs
  // a collider, since value() throws on an empty one.
  void TapOn(const WorldObject& object) {
    LookAt({object.Position().x, object.Position().z}, 40);
    Tap(At(object.WorldCollider().value().center));
  }

  void AdmireTheFind() { Tap("new_item_get_panel/okButton"); }
};

TEST_F(CreatureTaps, AFailedPickShowsTheMaterialAgainAndAGoodOneIsKept) {
  CompleteTask(10030012);
  EnterGarden();
  const WorldObject mine = Object("mine");
  ASSERT_TRUE(mine);
  const int64_t materialId = mine.Get<GardenMineProperty>()->userMine().materialId;
  // Counts from the server's data at each call, so that a rise proves the pick was stored there
  // and not merely shown.
  const auto held = [&] {
    return ItemUtil::GetPossessionNum(server.UserData(ApplicationContext::userId()), ItemType::Material, materialId);
  };
  const auto before = held();

  server.RefuseNext("mine/pick", "Out of order");
  AllowError("Out of order");  // A refused call is logged with the server's words.
  TapOn(mine);
  // The mine hides at the tap itself, while the refusal's dialog is still open; answering the
  // dialog brings it back.
  EXPECT_FALSE(mine.IsActive());
  Tap("=To title");
  ASSERT_TRUE(mine.IsActive());

  TapOn(mine);
  AdmireTheFind();
  Shot("garden_mine_picked");
  EXPECT_FALSE(mine.IsActive());
  // The refused pick must add nothing: from 3 held, the two taps end at 4, not 5.
  EXPECT_EQ(held(), before + 1);
}

TEST_F(CreatureTaps, MaterialComesUpEvenIfTheFirstAskingFails) {
  CompleteTask(10030012);
  // Set before the garden is entered, because entering already sends the first request for
  // material.
  server.RefuseNext("mine/update", "userGardenId is unavailable");
  EnterGarden();
  EXPECT_FALSE(Object("mine"));
  Advance(ConstMine::UpdateTimeInSeconds() + 1);
  // One request was refused on entry and one was sent when the interval ran out.
  EXPECT_EQ(server.Requests("mine/update").size(), 2u);
  EXPECT_TRUE(Object("mine"));
}

TEST_F(CreatureTaps, APetStandsForAPictureWhereItsOutfitSaysAndThenFollowsAgain) {
  EnterGarden();
  constexpr int64_t kPuppy = 1;
  std::shared_ptr<GardenPetProperty> pet;
  GardenAvatars::CreatePetObservable(kPuppy, avatar()).Subscribe([&](auto created) { pet = created; });
  Advance(1);
  ASSERT_TRUE(pet);

  // An outfit chosen with another pet can name a place that this one lacks; it then takes its first.
  const PetPositionMI& first = GetMasterOf<PetMB>().Require(kPuppy).positionList.front();
  for (const int32_t index : {0, 7}) {
    UserAvatarInfo outfit;
    outfit.petPositionListIndex = index;
    pet->SetThumbnailPosition(outfit);
    Advance(2);
    // Measured from the avatar, so the result does not depend on where in the garden it stands.
    const Vec3 offset = pet->object().Position() - avatar()->object().Position();
    EXPECT_NEAR(offset.x, first.x / 1.84f, 0.01f) << index;
    EXPECT_NEAR(offset.y, first.y / 1.84f, 0.01f) << index;
  }

  pet->LeaveThumbnailPosition();
  // The avatar goes 4 along x; the limit of 2.5 below tells a pet that followed from one left
  // behind.
  avatar()->Move(avatar()->object().Position() + Vec3{4, 0, 0});
  Advance(4);
  EXPECT_LT(Distance(pet->object().Position(), avatar()->object().Position()), 2.5f);
}

// A pet that this build's master data lacks cannot be shown, but the one that it replaces is taken away all the same.
TEST_F(CreatureTaps, APetThatCannotBeMadeStillTakesTheShownOneAway) {
  EnterGarden();
  constexpr int64_t kPuppy = 1;
  constexpr int64_t kUnknownPet = 987654;
  std::shared_ptr<GardenPetProperty> pet;
  GardenAvatars::CreatePetObservable(kPuppy, avatar()).Subscribe([&](auto created) { pet = created; });
  Advance(1);
  ASSERT_TRUE(pet);
  const WorldObject shown = pet->object();
  // Drops the test's own share of the pet, leaving only the object's handle, which turns false
  // once the object is gone.
  pet.reset();

  bool failed = false;
  GardenAvatars::CreatePetObservable(kUnknownPet, avatar())
      .Subscribe([](auto) {}, [&](std::exception_ptr) { failed = true; });
  Advance(0.1f);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(avatar()->GetGardenPetProperty<GardenPetProperty>());
}

TEST_F(CreatureTaps, AnIdlePetDozesOffUnlessItHasNothingToPlayWhileWaiting) {
  EnterGarden();
  constexpr int64_t kPuppy = 1;
  // A copy, because the loop replaces the table that the row comes from.
  const PetMB puppy = GetMasterOf<PetMB>().Require(kPuppy);
  for (const bool hasWaiting : {true, false}) {
    PetMB pet = puppy;
    if (!hasWaiting) pet.waitAnimationName.clear();
    MasterRecord::SetMasterOf<PetMB>({pet});
    std::shared_ptr<GardenPetProperty> created;
    GardenAvatars::CreatePetObservable(kPuppy, avatar()).Subscribe([&](auto made) { created = made; });
    Advance(ConstPet::UntilSleepTime() + 0.5f);
    ASSERT_TRUE(created) << hasWaiting;
    const auto skeleton = created->object().Find("petBody").Get<SkeletonAnimation>();
    ASSERT_TRUE(skeleton);
    // With a waiting animation the pet must be asleep by now; without one it must not be.
    EXPECT_EQ(skeleton->AnimationName(1) == puppy.sleepAnimationName, hasWaiting) << hasWaiting;
    // Taken away so that the next round's pet is the only one.
    created->object().Destroy();
    Advance(0.1f);
  }
}

// Following its avatar with nothing to walk with, a pet keeps the count that its last wait began.
TEST_F(CreatureTaps, APetWithNoWalkOfItsOwnDozesOffOnTimeWhileItFollows) {
  EnterGarden();
  constexpr int64_t kPuppy = 1;
  PetMB pet = GetMasterOf<PetMB>().Require(kPuppy);
  pet.walkAnimationName.clear();
  MasterRecord::SetMasterOf<PetMB>({pet});
  std::shared_ptr<GardenPetProperty> created;
  GardenAvatars::CreatePetObservable(kPuppy, avatar()).Subscribe([&](auto made) { created = made; });
  Advance(2);
  ASSERT_TRUE(created);
  avatar()->Move(avatar()->object().Position() + Vec3{4, 0, 0});
  // With the 2 seconds above, this ends half a second past the sleep time counted from the pet's
  // creation. Had the move restarted the count, it would be 1.5 seconds short and the pet still
  // awake.
  Advance(ConstPet::UntilSleepTime() - 1.5f);
  const auto skeleton = created->object().Find("petBody").Get<SkeletonAnimation>();
  ASSERT_TRUE(skeleton);
  EXPECT_EQ(skeleton->AnimationName(1), pet.sleepAnimationName);
}

TEST_F(CreatureTaps, FeedBringsAnAnimalThatStaysCaught) {
  Pair();
  CompleteTask(20020012);
  Run(APIConnection::AnimalFeed(ApplicationContext::UserData().userFeedList.at(0).id, 1).AsUnit());
  // The feed is laid first and the clock then moved on 660 seconds, so that the guest has come by
  // the time the garden is refreshed.
  server.MoveClock(TimeSpan::FromSeconds(11 * 60));
  EnterGarden();
  Run(GardenManager::RefreshBackgroundObservable());
  Advance(1);
  ASSERT_EQ(GardenAnimalManager::propertyList().size(), 1u);
  const auto animal = GardenAnimalManager::propertyList().front();
  EXPECT_EQ(animal->GetTapPriority(), TapPriority::NewAnimal);
  EXPECT_TRUE(GardenAnimalManager::ExistsNotificationTarget()) << "a first guest is announced";
  TapOn(animal->object());
  AdmireTheFind();
  Shot("garden_animal_caught");
  EXPECT_TRUE(animal->IsCaptured());
  EXPECT_FALSE(GardenAnimalManager::ExistsNotificationTarget());

  Rebuild();
  // Rebuilding destroys the old object, so the animal is looked up afresh in the list; its caught
  // state has to outlive the object.
  EXPECT_FALSE(animal->object());
  EXPECT_TRUE(GardenAnimalManager::propertyList().at(0)->IsCaptured());

  // The lists that name the garden's objects go with the process state, as a fresh process has none.
  ProcessState::ForgetAll();
  EXPECT_THAT(GardenAnimalManager::propertyList(), testing::IsEmpty());
  EXPECT_THAT(GardenAnimalManager::gardenElementPropertyList(), testing::IsEmpty());
}

TEST_F(CreatureTaps, TheHintBirdShowsTheHintsOfAnOpenQuest) {
  CompleteTask(10010001);
  EnterGarden();
  const WorldObject bird = Object("GardenQuestHintBirdProperty");
  ASSERT_TRUE(bird);
  TapOn(bird);
  Advance(1);
  ASSERT_TRUE(Sees("quest_hint_panel/tutorialBalloon"));
  Shot("garden_quest_hint_bird");
  // The balloon takes two taps before the panel closes.
  Tap("tutorialBalloon");
  Tap("tutorialBalloon");
  Advance(1);
  EXPECT_FALSE(Sees("quest_hint_panel"));
}

}  // namespace
}  // namespace velmora
