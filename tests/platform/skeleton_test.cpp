/*
 * Tests a skeleton posed by animations, all from one small JSON description. The parsed data is
 * shared by the Skeleton, which holds the pose, and the AnimationState, which holds the tracks and
 * their times. Time moves in Update, and the pose follows only when Apply writes it to the
 * skeleton, so the tests step both together through Play. The numbers checked follow from the
 * bones and key times in that description.
 */
#include <gtest/gtest.h>

#include "platform/skeleton/animation_state.h"

namespace velmora {
namespace {

// An arm that reaches 10 to the right of a shoulder 100 above the ground.
constexpr std::string_view kArm = R"({
  "pixelsPerUnit": 120, "defaultMix": 0.2,
  "bones": [{"name": "root"}, {"name": "shoulder", "parent": 0, "y": -100}, {"name": "hand", "parent": 1, "x": 10}],
  "slots": [{"name": "hand", "bone": 2, "attachment": "open"}],
  "skins": [
    {"name": "default", "regions": [{"name": "open", "picture": "open"}, {"name": "fist", "picture": "fist"}]},
    {"name": "gloved", "regions": [{"name": "open", "picture": "glove"}]}],
  "animations": [
    {"name": "drop", "duration": 1, "timelines": [
      {"target": 1, "property": "Turn", "times": [0, 1], "values": [0, 90], "curves": [1, 1]},
      {"target": 0, "property": "Attachment", "times": [0, 0.5], "attachments": ["open", "fist"]}]},
    {"name": "left", "duration": 1, "timelines": [{"property": "X", "times": [0], "values": [-40], "curves": [0]}]},
    {"name": "right", "duration": 1, "timelines": [{"property": "X", "times": [0], "values": [40], "curves": [0]}]}]
})";

class SkeletonTest : public testing::Test {
 protected:
  void Play(float seconds) {
    state.Update(seconds);
    state.Apply(skeleton);
  }
  float RootX() const { return skeleton.BonePosition("root")->x; }

  // Declared first because the skeleton and the state are both initialised from it.
  std::shared_ptr<const SkeletonData> data = SkeletonData::Parse(kArm);
  Skeleton skeleton{data};
  AnimationState state{data};
};

TEST_F(SkeletonTest, PosesBonesAndPicksPicturesFromTheSkin) {
  skeleton.SetSkin("gloved");
  skeleton.SetSlotTint(0, {1, 0, 0, 1});
  // The description's y points down and positions point up, so the shoulder's -100 becomes 100.
  // The gloved skin supplies its own picture for "open".
  EXPECT_EQ(skeleton.Sprites(), (std::vector<Sprite>{{"glove", Affine::Translation({10, 100}), {1, 0, 0, 1}, {0, 1}}}));
  skeleton.scaleX = -1;
  EXPECT_EQ(skeleton.BonePosition("hand"), (Vec2{-10, 100}));

  state.SetAnimation(0, "drop", false);
  // Five seconds run past the one-second animation, which does not loop and so holds its last
  // values. The arm, turned by 90 degrees, hangs down: 100 - 10 = 90. The gloved skin has no
  // "fist", so the default skin's is used.
  Play(5);
  EXPECT_NEAR(skeleton.BonePosition("hand")->y, 90, 1e-3f);
  EXPECT_EQ(skeleton.Sprites().at(0).address, "fist");
}

TEST_F(SkeletonTest, CrossFadesOnATrackAndOverridesLowerTracksByAlpha) {
  state.SetAnimation(0, "left", true);
  Play(0.5f);
  state.SetAnimation(0, "right", true);
  Play(0.05f);
  // The default mix lasts 0.2 seconds, so after 0.05 a quarter of the way from -40 to 40 is done:
  // -40 + 0.25 × 80 = -20.
  EXPECT_FLOAT_EQ(RootX(), -20);
  Play(0.2f);
  EXPECT_FLOAT_EQ(RootX(), 40);

  state.SetAnimation(1, "left", true)->alpha = 0.5f;
  Play(0.1f);
  // Track 1 had nothing to fade from, so its alpha counts in full at once: halfway from 40 to -40
  // is 0.
  EXPECT_FLOAT_EQ(RootX(), 0);
  state.SetEmptyAnimation(1, 0.2f);
  Play(0.1f);
  // Half of the 0.2 second fade-out leaves alpha 0.25: 40 - 0.25 × 80 = 20.
  EXPECT_FLOAT_EQ(RootX(), 20);
}

TEST_F(SkeletonTest, RaisesEventsAndMovesOnToWhatIsQueued) {
  std::string events;
  const auto watch = [&](const AnimationState::Entry& entry) {
    // The name is taken now, since the entry parameter is gone by the time the callback runs.
    entry->onComplete = [&, name = entry->name()] { events += std::string(name) + " complete, "; };
    entry->onInterrupt = [&, name = entry->name()] { events += std::string(name) + " interrupted, "; };
  };
  watch(state.SetAnimation(0, "drop", false));
  watch(state.AddAnimation(0, "left", true));
  // An unknown name gives null and leaves the track and its queue as they were; otherwise "drop"
  // would be interrupted before it completes.
  EXPECT_EQ(state.SetAnimation(0, "unknown", false), nullptr);

  // The steps add up to 3.25 seconds: "drop" lasts one, and the looping "left" completes twice in
  // the rest. Its interruption comes from ClearTracks.
  for (int i = 0; i < 13; ++i) Play(0.25f);
  state.ClearTracks();
  EXPECT_EQ(events, "drop complete, drop interrupted, left complete, left complete, left interrupted, ");
}

TEST(SkeletonData, RefusesReferencesToWhatItLacks) {
  // In turn: a bone that is its own parent, a slot on a bone that does not exist, and a timeline
  // with a time but no value.
  for (const std::string fault : {R"("bones": [{"parent": 0}])", R"("slots": [{"bone": 0}])",
                                  R"("bones": [{}], "animations": [{"timelines": [{"times": [0]}]}])"}) {
    EXPECT_ANY_THROW(SkeletonData::Parse(R"({"pixelsPerUnit": 1, "skins": [{}], )" + fault + "}")) << fault;
  }
}

}  // namespace
}  // namespace velmora
