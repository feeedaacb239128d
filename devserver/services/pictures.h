// What players upload as pictures, checked as pictures before anything of them is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora::devserver {

struct PictureBounds {
  size_t bytesAtMost = 0;
  uint32_t sideAtMost = 0;  // In pixels, of its width and of its height.
};

// Whether the data is one whole PNG picture within the bounds, as a viewer would draw it: its header sane, every
// chunk whole with its checksum right, its pixels the exact amount that its size and format call for, each row with a
// filter that exists, and nothing after its end. The pixels are inflated as they are checked, a little at a time.
bool IsWholePng(std::string_view data, PictureBounds bounds);

}  // namespace velmora::devserver
