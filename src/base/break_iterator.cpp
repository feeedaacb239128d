#include "base/break_iterator.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <unicode/utext.h>

namespace velmora {
namespace {

std::unique_ptr<icu::BreakIterator> Make(BreakKind kind) {
  UErrorCode status = U_ZERO_ERROR;
  // Strict line rules keep small kana and the long vowel mark off the start of a line too; they suit Chinese as well.
  std::unique_ptr<icu::BreakIterator> made(
      kind == BreakKind::Line
          ? icu::BreakIterator::createLineInstance(icu::Locale::createFromName("ja@lb=strict"), status)
          : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) throw std::runtime_error(std::string("No break rules: ") + u_errorName(status));
  return made;
}

}  // namespace

icu::BreakIterator& BreakIteratorOver(BreakKind kind, std::string_view text) {
  thread_local const std::unique_ptr<icu::BreakIterator> graphemes = Make(BreakKind::Grapheme);
  thread_local const std::unique_ptr<icu::BreakIterator> lines = Make(BreakKind::Line);
  icu::BreakIterator& iterator = kind == BreakKind::Line ? *lines : *graphemes;
  UErrorCode status = U_ZERO_ERROR;
  UText utext = UTEXT_INITIALIZER;
  utext_openUTF8(&utext, text.data(), std::ssize(text), &status);
  iterator.setText(&utext, status);
  utext_close(&utext);  // the iterator keeps a copy of its own
  return iterator;
}

}  // namespace velmora
