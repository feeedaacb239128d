/*
 * Plays music and effects through the two players and checks either the samples the mixer renders
 * or the state the player reports. Loudness renders a second of sound on each call, while Pass
 * lets the time of fades run on.
 */
#include "core/sound/sound_manager.h"
#include "tests/core/device_test.h"

namespace velmora {
namespace {

constexpr char kGardenMusic[] = "Sound/BGM/BGM";
constexpr char kClick[] = "Sound/SE/Common/ButtonClick";

using Sound = DeviceTest;

// The loudest sample of the next second.
int Loudness() {
  std::vector<int16_t> samples(kAudioSampleRate);
  AudioMixer::Render(samples);
  return std::ranges::max(samples);
}

TEST_F(Sound, TheMixerFollowsVolumeAndMute) {
  const auto loudnessOfMusic = [] {
    BGMPlayer player;
    player.Play(kGardenMusic);
    return Loudness();
  };
  SoundManager::ApplyStoredVolumes();
  const int full = loudnessOfMusic();
  EXPECT_GT(full, 3000);

  // The volume changes while muted, so the new value must be kept without being heard: silence
  // first, then half the full peak.
  SoundManager::SetBgmMute(true);
  SoundManager::SetBgmVolume(0.5f);
  EXPECT_EQ(loudnessOfMusic(), 0);
  SoundManager::SetBgmMute(false);
  EXPECT_NEAR(loudnessOfMusic(), full / 2, 2);
  // As a ratio, 0.00005 is about -86 dB, so this checks the floor of -80.
  EXPECT_EQ(SoundManager::VolumeToDecibel(0.00005f), -80);
}

TEST_F(Sound, MusicFadesLoopsAndIsNotRestarted) {
  BGMPlayer player;
  player.Play(kGardenMusic, 0.8f, 1);
  Pass(0.5);
  EXPECT_NEAR(player.Volume(), 0.43, 0.03);
  player.Play(kGardenMusic, 0.1f);
  player.Play("Sound/BGM/Missing");
  Pass(1);
  EXPECT_EQ(player.Volume(), 0.8f);
  for (int second = 0; second < 60; ++second) ASSERT_GT(Loudness(), 0);

  player.Stop(1);
  Pass(0.5);
  // Music started halfway through a fade-out must outlive it and stand at full volume.
  player.Play("Sound/BGM/TaskBGM");
  Pass(1);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Volume(), 1);

  player.Stop(1);
  Pass(1.1);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Sound, EffectsDoNotPileUpUnlessForced) {
  SFXPlayer player;
  EXPECT_FALSE(player.Play("Sound/../text/en"));
  EXPECT_TRUE(player.Play(kClick));
  EXPECT_GT(Loudness(), 0);
  Pass(0.2);
  // The repeat returns true although no sound follows, so the result does not tell whether one
  // began.
  EXPECT_TRUE(player.Play(kClick));
  EXPECT_FALSE(player.IsPlaying());
  player.ForcePlay(kClick, false);
  EXPECT_TRUE(player.IsPlaying());
  Pass(0.3);
  player.Play(kClick);
  EXPECT_TRUE(player.IsPlaying());
}

}  // namespace
}  // namespace velmora
