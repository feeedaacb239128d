/*
 * Checks how pictures are resized, recoloured, stamped, saved, shared and shrunk for upload. Most
 * tests start from one small gradient whose colour tells the column and row of a pixel, so a wrong
 * position shows up as a wrong level. The resizing and drawing tests look at the returned pixels
 * at once. Saving, sharing and uploading take simulated time, and their results are read back from
 * the files and from the platform's journal.
 */
#include "base/random.h"
#include "master/tables/system.h"
#include "platform/device/journal.h"
#include "records/records_hooks.h"
#include "services/util/photo/texture_util.h"
#include "tests/support/interface_test.h"
#include "ui/screenshot/camera_roll.h"

namespace velmora {
namespace {

using Photos = InterfaceTest;
using enum TextureUtil::ImageFilterMode;

// Red rises by 40 with each column, and green with each row.
Bitmap Gradient(int side) {
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    // A side may be at most 7: column 6 has level 240, while column 7 would need 280, above the
    // 255 of a full channel.
    for (int x = 0; x < side; ++x) bitmap.SetPixel(x, y, {x * 40 / 255.f, y * 40 / 255.f, 0, 1});
  }
  return bitmap;
}

TEST(TextureResizing, SamplesByItsFilterAndStopsAtTheEdge) {
  struct Case {
    TextureUtil::ImageFilterMode filter;
    int side;
    float scale;
    // Expected red along the first row and green down the first column; their number is also the
    // expected width.
    std::vector<int> levels;
  };
  // Halves round to the even number: side 5 gives 2.5 and so 2 pixels, side 7 gives 3.5 and so 4.
  // Those 4 are read at 0, 1.75, 3.5 and 5.25, which Nearest takes as columns 0, 2, 4 and 5.
  // Biliner reads side 5 at 2.5, level 100. When side 2 is doubled, the last position, 1.5, lies
  // past the final column and stays at 40. A side of 0.2 rounds to an empty picture, and an
  // unknown filter leaves black pixels of the usual size.
  for (const Case& c : {
           Case{Nearest, 4, 0.5f, {0, 80}},
           Case{Average, 4, 0.5f, {0, 60}},
           Case{Biliner, 5, 0.5f, {0, 100}},
           Case{Nearest, 7, 0.5f, {0, 80, 160, 200}},
           Case{Nearest, 2, 2, {0, 0, 40, 40}},
           Case{Biliner, 2, 2, {0, 20, 40, 40}},
           Case{Average, 2, 0.1f, {}},
           Case{static_cast<TextureUtil::ImageFilterMode>(3), 5, 0.5f, {0, 0}},
       }) {
    const Bitmap resized = TextureUtil::ResizeTexture(Gradient(c.side), c.filter, c.scale);
    // Asserted, since a wider result would index past the expected levels.
    ASSERT_EQ(resized.width(), std::ssize(c.levels));
    for (int index = 0; index < resized.width(); ++index) {
      EXPECT_NEAR(resized.Pixel(index, 0).r * 255, c.levels[index], 0.5) << c.side << " by " << c.scale;
      EXPECT_NEAR(resized.Pixel(0, index).g * 255, c.levels[index], 0.5) << c.side << " by " << c.scale;
    }
  }
}

TEST_F(Photos, AreDrawnThroughAMaterialIntoCopies) {
  const auto invertRed = [](Color color) { return Color{1 - color.r, color.g, color.b, color.a}; };
  const Bitmap drawn = TextureUtil::CreateTextureWithMaterialApplied(Gradient(4), invertRed);
  EXPECT_NEAR(drawn.Pixel(1, 2).r * 255, 255 - 40, 0.5);
  EXPECT_NEAR(drawn.Pixel(1, 2).g * 255, 80, 0.5);

  Pictures::Register("Test/gradient", Gradient(4));
  const Sprite copy = TextureUtil::CreateSpriteWithMaterialApplied(
      {.address = "Test/gradient", .tint = {1, 1, 1, 0.5f}, .pivot = {0.25f, 0.75f}}, invertRed);
  // The recoloured picture gets an address of its own, while pivot and tint are carried over from
  // the source sprite.
  EXPECT_NE(copy.address, "Test/gradient");
  EXPECT_EQ(copy.pivot, (Vec2{0.25f, 0.75f}));
  EXPECT_EQ(copy.tint, (Color{1, 1, 1, 0.5f}));
  // Drawn without the half-transparent tint and from its corner, so that the picture fills the 4
  // by 4 area. Column 3 had red 120 and now has 135.
  const Sprite whole[] = {{.address = copy.address, .pivot = {0, 0}}};
  EXPECT_NEAR(Bitmap::Render(whole, {0, 0, 4, 4}, 4, 4).Pixel(3, 0).r * 255, 255 - 120, 1);

  EXPECT_EQ(TextureUtil::CreateSprite("Test/gradient").address, "Test/gradient");
  // An unknown address still gives a sprite that can be drawn: plain white, with its pivot in the
  // middle.
  const Sprite missing = TextureUtil::CreateSprite("Test/nothing");
  EXPECT_EQ(missing.pivot, (Vec2{0.5f, 0.5f}));
  const Sprite white[] = {{.address = missing.address}};
  EXPECT_EQ(Bitmap::Render(white, {-1, -1, 2, 2}, 2, 2).Pixel(1, 1), (Color{1, 1, 1, 1}));
}

TEST_F(Photos, TakeTheCopyrightStampWhereItIsAtLeastHalfOpaque) {
  Bitmap picture = Gradient(4);
  Bitmap stamp(2, 1);
  stamp.SetPixel(0, 0, {1, 1, 1, 0.5f});
  stamp.SetPixel(1, 0, {1, 1, 1, 0.49f});
  CameraRollUtil::OverlayCopyrightImage(picture, stamp);
  EXPECT_EQ(picture.Pixel(0, 0).r, 1) << "replaced, not blended";
  // The stamp's own alpha is written as well, so the picture is half transparent there.
  EXPECT_NEAR(picture.Pixel(0, 0).a, 0.5, 0.01);
  // Alpha 0.49 falls just short and leaves the pixel as it was; the next check looks at a row the
  // stamp does not reach.
  EXPECT_EQ(picture.Pixel(1, 0), Gradient(4).Pixel(1, 0));
  EXPECT_EQ(picture.Pixel(0, 1), Gradient(4).Pixel(0, 1));
}

TEST_F(Photos, AreSavedUnderTheTimeOfA24HourClock) {
  // An hour after noon, so that a 12-hour clock would show as 01 in the file name.
  RecordsHooks().serverNow = [] { return DateTime(2024, 5, 10, 13, 5, 9); };
  const auto results = Record(CameraRollUtil::SaveImageObservable(Gradient(4)));
  Advance(1);
  EXPECT_THAT(*results, testing::ElementsAre(CameraRollUtil::LoadOrSaveResultType::Succeeded));
  const std::string path = Journal::Read("gallery").at(0).details.at("path");
  EXPECT_THAT(path, testing::EndsWith("velmora/20240510130509.png"));
  EXPECT_EQ(Bitmap::Decode(ReadFile(path)).value().Pixel(3, 1), Gradient(4).Pixel(3, 1));
}

// A photo to share takes the place of the one shared before, which goes a frame ahead of the writing; the share sheet
// opens a frame after the photo has been written.
TEST_F(Photos, AreSharedAFrameAfterTheyAreWritten) {
  constexpr double kFrame = 1.0 / 60;
  const std::string path = CameraRollUtil::GetScreenShotPath();
  for (const bool isOneShared : {false, true}) {
    SCOPED_TRACE(isOneShared ? "over an older photo" : "with none before");
    // Clears what the first pass has left, so that each pass sets up its own starting state.
    RemovePath(path);
    // The journal keeps the entries of the first pass, so only the growth is compared.
    const size_t sheetsBefore = Journal::Read("share_sheet").size();
    if (isOneShared) WriteFileAtomically(path, "an older photo");
    const auto shared = Record(CameraRollUtil::ShareImageObservable(Gradient(4)));
    // The older photo is gone as soon as sharing starts, and the new one needs a frame more. With
    // none before, the photo is already written without any wait.
    if (isOneShared) {
      EXPECT_FALSE(FileExists(path));
      Advance(kFrame);
    }
    const std::optional<Bitmap> written = Bitmap::Decode(ReadFile(path));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Pixel(3, 1), Gradient(4).Pixel(3, 1));
    EXPECT_EQ(Journal::Read("share_sheet").size(), sheetsBefore);
    EXPECT_THAT(*shared, testing::IsEmpty());
    Advance(kFrame);
    const std::vector<Journal::Entry> sheets = Journal::Read("share_sheet");
    ASSERT_EQ(sheets.size(), sheetsBefore + 1);
    EXPECT_EQ(sheets.back().details.at("file"), path);
    EXPECT_EQ(sheets.back().details.at("link"), "");
    EXPECT_EQ(shared->size(), 1u);
  }
}

TEST_F(Photos, AnUploadIsHalvedUntilItIsSmallEnoughAndLeavesNoCopy) {
  MasterRecord::SetMasterOf<ConstMB>({{.id = 1, .name = "AgeVerificationMaxUploadableImageSizeByte", .value = "2000"}});
  // Without this a limit read earlier could still be in force.
  ConstManager::ClearCache();
  Bitmap noise(64, 64);
  // Random colours hardly compress, so the file size follows the pixel count. At three bytes a
  // pixel, side 64 needs about 12288 bytes and side 32 about 3072, both over 2000; side 16 needs
  // about 768 and fits.
  for (uint32_t& pixel : noise.pixels()) pixel = 0xff000000 | Random::Range(0, 1 << 24);
  const TemporaryFolder folder;
  WriteFileAtomically(folder.path() + "/card.png", noise.Encode());
  WriteFileAtomically(folder.path() + "/broken.png", std::string(2000, 'x'));

  const auto shrunk = Record(CameraRollUtil::GetShrinkedImageByteArray(folder.path() + "/card.png"));
  bool hasFailed = false;
  CameraRollUtil::GetShrinkedImageByteArray(folder.path() + "/broken.png")
      .Subscribe([] {}, [&](std::exception_ptr) { hasFailed = true; });
  Advance(1);
  EXPECT_EQ(Bitmap::Decode(shrunk->at(0).value()).value().width(), 16);
  EXPECT_TRUE(hasFailed);
  // Just the two files written above remain, after the failed attempt as well as the successful
  // one.
  EXPECT_EQ(ListFiles(folder.path()).size(), 2);
}

}  // namespace
}  // namespace velmora
