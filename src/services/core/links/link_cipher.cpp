/*
 * Turns a query into its marked, encrypted form and back. AesEncrypt puts the vector in front of
 * the cipher text and AesDecrypt cuts it off again by its fixed size, so a link carries all that
 * is needed besides the key. The providers are asked at each call, so a change of provider affects
 * the next one.
 */
#include "services/core/links/link_cipher.h"

#include "base/crypto.h"
#include "base/process_state.h"
#include "base/strings.h"
#include "server/context/settings.h"

#include <optional>
#include <utility>

namespace velmora::VelmoraLuskenEncryptor {
namespace {

constexpr std::string_view kMarker = "param";
constexpr size_t kKeySize = 32;

Resettable<std::function<std::string()>> keyProvider;
Resettable<std::function<std::string()>> vectorProvider;

std::string GetKey() {
  if (*keyProvider) return (*keyProvider)();
  const std::string& setting = AppSettings().linkCipherKey;
  // 32 characters are taken as raw bytes, even if all are hexadecimal digits; 64 digits decode to
  // 32 bytes. Text that does not decode becomes empty and fails the size check.
  const std::string key = setting.size() == kKeySize ? setting : FromHex(setting).value_or("");
  if (key.size() != kKeySize) throw CryptoError("linkCipherKey must be 32 bytes, as they are or in hexadecimal");
  return key;
}

// The text as written, padded again to whole groups of four signs. Padding of more than two signs is no Base64, nor is
// a sign after it.
std::optional<std::string> DecodeCipherText(std::string_view text) {
  std::string padded(text);
  // 22 signs get two more and 24 get none; 21 would need three, which the check below refuses.
  padded.append((4 - padded.size() % 4) % 4, '=');
  const size_t padding = padded.size() - (padded.find_last_not_of('=') + 1);
  if (padding > 2) return std::nullopt;
  return FromBase64(padded);
}

}  // namespace

void SetKeyProvider(std::function<std::string()> provider) { keyProvider = std::move(provider); }
void SetIVProvider(std::function<std::string()> provider) { vectorProvider = std::move(provider); }

std::string Encrypt(std::string_view query) { return Format("{0}={1}", kMarker, AesEncrypt(query)); }

std::string Decrypt(std::string_view query) {
  if (!query.starts_with(kMarker)) return std::string(query);
  // The `min` keeps a bare "param" from making `substr` throw out_of_range: it becomes an empty
  // cipher text, which AesDecrypt refuses with a CryptoError.
  return AesDecrypt(query.substr(std::min(query.size(), kMarker.size() + 1)));
}

std::string AesEncrypt(std::string_view message) {
  const std::string vector = *vectorProvider ? (*vectorProvider)() : SecureRandomBytes(kAesBlockSize);
  return ToBase64Url(vector + velmora::AesEncrypt(message, GetKey(), vector));
}

std::string AesDecrypt(std::string_view encryptedMessage) {
  const auto bytes = DecodeCipherText(encryptedMessage);
  if (!bytes || bytes->size() < kAesBlockSize) throw CryptoError("Not a cipher text");
  const std::string plain =
      velmora::AesDecrypt(bytes->substr(kAesBlockSize), GetKey(), bytes->substr(0, kAesBlockSize));
  // The query is read as UTF-8 text: a malformed sequence becomes the replacement character.
  return IsValidUtf8(plain) ? plain : FromCodePoints(ToCodePoints(plain));
}

}  // namespace velmora::VelmoraLuskenEncryptor
