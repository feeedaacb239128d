// Protects secrets at rest under a key that only this profile's owner can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

class KeyStore {
 public:
  // The key file is made when the first secret is protected.
  explicit KeyStore(std::string keyFile) : _keyFile(std::move(keyFile)) {}

  // Encrypts `secret` into a printable text.
  std::string Protect(std::string_view secret) const;
  // Nothing when the text was altered or was protected under another key.
  std::optional<std::string> Reveal(std::string_view protectedText) const;

 private:
  std::string _keyFile;
};

namespace Device {

// The key store in the player's profile folder.
KeyStore Keys();

}  // namespace Device
}  // namespace velmora
