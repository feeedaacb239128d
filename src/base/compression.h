// gzip and bzip2, on data held in std::string.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// The data is damaged, cut short or larger than the limit.
class CompressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr size_t kDecompressedLimit = size_t{256} << 20;

bool IsGzip(std::string_view data);
std::string GzipCompress(std::string_view data);
std::string GzipDecompress(std::string_view data, size_t limit = kDecompressedLimit);

std::string Bzip2Compress(std::string_view data);
std::string Bzip2Decompress(std::string_view data, size_t limit = kDecompressedLimit);

}  // namespace velmora
