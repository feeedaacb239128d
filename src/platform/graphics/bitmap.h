// An image in memory, and the ways to get one: from a file's bytes, from sprites, from the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/pictures.h"

namespace velmora {

class Bitmap {
 public:
  Bitmap() = default;
  // Fully transparent.
  Bitmap(int width, int height);

  // PNG or JPEG; nothing when the bytes are neither.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Draws the part `view` of the sprites' space, first sprite at the back.
  static Bitmap Render(std::span<const Sprite> sprites, Rect view, int width, int height);

  // `format` is "png" or "jpg".
  std::string Encode(std::string_view format = "png") const;
  Bitmap Scaled(int width, int height) const;
  Bitmap Cropped(int x, int y, int width, int height) const;

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _pixels.empty(); }

  // Rows count from the bottom.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  // 0xAARRGGBB, top row first.
  std::span<const uint32_t> pixels() const { return _pixels; }
  std::span<uint32_t> pixels() { return _pixels; }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint32_t> _pixels;
};

}  // namespace velmora
