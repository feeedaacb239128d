/*
 * Makes pictures by registering bitmaps under addresses and by computing new pixels from old ones.
 * A material is applied to a sprite by drawing its picture into a bitmap, mapping each pixel and
 * registering the result under a new address. Resizing walks the target pixels, maps each back to
 * a point in the source and samples there by the chosen filter.
 */
#include "services/util/photo/texture_util.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"

namespace velmora::TextureUtil {
namespace {

constexpr Color kClear{0, 0, 0, 0};

int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }
int Floor(float value) { return static_cast<int>(std::floor(value)); }
int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

constexpr std::string_view kWhiteAddress = "TextureUtil/white";
constexpr int kWhiteSide = 4;

std::string WhitePicture() {
  const std::string address(kWhiteAddress);
  // Registered on first need and found again afterwards; the lookup also rebuilds it if the
  // address was unregistered.
  if (!Pictures::Exists(address)) {
    Bitmap white(kWhiteSide, kWhiteSide);
    std::ranges::fill(white.pixels(), 0xffffffff);
    Pictures::Register(address, white);
  }
  return address;
}

// At the picture's own size, one pixel to a unit.
Bitmap Rasterized(std::string_view address) {
  const Vec2 size = Pictures::SizeOf(address);
  // Fractions round up, so 10.2 units give 11 pixels, and an empty size still gives one.
  const int width = std::max(Ceil(size.x), 1);
  const int height = std::max(Ceil(size.y), 1);
  const Sprite whole[] = {{.address = std::string(address), .pivot = {0, 0}}};
  return Bitmap::Render(whole, {0, 0, static_cast<float>(width), static_cast<float>(height)}, width, height);
}

// Scaling up samples past the last row and column.
Color ClampedPixel(const Bitmap& source, int x, int y) {
  return source.Pixel(std::min(x, source.width() - 1), std::min(y, source.height() - 1));
}

// Blends along two neighbouring rows, then between them. Going from 2 to 4 pixels, target x 3
// lands on 1.5: columns 1 and 2, the latter clamped to 1.
Color Interpolated(const Bitmap& source, Vec2 at) {
  const auto alongRow = [&](int y) {
    return Lerp(ClampedPixel(source, Floor(at.x), y), ClampedPixel(source, Ceil(at.x), y), at.x - std::floor(at.x));
  };
  return Lerp(alongRow(Floor(at.y)), alongRow(Ceil(at.y)), at.y - std::floor(at.y));
}

// Plain mean of the pixels within reach of the point, cut off at the edges. Going from 4 to 2
// pixels, reach is 1: target x 1 lands on 2 and averages columns 1 and 2, while x 0 has only
// column 0.
Color Averaged(const Bitmap& source, Vec2 at, Vec2 reach) {
  Color sum = kClear;
  float count = 0;
  for (int y = std::max(Floor(at.y - reach.y), 0); y < std::min(Ceil(at.y + reach.y), source.height()); ++y) {
    for (int x = std::max(Floor(at.x - reach.x), 0); x < std::min(Ceil(at.x + reach.x), source.width()); ++x) {
      const Color pixel = source.Pixel(x, y);
      sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, sum.a + pixel.a};
      ++count;
    }
  }
  return {sum.r / count, sum.g / count, sum.b / count, sum.a / count};
}

Color Sample(const Bitmap& source, ImageFilterMode filterMode, Vec2 at, Vec2 reach) {
  switch (filterMode) {
    case ImageFilterMode::Nearest: return ClampedPixel(source, RoundHalfToEven(at.x), RoundHalfToEven(at.y));
    case ImageFilterMode::Biliner: return Interpolated(source, at);
    case ImageFilterMode::Average: return Averaged(source, at, reach);
  }
  return kClear;
}

}  // namespace

Sprite CreateSprite(std::string_view texturePath) {
  return {.address = Pictures::Exists(texturePath) ? std::string(texturePath) : WhitePicture()};
}

Bitmap CreateTextureWithMaterialApplied(const Bitmap& texture, const Material& material) {
  Bitmap drawn(texture.width(), texture.height());
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) drawn.SetPixel(x, y, material(texture.Pixel(x, y)));
  }
  return drawn;
}

Sprite CreateSpriteWithMaterialApplied(const Sprite& sprite, const Material& material) {
  static int copyCount = 0;
  Sprite copy = sprite;
  // The running number keeps copies apart, so two materials on one sprite don't share an address.
  copy.address = Format("{0}#material{1}", sprite.address, ++copyCount);
  Pictures::Register(copy.address, CreateTextureWithMaterialApplied(Rasterized(sprite.address), material));
  return copy;
}

Bitmap ResizeTexture(const Bitmap& source, ImageFilterMode filterMode, float scale) {
  const Vec2 from{static_cast<float>(source.width()), static_cast<float>(source.height())};
  const Vec2 to{std::nearbyint(from.x * scale), std::nearbyint(from.y * scale)};
  // A side of 5 at 0.5 becomes 2, since 2.5 goes to the even side; a side of 1 becomes 0 and ends
  // here, before the divisions below.
  if (to.x < 1 || to.y < 1) return {};

  const Vec2 reach{from.x / to.x / 2, from.y / to.y / 2};
  Bitmap resized(static_cast<int>(to.x), static_cast<int>(to.y));
  for (int y = 0; y < resized.height(); ++y) {
    for (int x = 0; x < resized.width(); ++x) {
      const Vec2 corner{static_cast<float>(x) / to.x * from.x, static_cast<float>(y) / to.y * from.y};
      resized.SetPixel(x, y, Sample(source, filterMode, corner, reach));
    }
  }
  return resized;
}

}  // namespace velmora::TextureUtil
