// The sign of an obje's category is drawn in the colour that its name gives it, as the Love House rows and the obje
// box name the category by that colour beside the sign.
#include <array>
#include <cmath>

#include "base/format.h"
#include "master/enums/garden_extends.h"
#include "platform/graphics/bitmap.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

constexpr int kSide = 64;
constexpr float kVivid = 0.4f;  // Saturation below which a pixel is an outline or a shine, not the sign's colour.

// The hue, in degrees, that most of the vivid pixels of the picture share, in bins of 15; below 0 when none is vivid.
float MainHue(const Bitmap& picture) {
  std::array<int, 24> bins{};
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Color c = picture.Pixel(x, y);
      const float high = std::max({c.r, c.g, c.b});
      const float spread = high - std::min({c.r, c.g, c.b});
      if (c.a < 0.5f || high <= 0 || spread / high < kVivid) continue;
      float hue = c.r == high   ? (c.g - c.b) / spread
                  : c.g == high ? 2 + (c.b - c.r) / spread
                                : 4 + (c.r - c.g) / spread;
      hue = std::fmod(hue * 60 + 360, 360);
      ++bins[static_cast<size_t>(hue / 15)];
    }
  }
  const auto most = std::ranges::max_element(bins);
  return *most == 0 ? -1 : static_cast<float>(most - bins.begin()) * 15 + 7.5f;
}

class ObjeCategoryMarks : public InterfaceTest {};

TEST_F(ObjeCategoryMarks, EachSignIsDrawnInTheColourOfItsName) {
  const struct {
    ObjeCategoryType category;
    const char* colorName;
    float lowestHue;  // Up to `highestHue`, going round through 0 where it is the lower.
    float highestHue;
  } cases[] = {
      {ObjeCategoryType::Farm, "Green", 75, 165},
      {ObjeCategoryType::Mine, "Yellow", 35, 70},
      {ObjeCategoryType::Space, "Red", 335, 20},
      {ObjeCategoryType::Special, "Blue", 190, 250},
  };
  for (const auto& [category, colorName, lowestHue, highestHue] : cases) {
    SCOPED_TRACE(colorName);
    EXPECT_EQ(ObjeCategoryTypeExtends::ColorName(category), colorName);
    const Sprite sign[] = {{.address = Format("Icon/obje_category_{0}", static_cast<int>(category)), .pivot = {0, 0}}};
    const Vec2 size = Pictures::SizeOf(sign->address);
    ASSERT_GT(size.x, 0);
    const float hue = MainHue(Bitmap::Render(sign, {0, 0, size.x, size.y}, kSide, kSide));
    ASSERT_GE(hue, 0) << "nothing of the sign is drawn in a vivid colour";
    const bool isWithin =
        lowestHue < highestHue ? lowestHue <= hue && hue <= highestHue : hue >= lowestHue || hue <= highestHue;
    EXPECT_TRUE(isWithin) << "drawn at a hue of " << hue;
  }
}

}  // namespace
}  // namespace velmora
