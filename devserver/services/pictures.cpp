#include "devserver/services/pictures.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace velmora::devserver {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";

uint32_t BigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

// The rows of the pixels, pass by pass for an interlaced picture, each a filter byte and then the row. In a picture of
// a palette, each row is also undone of its filter and every pixel's index looked up in the palette.
class Rows {
 public:
  void Add(uint64_t rows, uint64_t pixels, int bitsPerPixel) {
    const uint64_t rowBytes = (pixels * bitsPerPixel + 7) / 8;
    if (rows > 0 && rowBytes > 0) _passes.push_back({rows, rowBytes + 1, pixels});
    _bitsPerPixel = bitsPerPixel;
  }
  // The entries of the palette, which every index must name; 0 for a picture without one.
  void LookUpIn(size_t paletteEntries) { _paletteEntries = paletteEntries; }

  // False if a row's filter is none that exists, the pixels run past the last row, or an index past the palette.
  bool Take(const uint8_t* bytes, size_t size) {
    while (size > 0) {
      if (_pass == _passes.size()) return false;
      const Pass& pass = _passes[_pass];
      if (_offset == 0) {
        constexpr uint8_t kLastFilter = 4;
        if (*bytes > kLastFilter) return false;
        _filter = *bytes;
        ++bytes, --size, ++_offset;
        if (_paletteEntries > 0 && _row == 0) _previous.assign(pass.rowBytes - 1, 0);
        _current.clear();
      } else {
        const uint64_t step = std::min<uint64_t>(size, pass.rowBytes - _offset);
        if (_paletteEntries > 0) _current.insert(_current.end(), bytes, bytes + step);
        bytes += step, size -= step, _offset += step;
      }
      if (_offset < pass.rowBytes) continue;
      if (_paletteEntries > 0 && !IsRowInPalette(pass)) return false;
      _offset = 0;
      if (++_row == pass.rows) _row = 0, ++_pass;
    }
    return true;
  }
  bool isComplete() const { return _pass == _passes.size(); }

 private:
  struct Pass {
    uint64_t rows;
    uint64_t rowBytes;
    uint64_t pixels;
  };

  // The row undone of its filter, byte by byte as an index takes a byte at most, and each of its pixels' indices.
  bool IsRowInPalette(const Pass& pass) {
    for (size_t i = 0; i < _current.size(); ++i) {
      const int left = i > 0 ? _current[i - 1] : 0, up = _previous[i], upLeft = i > 0 ? _previous[i - 1] : 0;
      int add = 0;
      switch (_filter) {
        case 1: add = left; break;
        case 2: add = up; break;
        case 3: add = (left + up) / 2; break;
        case 4: {
          const int estimate = left + up - upLeft;
          const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
                    toUpLeft = std::abs(estimate - upLeft);
          add = toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
          break;
        }
        default: break;
      }
      _current[i] = static_cast<uint8_t>(_current[i] + add);
    }
    for (uint64_t pixel = 0; pixel < pass.pixels; ++pixel) {
      const uint64_t bit = pixel * _bitsPerPixel;
      const int shift = 8 - _bitsPerPixel - static_cast<int>(bit % 8);
      const size_t index = (_current[bit / 8] >> shift) & ((1 << _bitsPerPixel) - 1);
      if (index >= _paletteEntries) return false;
    }
    _previous.swap(_current);
    return true;
  }

  std::vector<Pass> _passes;
  size_t _pass = 0;
  uint64_t _row = 0;
  uint64_t _offset = 0;
  int _bitsPerPixel = 0;
  size_t _paletteEntries = 0;
  uint8_t _filter = 0;
  std::vector<uint8_t> _previous;
  std::vector<uint8_t> _current;
};

// The channels of a colour type, with the bit depths that it may have; 0 for a type that does not exist.
int ChannelsOf(uint8_t colourType, uint8_t depth) {
  const auto isOneOf = [depth](std::initializer_list<int> depths) {
    for (const int allowed : depths) {
      if (allowed == depth) return true;
    }
    return false;
  };
  switch (colourType) {
    case 0: return isOneOf({1, 2, 4, 8, 16}) ? 1 : 0;
    case 2: return isOneOf({8, 16}) ? 3 : 0;
    case 3: return isOneOf({1, 2, 4, 8}) ? 1 : 0;
    case 4: return isOneOf({8, 16}) ? 2 : 0;
    case 6: return isOneOf({8, 16}) ? 4 : 0;
    default: return 0;
  }
}

Rows RowsOf(uint32_t width, uint32_t height, int bitsPerPixel, bool isInterlaced) {
  Rows rows;
  if (!isInterlaced) {
    rows.Add(height, width, bitsPerPixel);
    return rows;
  }
  struct Pass {
    uint32_t x, y, dx, dy;
  };
  constexpr std::array<Pass, 7> kPasses{
      {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  for (const Pass& pass : kPasses) {
    const uint64_t columns = width > pass.x ? (width - pass.x + pass.dx - 1) / pass.dx : 0;
    const uint64_t lines = height > pass.y ? (height - pass.y + pass.dy - 1) / pass.dy : 0;
    if (columns > 0) rows.Add(lines, columns, bitsPerPixel);
  }
  return rows;
}

}  // namespace

bool IsWholePng(std::string_view data, PictureBounds bounds) {
  if (data.size() > bounds.bytesAtMost || !data.starts_with(kSignature)) return false;
  data.remove_prefix(kSignature.size());

  std::unique_ptr<z_stream, void (*)(z_stream*)> inflating(new z_stream{}, [](z_stream* stream) {
    inflateEnd(stream);
    delete stream;
  });
  if (inflateInit(inflating.get()) != Z_OK) return false;
  std::array<uint8_t, 64 << 10> pixels{};
  Rows rows;
  bool hasHeader = false, hasPalette = false, needsPalette = false, mayHavePalette = false, isInflated = false;
  std::string previousType;
  for (;;) {
    constexpr size_t kChunkFrame = 12;  // Its length, its type and its checksum.
    if (data.size() < kChunkFrame) return false;
    const uint32_t length = BigEndian(data);
    if (length > data.size() - kChunkFrame) return false;
    const std::string_view type = data.substr(4, 4);
    const std::string_view body = data.substr(8, length);
    const uint32_t checksum = BigEndian(data.substr(8 + length));
    const auto* typeAndBody = reinterpret_cast<const Bytef*>(data.data() + 4);
    if (crc32(crc32(0, nullptr, 0), typeAndBody, length + 4) != checksum) return false;
    for (const char c : type) {
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    data.remove_prefix(kChunkFrame + length);

    if (!hasHeader) {
      // The header comes first, once.
      if (type != "IHDR" || length != 13) return false;
      const uint32_t width = BigEndian(body), height = BigEndian(body.substr(4));
      const auto depth = static_cast<uint8_t>(body[8]), colourType = static_cast<uint8_t>(body[9]);
      const int channels = ChannelsOf(colourType, depth);
      if (width == 0 || height == 0 || width > bounds.sideAtMost || height > bounds.sideAtMost || channels == 0 ||
          body[10] != 0 || body[11] != 0 || (body[12] != 0 && body[12] != 1))
        return false;
      needsPalette = colourType == 3;
      // A grey picture has no colours to choose from.
      mayHavePalette = colourType != 0 && colourType != 4;
      rows = RowsOf(width, height, channels * depth, body[12] == 1);
      hasHeader = true;
    } else if (type == "IDAT") {
      // The pixels lie in chunks that follow one another, as one stream, which ends with the last of them.
      if (isInflated || (needsPalette && !hasPalette) || (previousType != "IDAT" && inflating->total_in > 0))
        return false;
      inflating->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
      inflating->avail_in = length;
      // Inflated until the chunk is used up and the output no longer fills the buffer, or the stream ends.
      for (;;) {
        inflating->next_out = pixels.data();
        inflating->avail_out = pixels.size();
        const int result = inflate(inflating.get(), Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return false;
        if (!rows.Take(pixels.data(), pixels.size() - inflating->avail_out)) return false;
        if (result == Z_STREAM_END) {
          isInflated = true;
          break;
        }
        if (inflating->avail_out > 0) break;
      }
      if (inflating->avail_in > 0) return false;
    } else if (type == "PLTE") {
      if (!mayHavePalette || hasPalette || inflating->total_in > 0 || length == 0 || length % 3 != 0 ||
          length > 3 * 256)
        return false;
      hasPalette = true;
      if (needsPalette) rows.LookUpIn(length / 3);
    } else if (type == "IEND") {
      // Nothing follows the end.
      return length == 0 && data.empty() && isInflated && rows.isComplete();
    } else if (type == "IHDR" || (type[0] >= 'A' && type[0] <= 'Z')) {
      // A second header, or a chunk that a viewer must know and nobody does.
      return false;
    }
    previousType = type;
  }
}

}  // namespace velmora::devserver
