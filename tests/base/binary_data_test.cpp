/*
 * Checks hashing, AES, compression and whole-file writes, mostly by round trips, and that bad
 * input is refused: by an exception for cipher text and packed data, by an empty result for a
 * path.
 */
#include <gmock/gmock.h>

#include "base/compression.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/strings.h"

namespace velmora {
namespace {

TEST(Crypto, AgreesWithPublishedVectors) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  const std::string key = *FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = *FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string cipher = AesEncrypt(plain, key, iv);
  EXPECT_THAT(ToHex(cipher), testing::StartsWith("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
  EXPECT_EQ(AesDecrypt(cipher, key, iv), plain);
  EXPECT_THROW(AesDecrypt(cipher.substr(1), key, iv), CryptoError);
}

TEST(Compression, RestoresDataAndRefusesDamageAndBombs) {
  const std::string data = SecureRandomBytes(200'000) + std::string(200'000, 'a');
  for (const auto& [compress, decompress] :
       {std::pair(&GzipCompress, &GzipDecompress), std::pair(&Bzip2Compress, &Bzip2Decompress)}) {
    const std::string packed = compress(data);
    EXPECT_EQ(decompress(packed, data.size()), data);
    EXPECT_EQ(decompress(compress(""), 0), "");
    // The second argument is the most the result may hold: the exact size passes, one byte less
    // throws.
    EXPECT_THROW(decompress(packed, data.size() - 1), CompressionError);
    // SIZE_MAX rules out the size limit as the cause, so the cut end itself must be noticed.
    EXPECT_THROW(decompress(packed.substr(0, packed.size() - 3), SIZE_MAX), CompressionError);
    EXPECT_THROW(decompress("plain", SIZE_MAX), CompressionError);
  }
}

TEST(Files, ReplacesWholeFilesInsideTheFolder) {
  const TemporaryFolder folder;
  const std::string path = *SafeJoin(folder.path(), "a/b..c");
  WriteFileAtomically(path, "old and long");
  // The second text is shorter, so a file overwritten in place would keep the tail of the first.
  WriteFileAtomically(path, "new");
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_THAT(ListFiles(folder.path()), testing::ElementsAre("a/b..c"));
  for (const char* name : {"", "/etc/passwd", "..", "a/../../b", "a\\b"}) EXPECT_FALSE(SafeJoin("x", name)) << name;
}

}  // namespace
}  // namespace velmora
