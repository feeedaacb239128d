/*
 * Packs and unpacks whole strings with zlib and bzip2. Each compressing or decompressing function
 * starts a stream, checks the start, and hands Pump the matching end function and a step to
 * repeat. Pump then sees to the buffers, the limit and the ending of the stream.
 */
#include "base/compression.h"

#include <bzlib.h>
#include <zlib.h>

namespace velmora {
namespace {

constexpr unsigned kChunkSize = 64 << 10;
// Adding 16 to the window bits makes zlib write and expect the gzip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kBzip2BlockSize = 9;

enum class Step { Going, Done, Failed };

// Both libraries describe a stream with the same four members, so one loop drives all four directions.
template <class Stream>
std::string Pump(Stream& stream, int (*end)(Stream*), std::string_view input, size_t limit,
                 const std::function<Step()>& step) {
  // Made first, so that the stream is ended on every way out, the throws below included.
  const std::unique_ptr<Stream, decltype(end)> ending(&stream, end);
  if (input.size() > UINT32_MAX) throw CompressionError("The data is too large");
  stream.next_in = reinterpret_cast<decltype(stream.next_in)>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<unsigned>(input.size());

  std::string output;
  for (Step result = Step::Going; result != Step::Done;) {
    // The resize may move the buffer, so next_out is set anew each round. The unused tail is cut
    // off after the step: with 1000 bytes left over, the output shrinks by 1000.
    output.resize(output.size() + kChunkSize);
    stream.next_out = reinterpret_cast<decltype(stream.next_out)>(output.data() + output.size() - kChunkSize);
    stream.avail_out = kChunkSize;
    result = step();
    output.resize(output.size() - stream.avail_out);
    // No input left, room still in the output and no end reached means cut data. bzip2 reports
    // BZ_OK in that case, so without this test the loop would never finish.
    const bool isStarved = result == Step::Going && stream.avail_in == 0 && stream.avail_out > 0;
    if (result == Step::Failed || isStarved) throw CompressionError("The compressed data is damaged or cut short");
    if (output.size() > limit) throw CompressionError("The compressed data holds more than is allowed");
  }
  return output;
}

Step ZlibStep(int code) { return code == Z_STREAM_END ? Step::Done : code == Z_OK ? Step::Going : Step::Failed; }
// BZ_STREAM_END is itself above BZ_OK, so it must be tested first; bzip2's errors are negative.
Step Bzip2Step(int code) { return code == BZ_STREAM_END ? Step::Done : code >= BZ_OK ? Step::Going : Step::Failed; }

void CheckStarted(int code) {
  if (code != 0) throw std::bad_alloc();
}

}  // namespace

bool IsGzip(std::string_view data) { return data.starts_with("\x1F\x8B"); }

std::string GzipCompress(std::string_view data) {
  z_stream stream{};
  CheckStarted(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY));
  return Pump(stream, deflateEnd, data, SIZE_MAX, [&] { return ZlibStep(deflate(&stream, Z_FINISH)); });
}

std::string GzipDecompress(std::string_view data, size_t limit) {
  z_stream stream{};
  CheckStarted(inflateInit2(&stream, kGzipWindowBits));
  return Pump(stream, inflateEnd, data, limit, [&] { return ZlibStep(inflate(&stream, Z_NO_FLUSH)); });
}

std::string Bzip2Compress(std::string_view data) {
  bz_stream stream{};
  CheckStarted(BZ2_bzCompressInit(&stream, kBzip2BlockSize, 0, 0));
  return Pump(stream, BZ2_bzCompressEnd, data, SIZE_MAX, [&] { return Bzip2Step(BZ2_bzCompress(&stream, BZ_FINISH)); });
}

std::string Bzip2Decompress(std::string_view data, size_t limit) {
  bz_stream stream{};
  CheckStarted(BZ2_bzDecompressInit(&stream, 0, 0));
  return Pump(stream, BZ2_bzDecompressEnd, data, limit, [&] { return Bzip2Step(BZ2_bzDecompress(&stream)); });
}

}  // namespace velmora
