/*
 * Keeps the credential as encrypted text and turns it back into bytes. Set joins the bytes, so {1,
 * 255} becomes "1,255", encrypts the text and saves; Get undoes these steps in reverse.
 */
#include "prefs/system.h"

#include "base/log.h"
#include "base/strings.h"
#include "platform/device/key_store.h"
#include "platform/device/settings_store.h"

namespace velmora::LocalPrefsUtil::System {

std::vector<uint8_t> CredentialKey::Get() const {
  const std::string stored = ReadText().value_or("");
  if (stored.empty()) return {};
  const auto text = Device::Keys().Reveal(stored);
  if (!text) LogError(Name() + " cannot be decrypted");
  if (!text || text->empty()) return {};

  Bytes bytes;
  for (const std::string& piece : Split(*text, ",")) {
    const auto number = ParseInt(piece);
    // The range check comes before the cast, which would otherwise turn 256 into 0 and yield a
    // wrong credential.
    if (!number || !std::in_range<uint8_t>(*number)) throw std::invalid_argument(Name() + " is not a list of bytes");
    bytes.push_back(static_cast<uint8_t>(*number));
  }
  return bytes;
}

void CredentialKey::Set(const std::vector<uint8_t>& bytes) const {
  WriteText(Device::Keys().Protect(Join(",", bytes)));
  Device::Settings().Save();
}

}  // namespace velmora::LocalPrefsUtil::System
