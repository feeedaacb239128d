/*
 * Wraps OpenSSL's digests, key derivation, AES in CBC mode and random bytes, with binary data held
 * in std::string. OpenSSL's result codes go through Check, which turns any code but 1 into a
 * CryptoError, so a caller gets a whole result or an exception.
 */
#include "base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/strings.h"

namespace velmora {
namespace {

const unsigned char* In(std::string_view data) { return reinterpret_cast<const unsigned char*>(data.data()); }
unsigned char* Out(std::string& data) { return reinterpret_cast<unsigned char*>(data.data()); }
int Size(std::string_view data) { return static_cast<int>(data.size()); }

void Check(int result, const char* failure) {
  if (result != 1) throw CryptoError(failure);
}

std::string Digest(std::string_view data, const EVP_MD* algorithm) {
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  Check(EVP_Digest(data.data(), data.size(), Out(digest), nullptr, algorithm, nullptr), "The digest is not available");
  return digest;
}

const EVP_CIPHER* AesFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CryptoError("An AES key has 16, 24 or 32 bytes");
  }
}

std::string Aes(std::string_view input, std::string_view key, std::string_view iv, bool encrypts) {
  if (iv.size() != kAesBlockSize) throw CryptoError("An AES initialisation vector has 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  Check(EVP_CipherInit(cipher.get(), AesFor(key), In(key), In(iv), encrypts), "AES is not available");
  // The extra block is room for the padding, which is added even to whole blocks: 16 plain bytes
  // encrypt to 32. The resize at the end cuts the output to the bytes written.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  Check(EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Size(input)), "AES failed");
  // Writes behind the body already produced. When decrypting, this step checks the padding of the
  // last block, hence the message.
  Check(EVP_CipherFinal(cipher.get(), Out(output) + body, &tail), "The key is wrong or the data is damaged");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Md5(std::string_view data) { return Digest(data, EVP_md5()); }
std::string Sha256(std::string_view data) { return Digest(data, EVP_sha256()); }
std::string Md5Hex(std::string_view data) { return ToHex(Md5(data)); }
std::string Sha256Hex(std::string_view data) { return ToHex(Sha256(data)); }

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations) {
  // The size of a SHA-256 digest, 32 bytes, which AesFor maps to AES-256.
  std::string key(EVP_MD_get_size(EVP_sha256()), '\0');
  Check(PKCS5_PBKDF2_HMAC(password.data(), Size(password), In(salt), Size(salt), iterations, EVP_sha256(), Size(key),
                          Out(key)),
        "Key derivation failed");
  return key;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp takes the same time wherever the first difference lies, which == does not
  // promise. The sizes are compared first, so it never reads past the shorter text.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Aes(plain, key, iv, true);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Aes(cipher, key, iv, false);
}

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  // Without a secure source this throws; it never falls back to weaker random numbers.
  Check(RAND_bytes(Out(bytes), Size(bytes)), "There is no secure random source");
  return bytes;
}

std::string NewGuid() {
  std::string bytes = SecureRandomBytes(16);
  // The bits that say "version 4, standard variant".
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
  // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
  std::string guid = ToHex(bytes);
  // The places rise and count the hyphens already put in, so 32 digits become 36 characters in
  // groups of 8, 4, 4, 4 and 12.
  for (const size_t at : {8, 13, 18, 23}) guid.insert(at, "-");
  return guid;
}

}  // namespace velmora
