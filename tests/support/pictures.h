// Small pictures for tests that upload one, made here byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// A whole PNG of the size, each pixel opaque and of a colour that follows from `seed`, so that two seeds make two
// different files.
std::string SmallPng(uint32_t width = 4, uint32_t height = 4, uint8_t seed = 0);

// A PNG of the header's fields and the rows as given, each behind its filter byte, not interlaced, with a palette of so
// many grey entries unless it is 0.
std::string PngOf(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType, std::string_view rows,
                  int paletteEntries = 0);

}  // namespace velmora
