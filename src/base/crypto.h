// Digests, AES and secure random data. Binary data is held in std::string.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr size_t kAesBlockSize = 16;

std::string Md5(std::string_view data);
std::string Sha256(std::string_view data);
// In lower case.
std::string Md5Hex(std::string_view data);
std::string Sha256Hex(std::string_view data);

// A slow, salted digest for storing passwords (PBKDF2 with SHA-256).
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations);
// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

// Cipher block chaining with PKCS#7 padding, under a key of 16, 24 or 32 bytes. Both throw CryptoError.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string SecureRandomBytes(size_t count);
// A random GUID such as "1b4e28ba-2fa1-41d2-883f-0016d3cca427".
std::string NewGuid();

}  // namespace velmora
