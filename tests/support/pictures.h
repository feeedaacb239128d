// Small pictures for tests that upload one, made here byte by byte.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A whole PNG of the size, each pixel opaque and of a colour that follows from `seed`, so that two seeds make two
// different files.
std::string SmallPng(uint32_t width = 4, uint32_t height = 4, uint8_t seed = 0);

}  // namespace velmora
