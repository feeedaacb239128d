// The cipher of the queries in invitation and collaboration links: "param=", then the vector and the AES cipher text in
// URL-safe Base64. The key is the setting `linkCipherKey`. Every failure is a CryptoError.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora::VelmoraLuskenEncryptor {

// When set, they give the key in place of the setting and the vector in place of a random one, which fixes the output,
// as for a test vector; an empty function takes the setting or a random vector again. The app sets neither, and the
// process forgets both as it forgets its state.
void SetKeyProvider(std::function<std::string()> provider);
void SetIVProvider(std::function<std::string()> provider);

std::string Encrypt(std::string_view query);
// A query that does not start with "param" is plain, and comes back as it is.
std::string Decrypt(std::string_view query);

// The same without the marker.
std::string AesEncrypt(std::string_view message);
std::string AesDecrypt(std::string_view encryptedMessage);

}  // namespace velmora::VelmoraLuskenEncryptor
