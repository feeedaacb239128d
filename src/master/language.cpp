/*
 * Holds two replaceable hooks, one for the current language and one for text lookup, each with a
 * fallback while unset.
 */
#include "master/language.h"

#include "base/process_state.h"

namespace velmora {
namespace {

Resettable<LanguageSource> languageSource;

// A function-local static is built on first use, so even a call during static initialization finds
// it constructed.
TextLookup& InstalledLookup() {
  static Resettable<TextLookup> lookup;
  return *lookup;
}

}  // namespace

InAppLanguage CurrentLanguage() { return *languageSource ? (*languageSource)() : InAppLanguage::None; }

void SetLanguageSource(LanguageSource source) { languageSource = std::move(source); }

void SetTextLookup(TextLookup lookup) { InstalledLookup() = std::move(lookup); }

std::string LookUpText(std::string_view key) { return InstalledLookup() ? InstalledLookup()(key) : std::string(key); }

}  // namespace velmora
