#include "master/language.h"

#include <atomic>

namespace velmora {
namespace {

std::atomic<InAppLanguage> currentLanguage = InAppLanguage::None;

TextLookup& InstalledLookup() {
  static TextLookup lookup;
  return lookup;
}

}  // namespace

InAppLanguage CurrentLanguage() { return currentLanguage; }

void SetCurrentLanguage(InAppLanguage language) { currentLanguage = language; }

void SetTextLookup(TextLookup lookup) { InstalledLookup() = std::move(lookup); }

std::string LookUpText(std::string_view key) { return InstalledLookup() ? InstalledLookup()(key) : std::string(key); }

}  // namespace velmora
