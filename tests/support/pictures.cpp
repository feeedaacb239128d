/*
 * Builds PNG files in memory: a signature, then chunks, each with its length, type, body and
 * checksum, the pixel rows being packed by zlib. One builder takes the header fields and rows from
 * the caller, the other draws its own pixels, and both throw if the packing fails.
 */
#include "tests/support/pictures.h"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

namespace velmora {
namespace {

void AppendBigEndian(std::string& out, uint32_t value) {
  // Highest byte first, as PNG wants its numbers: 260 becomes 00 00 01 04.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

void AppendChunk(std::string& out, std::string_view type, std::string_view body) {
  // The length counts the body alone, whereas the checksum below covers the type as well.
  AppendBigEndian(out, static_cast<uint32_t>(body.size()));
  const std::string typeAndBody = std::string(type) + std::string(body);
  out += typeAndBody;
  AppendBigEndian(out,
                  static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typeAndBody.data()),
                                              static_cast<uInt>(typeAndBody.size()))));
}

}  // namespace

// The rows aren't compared with the size, depth or colour type, so the caller must make them
// agree.
std::string PngOf(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType, std::string_view rows,
                  int paletteEntries) {
  std::string header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header += static_cast<char>(depth);
  header += static_cast<char>(colourType);
  // Compression, filter method and interlacing, all 0.
  header += std::string(3, '\0');
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
               static_cast<uLong>(rows.size())) != Z_OK)
    throw std::runtime_error("The pixels cannot be packed.");
  // compress has put the true length in size; the rest of the worst-case buffer must go.
  packed.resize(size);
  std::string palette;
  // Entry 1 is 16, 16, 16 and entry 15 is 240, 240, 240; from entry 16 the greys repeat.
  for (int i = 0; i < paletteEntries; ++i) palette += std::string(3, static_cast<char>(i * 16));
  std::string png = "\x89PNG\r\n\x1A\n";
  AppendChunk(png, "IHDR", header);
  if (paletteEntries > 0) AppendChunk(png, "PLTE", palette);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", "");
  return png;
}

std::string SmallPng(uint32_t width, uint32_t height, uint8_t seed) {
  std::string header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  // The explicit length keeps the zeros, at the first of which a plain literal would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits of red, green, blue and alpha; not interlaced.
  std::string pixels;
  for (uint32_t y = 0; y < height; ++y) {
    // Each row is 1 + 4 * width bytes, so a 4 by 4 picture packs 68.
    pixels += '\0';  // No filter.
    for (uint32_t x = 0; x < width; ++x) {
      pixels += static_cast<char>(seed);
      // Wraps past 255: column 6 gives 240, column 7 gives 24.
      pixels += static_cast<char>(x * 40);
      pixels += static_cast<char>(y * 40);
      pixels += '\xFF';
    }
  }
  uLongf size = compressBound(static_cast<uLong>(pixels.size()));
  std::string packed(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(pixels.data()),
               static_cast<uLong>(pixels.size())) != Z_OK)
    throw std::runtime_error("The pixels cannot be packed.");
  packed.resize(size);
  std::string png = "\x89PNG\r\n\x1A\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace velmora
