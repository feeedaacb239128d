#include <cstring>

#include "base/files.h"
#include "platform/app.h"
#include "platform/device/settings_store.h"
#include "prefs/config.h"
#include "services/core/sound/sound_manager.h"
#include "tests/services/core/device_test.h"
#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"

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

  SoundManager::SetBgmMute(true);
  SoundManager::SetBgmVolume(0.5f);
  EXPECT_EQ(loudnessOfMusic(), 0);
  SoundManager::SetBgmMute(false);
  EXPECT_NEAR(loudnessOfMusic(), full / 2, 2);
  EXPECT_EQ(SoundManager::VolumeToDecibel(0.00005f), -80);
}

TEST_F(Sound, MusicFadesLoopsAndIsNotRestarted) {
  BGMPlayer player;
  player.Play(kGardenMusic, 0.8f, 1);
  Pass(0.5);
  EXPECT_NEAR(player.Volume(), 0.43, 0.03);
  player.Play(kGardenMusic, 0.1f);
  AllowError("Fail LoadAsset<T> Path : sound/bgm/missing");
  AllowError("Unabled to load requested BGM Asset : Sound/BGM/Missing");
  player.Play("Sound/BGM/Missing");
  Pass(1);
  EXPECT_EQ(player.Volume(), 0.8f);
  for (int second = 0; second < 60; ++second) ASSERT_GT(Loudness(), 0);

  player.Stop(1);
  Pass(0.5);
  player.Play("Sound/BGM/TaskBGM");
  Pass(1);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Volume(), 1);

  player.Stop(1);
  Pass(1.1);
  EXPECT_FALSE(player.IsPlaying());
}

// A call to play ends a pending fade-out before anything else, even when its own clip cannot be had: the music that
// was fading goes on where the fade had brought it.
TEST_F(Sound, PlayEndsAPendingFadeOutFirst) {
  BGMPlayer player;
  player.Play(kGardenMusic);
  player.Stop(1);
  Pass(0.5);
  AllowError("Fail LoadAsset<T> Path : sound/bgm/missing");
  AllowError("Unabled to load requested BGM Asset : Sound/BGM/Missing");
  player.Play("Sound/BGM/Missing");
  const float left = player.Volume();
  EXPECT_NEAR(left, 0.5, 0.05);
  Pass(1);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Volume(), left);
}

TEST_F(Sound, EffectsDoNotPileUpUnlessForced) {
  AllowError("Fail LoadAsset<T> Path : sound/../text/en");
  SFXPlayer player;
  EXPECT_FALSE(player.Play("Sound/../text/en"));
  EXPECT_TRUE(player.Play(kClick));
  EXPECT_GT(Loudness(), 0);
  Pass(0.2);
  EXPECT_TRUE(player.Play(kClick));
  EXPECT_FALSE(player.IsPlaying());
  player.ForcePlay(kClick, false);
  EXPECT_TRUE(player.IsPlaying());
  Pass(0.3);
  player.Play(kClick);
  EXPECT_TRUE(player.IsPlaying());
}

// A clip is a built-in resource: its load tells first of what is missing, as every such load does, and then the player.
TEST_F(Sound, AMissingClipIsToldByTheLoadAndThenByThePlayer) {
  const LoggedLines told([](LogLevel level, std::string_view) { return level != LogLevel::Info; });
  AllowError("Invalid Path");
  AllowError("Unabled to load requested BGM Asset");
  AllowError("Fail LoadAsset");

  SFXPlayer effects;
  EXPECT_FALSE(effects.Play("Sound/SE\\Garden/Missing"));
  BGMPlayer music;
  music.Play("");
  EXPECT_THAT(told.lines(), testing::ElementsAre("Fail LoadAsset<T> Path : sound/se/garden/missing",
                                                 "Unabled to load requested SFX Asset : Sound/SE\\Garden/Missing",
                                                 "ResourceManager Error :: LoadAsset - Invalid Path: ",
                                                 "Unabled to load requested BGM Asset : "));
}

// The music player asks the resources for the clip it compares, and so tells of a missing one as a play would.
TEST_F(Sound, TheSameClipIsAskedOfTheResources) {
  const LoggedLines told([](LogLevel level, std::string_view) { return level != LogLevel::Info; });
  AllowError("Fail LoadAsset");

  BGMPlayer music;
  EXPECT_FALSE(music.IsSameClipPlaying(kGardenMusic));
  music.Play(kGardenMusic);
  const struct {
    const char* path;
    bool isSame;
  } cases[] = {{kGardenMusic, true}, {"Sound/BGM/TaskBGM", false}, {"Sound/BGM/Missing", false}};
  for (const auto& test : cases) EXPECT_EQ(music.IsSameClipPlaying(test.path), test.isSame) << test.path;
  EXPECT_THAT(told.lines(), testing::ElementsAre("Fail LoadAsset<T> Path : sound/bgm/missing"));
}

// The title applies each stored volume as the player's setting: a first start stores the defaults that it applied.
TEST_F(Sound, AppliedVolumesAreStored) {
  namespace Config = LocalPrefsUtil::Config;
  const struct {
    LocalPrefsUtil::FloatKey key;
    float volume;
  } cases[] = {{Config::BgmVolume, 1}, {Config::SeVolume, 0.6f}, {Config::VoiceVolume, 1}};
  for (const auto& test : cases) ASSERT_FALSE(Device::Settings().HasKey(LocalPrefsUtil::FullKey(test.key.Name())));

  SoundManager::ApplyStoredVolumes();
  for (const auto& test : cases) {
    EXPECT_TRUE(Device::Settings().HasKey(LocalPrefsUtil::FullKey(test.key.Name()))) << test.key.Name();
    EXPECT_EQ(test.key.Get(), test.volume) << test.key.Name();
  }
}

template <typename T>
T HeaderField(const std::string& bytes, size_t at) {
  T value{};
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

// What the mixer reads without looking: a plain header and then 16-bit mono samples at its rate.
bool IsInTheMixersFormat(const std::string& bytes) {
  return bytes.size() > 44 && bytes.starts_with("RIFF") && bytes.substr(36, 4) == "data" &&
         HeaderField<int16_t>(bytes, 22) == 1 && HeaderField<int32_t>(bytes, 24) == kAudioSampleRate &&
         HeaderField<int16_t>(bytes, 34) == 16;
}

// Every clip that the build plays: in the mixer's format, with room left under full scale for the mixer to sum it with
// others, and without a click where it starts or ends. Music loops, so its end must run on into its start.
TEST_F(Sound, ClipsAreInFormatUnderTheCeilingAndSoftAtTheirEdges) {
  constexpr int kCeiling = 23'197;   // -3 dBFS
  constexpr int kLoudestSeam = 300;  // -40 dBFS, too small a step to click
  const std::string folder = Platform::ContentFolder() + "/sound/";
  const std::vector<std::string> files = ListFiles(folder);
  ASSERT_GT(files.size(), 20u);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(IsInTheMixersFormat(ReadFile(folder + file)));
    const auto clip = LoadAudioClip("Sound/" + file.substr(0, file.size() - 4));
    const auto [lowest, highest] = std::ranges::minmax(clip->samples);
    EXPECT_LE(std::max(-lowest, +highest), kCeiling);

    const int start = clip->samples.front(), end = clip->samples.back();
    if (file.starts_with("BGM/")) {
      EXPECT_LE(std::abs(end - start), kLoudestSeam);
    } else {
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, 0);
    }
  }
}

}  // namespace
}  // namespace velmora
