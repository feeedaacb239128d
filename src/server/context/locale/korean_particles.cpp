/*
 * Copies a text from left to right and replaces each paired particle by the form that suits what
 * stands before it. Resolve finds a pair, EndingBefore walks back over the output written so far
 * to the deciding character, and EndingOf sorts its final sound into one of three classes. That
 * class picks the column of the pair table to append. Nothing is kept between calls.
 */
#include "server/context/locale/korean_particles.h"

#include <array>
#include <optional>

namespace velmora::KoreanParticles {
namespace {

// The batchim of the last sound, ㄹ told apart because (으)로 follows it as it follows a vowel.
enum class Ending { Vowel, Consonant, Rieul };

struct Pair {
  std::string_view written;
  std::string_view afterVowel;
  std::string_view afterConsonant;
  std::string_view afterRieul;
};

constexpr std::array kPairs = {
    Pair{"을(를)", "를", "을", "을"}, Pair{"를(을)", "를", "을", "을"}, Pair{"이(가)", "가", "이", "이"},
    Pair{"가(이)", "가", "이", "이"}, Pair{"은(는)", "는", "은", "은"}, Pair{"는(은)", "는", "은", "은"},
    Pair{"와(과)", "와", "과", "과"}, Pair{"과(와)", "와", "과", "과"}, Pair{"(으)로", "로", "으로", "로"},
};

// The code point that ends text[0, end), and where it starts.
std::pair<char32_t, size_t> LastCodePoint(std::string_view text, size_t end) {
  // `end` must be above 0, since the loop steps back before it looks. It stops at the lead byte of
  // a UTF-8 sequence or at the start of the text.
  size_t start = end;
  do {
    --start;
  } while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80);
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const size_t length = end - start;
  char32_t point = byte(start);
  if (length == 2) point = (point & 0x1F) << 6 | (byte(start + 1) & 0x3F);
  // 근 is EA B7 BC: 0xA000 | 0xDC0 | 0x3C gives U+ADFC.
  if (length == 3) point = (point & 0x0F) << 12 | (byte(start + 1) & 0x3F) << 6 | (byte(start + 2) & 0x3F);
  if (length == 4)
    point = (point & 0x07) << 18 | (byte(start + 1) & 0x3F) << 12 | (byte(start + 2) & 0x3F) << 6 |
            (byte(start + 3) & 0x3F);
  return {point, start};
}

bool IsClosing(char32_t point) {
  constexpr std::u32string_view kClosing = U"」』’”'\")]》〉";
  return kClosing.find(point) != std::u32string_view::npos;
}

std::optional<Ending> EndingOf(char32_t point) {
  if (point >= U'가' && point <= U'힣') {
    // Hangul syllables run in blocks of 28, one place for each final consonant, with none at 0 and
    // ㄹ at 8. 근 lies 508 after 가 and leaves 4, a consonant; 물 lies 3900 after it and leaves 8.
    const int batchim = static_cast<int>(point - U'가') % 28;
    if (batchim == 0) return Ending::Vowel;
    return batchim == 8 ? Ending::Rieul : Ending::Consonant;
  }
  // As the digit is read: 영, 일, 이, 삼, 사, 오, 육, 칠, 팔, 구.
  constexpr std::array kDigits = {Ending::Consonant, Ending::Rieul, Ending::Vowel,     Ending::Consonant,
                                  Ending::Vowel,     Ending::Vowel, Ending::Consonant, Ending::Rieul,
                                  Ending::Rieul,     Ending::Vowel};
  if (point >= U'0' && point <= U'9') return kDigits[point - U'0'];
  return std::nullopt;
}

// How the word that ends just before `at` ends, if that can be told.
std::optional<Ending> EndingBefore(std::string_view text, size_t at) {
  while (at > 0) {
    const auto [point, start] = LastCodePoint(text, at);
    if (!IsClosing(point)) return EndingOf(point);
    at = start;
  }
  return std::nullopt;
}

}  // namespace

std::string Resolve(std::string_view text) {
  std::string resolved;
  resolved.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const Pair* pair = nullptr;
    // Each written form starts with ( or a three-byte syllable, so other bytes skip the search.
    if (text[at] == '(' || static_cast<unsigned char>(text[at]) >= 0xE0) {
      for (const Pair& each : kPairs) {
        if (text.substr(at).starts_with(each.written)) pair = &each;
      }
    }
    // The output is searched, not the input, so an earlier particle counts in its resolved form.
    const std::optional<Ending> ending = pair ? EndingBefore(resolved, resolved.size()) : std::nullopt;
    if (!ending) {
      // An undecided pair is copied whole; anything else goes byte by byte, which leaves
      // multi-byte characters intact.
      const size_t length = pair ? pair->written.size() : 1;
      resolved.append(text.substr(at, length));
      at += length;
      continue;
    }
    switch (*ending) {
      case Ending::Vowel: resolved.append(pair->afterVowel); break;
      case Ending::Consonant: resolved.append(pair->afterConsonant); break;
      case Ending::Rieul: resolved.append(pair->afterRieul); break;
    }
    at += pair->written.size();
  }
  return resolved;
}

}  // namespace velmora::KoreanParticles
