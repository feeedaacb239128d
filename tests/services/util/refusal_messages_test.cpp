// Holds the app's error tables against the development server: the two meet only by the English start of a message.

#include <gmock/gmock.h>

#include <regex>

#include "base/files.h"
#include "base/strings.h"

namespace velmora {
namespace {

const std::string kSource = VELMORA_SOURCE_FOLDER "/";

// Prefixes that the app knows from the production server, and that the development server has no reason to send.
const std::map<std::string, std::string> kNeverSentHere = {
    {"Failed to connect to Lusken server.", "this server keeps the Lusken accounts itself; no outside server to miss"},
    {"Lusken is maybe in maintenance.", "this server keeps the Lusken accounts itself; no outside server to miss"},
    {"account not found.",
     "an unknown mail is answered as a wrong password, so that no one learns whose mail is known"},
    {"No userId specified", "this server takes the user from the session, which every call has"},
    {"UserGarden is not found", "a farm of an unknown garden is refused first, as \"userGardenId is unavailable\""},
    {"comeback password expired", "this server issues no comeback passwords; it checks the mail and password only"},
    {"comeback password not found", "this server issues no comeback passwords; it checks the mail and password only"},
    {"optimistic lock is occurred", "this server serves one call at a time; a stale step is \"already enhanced\""},
};

struct Prefix {
  std::string text;
  std::string file;
  bool isCaseBlind = false;
};

std::string WithoutComments(const std::string& source) {
  // The slashes need a space after them and a space or the text's start before them, so that those
  // of a web address inside a string are not cut off. The dot stops at the line end, so code on
  // the next line stays.
  static const std::regex comment(R"((^|\s)// .*)");
  return std::regex_replace(source, comment, "");
}

// Copies the given capture group of every match, so the results outlive the text they were found
// in.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 1) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), {}};
}

// Every prefix of an `ApiErrorEntry` table (matched whatever the case), of `Silently` and of `MessageStartsWith`.
std::vector<Prefix> ClientPrefixes() {
  // The body runs up to the closing brace and semicolon and may hold no semicolon itself; a table
  // with one inside a message would not match.
  static const std::regex table(R"re(ApiErrorEntry\s+\w+\[\]\s*=\s*\{([^;]*)\};)re");
  // Takes the first string of a row whose second string begins with a bracket: {"account not
  // found.", "[KEY]"} gives "account not found."
  static const std::regex entry(R"re(\{\s*"([^"]*)"\s*,\s*"\[)re");
  static const std::regex silently(R"re(Silently\(\s*\{([^}]*)\})re");
  static const std::regex quoted(R"re("([^"]*)")re");
  static const std::regex startsWith(R"re(MessageStartsWith\("([^"]*)"\))re");
  static const std::regex startsWithIgnoringCase(R"re(MessageStartsWithIgnoringCase\("([^"]*)"\))re");
  std::vector<Prefix> prefixes;
  for (const std::string& file : ListFiles(kSource + "src")) {
    std::string source = ReadFile(kSource + "src/" + file);
    // Spares the regex passes for files that hold none of these names. The last name is also the
    // start of MessageStartsWithIgnoringCase, so it finds both.
    if (source.find("ApiErrorEntry") == source.npos && source.find("Silently(") == source.npos &&
        source.find("MessageStartsWith") == source.npos) {
      continue;
    }
    source = WithoutComments(source);
    const auto add = [&](const std::vector<std::string>& texts, bool isCaseBlind) {
      for (const std::string& text : texts) prefixes.push_back({text, file, isCaseBlind});
    };
    for (const std::string& body : Matches(source, table)) add(Matches(body, entry), true);
    for (const std::string& list : Matches(source, silently)) add(Matches(list, quoted), false);
    add(Matches(source, startsWith), false);
    add(Matches(source, startsWithIgnoringCase), true);
  }
  return prefixes;
}

// Every string in the development server's code; the pieces of one that is split over lines are joined.
std::vector<std::string> ServerStrings() {
  std::vector<std::string> strings;
  for (const std::string& file : ListFiles(kSource + "devserver")) {
    const std::string source = ReadFile(kSource + "devserver/" + file);
    // Begins false for each file, so a file's first string is never joined to the last one of the
    // file before, and strings.back() is reached only when there is one.
    bool continues = false;
    for (size_t at = source.find('"'); at != source.npos; at = source.find('"', at + 1)) {
      std::string text;
      for (++at; at < source.size() && source[at] != '"'; ++at) {
        // Drops the backslash and keeps the character after it, so an escaped quote does not end
        // the string.
        if (source[at] == '\\') ++at;
        text += source[at];
      }
      const size_t next = source.find_first_not_of(" \n", at + 1);
      continues ? strings.back() += text : strings.emplace_back(std::move(text));
      // A string carries on when only spaces and line breaks, with at least one break, part it
      // from the next quote: "No user" above "Id specified" becomes "No userId specified", while
      // two on one line stay apart.
      continues = next != source.npos && source[next] == '"' && source.find('\n', at + 1) < next;
    }
  }
  return strings;
}

TEST(RefusalMessages, EveryPrefixInTheAppsErrorTablesIsAMessageTheDevelopmentServerCanSend) {
  const std::vector<Prefix> prefixes = ClientPrefixes();
  // An empty scan would let the loop below pass without checking anything.
  ASSERT_GT(prefixes.size(), 50u) << "the scan finds the tables";
  const std::vector<std::string> strings = ServerStrings();
  std::set<std::string> neverSent;
  for (const Prefix& prefix : prefixes) {
    const auto begins = [&](const std::string& message) {
      return prefix.isCaseBlind ? EqualsIgnoreCase(std::string_view(message).substr(0, prefix.text.size()), prefix.text)
                                : message.starts_with(prefix.text);
    };
    if (std::ranges::any_of(strings, begins)) continue;
    neverSent.insert(prefix.text);
    EXPECT_TRUE(kNeverSentHere.contains(prefix.text))
        << '"' << prefix.text << "\" in " << prefix.file << " is a message that no handler sends";
  }
  // An excuse must still be needed: it fails once a server string begins with its text, or once
  // the app no longer has that prefix.
  for (const auto& [text, reason] : kNeverSentHere) {
    EXPECT_TRUE(neverSent.contains(text)) << '"' << text << "\" is sent now; it need not be excused (" << reason << ")";
  }
}

}  // namespace
}  // namespace velmora
