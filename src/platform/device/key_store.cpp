/*
 * Encrypts texts with AES and signs them with HMAC-SHA256, using two keys from one 64-byte file.
 * Protect makes the keys if need be, draws a vector, encrypts, and signs vector and cipher
 * together. Reveal takes the same layout apart and decrypts only after the signature has matched,
 * so the two must change together.
 */
#include "platform/device/key_store.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/app.h"

namespace velmora {
namespace {

// The key file holds a cipher key and a signing key. A protected text is the Base64 of signature, vector and cipher.
constexpr size_t kKeySize = 32;
constexpr size_t kSignatureSize = 32;

struct KeyPair {
  std::string cipher;
  std::string signing;
};

std::optional<KeyPair> ReadKeys(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  const std::string bytes = ReadFile(path);
  // The first 32 bytes are the cipher key and the rest the signing key, in the order in which
  // CreateKeys joins them.
  if (bytes.size() == 2 * kKeySize) return KeyPair{bytes.substr(0, kKeySize), bytes.substr(kKeySize)};
  LogError("The key file is damaged: " + path);
  return std::nullopt;
}

KeyPair CreateKeys(const std::string& path) {
  KeyPair keys{SecureRandomBytes(kKeySize), SecureRandomBytes(kKeySize)};
  WriteFileAtomically(path, keys.cipher + keys.signing);
  return keys;
}

std::string Sign(std::string_view data, const KeyPair& keys) {
  std::array<uint8_t, kSignatureSize> signature{};
  const Bytes bytes = ToBytes(data);
  if (!HMAC(EVP_sha256(), keys.signing.data(), kKeySize, bytes.data(), bytes.size(), signature.data(), nullptr)) {
    throw CryptoError("Signing failed");
  }
  return FromBytes(signature);
}

}  // namespace

std::string KeyStore::Protect(std::string_view secret) const {
  auto keys = ReadKeys(_keyFile);
  if (!keys) keys = CreateKeys(_keyFile);
  // A new vector for each call makes the same secret give a different text every time.
  const std::string vector = SecureRandomBytes(kAesBlockSize);
  const std::string body = vector + AesEncrypt(secret, keys->cipher, vector);
  return ToBase64(Sign(body, *keys) + body);
}

std::optional<std::string> KeyStore::Reveal(std::string_view protectedText) const {
  const auto keys = ReadKeys(_keyFile);
  const auto bytes = FromBase64(protectedText);
  // Without the 32 bytes of signature and a whole vector, the substr calls below could start past
  // the end and throw. Unlike Protect, this never creates keys.
  if (!keys || !bytes || bytes->size() < kSignatureSize + kAesBlockSize) return std::nullopt;
  const std::string body = bytes->substr(kSignatureSize);
  if (!SecretsEqual(bytes->substr(0, kSignatureSize), Sign(body, *keys))) return std::nullopt;
  return AesDecrypt(body.substr(kAesBlockSize), keys->cipher, body.substr(0, kAesBlockSize));
}

KeyStore Device::Keys() { return KeyStore(Platform::ProfileFolder() + "/secret.key"); }

}  // namespace velmora
