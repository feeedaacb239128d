// Holds the text sources against each other and against the code and templates that use them.

#include <gmock/gmock.h>

#include <regex>

#include "base/files.h"
#include "base/json.h"

namespace velmora {
namespace {

using Wordings = std::map<std::string, std::string>;

const std::string kTexts = VELMORA_SOURCE_FOLDER "/content/text/";
const std::string kCode = VELMORA_SOURCE_FOLDER "/src/";
const std::string kMaster = VELMORA_SOURCE_FOLDER "/content/master/";

// Every "[KEY]" in quotes, repeats included.
std::vector<std::string> QuotedKeys(std::string_view source) {
  std::vector<std::string> keys;
  for (size_t at = source.find("\"["); at != source.npos; at = source.find("\"[", at + 1)) {
    const size_t end = source.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", at + 2);
    if (end > at + 2 && end != source.npos && source.substr(end, 2) == "]\"") {
      keys.emplace_back(source.substr(at + 1, end - at));
    }
  }
  return keys;
}

std::string WithoutComments(const std::string& source) {
  static const std::regex comment(R"((^|\s)// .*)");
  return std::regex_replace(source, comment, "");
}

std::set<std::string> Placeholders(const std::string& wording) {
  static const std::regex placeholder(R"(\{(\w+)[^}]*\})");
  return {std::sregex_token_iterator(wording.begin(), wording.end(), placeholder, 1), {}};
}

std::map<std::string, Wordings> AllTexts() {
  std::map<std::string, Wordings> texts;
  for (const std::string& file : ListFiles(kTexts)) {
    texts.merge(FromJson<std::map<std::string, Wordings>>(ReadFile(kTexts + file)));
  }
  return texts;
}

TEST(TextKeys, EveryKeyInUseIsDefined) {
  const auto texts = AllTexts();
  for (const std::string& file : ListFiles(kCode)) {
    const std::string source = ReadFile(kCode + file);
    if (std::ranges::all_of(QuotedKeys(source), [&](const auto& key) { return texts.contains(key); })) continue;
    for (const std::string& key : QuotedKeys(WithoutComments(source))) {
      EXPECT_TRUE(texts.contains(key) || key == "[LANGUAGE_FOLDER_NAME]") << key << " in " << file;
    }
  }
}

TEST(TextKeys, NoKeyIsDefinedTwice) {
  std::map<std::string, std::string> homes;
  for (const std::string& file : ListFiles(kTexts)) {
    for (const std::string& key : QuotedKeys(ReadFile(kTexts + file))) {
      EXPECT_TRUE(homes.emplace(key, file).second) << key << " in " << homes[key] << " and " << file;
    }
  }
}

TEST(TextKeys, EveryLanguageHasAWordingWithTheSameArguments) {
  for (auto& [key, wordings] : AllTexts()) {
    for (const char* language : {"ja", "en", "ko", "zh-TW"}) {
      EXPECT_NE(wordings[language], "") << key << " in " << language;
      EXPECT_EQ(Placeholders(wordings[language]), Placeholders(wordings["en"])) << key << " in " << language;
    }
  }
}

// Every Korean wording of the text table and of the master rows (a tutorial line, a quest), by the file it is in.
std::vector<std::pair<std::string, std::string>> KoreanWordings() {
  static const std::regex korean(R"re("ko": "((?:[^"\\]|\\.)*)")re");
  std::vector<std::pair<std::string, std::string>> wordings;
  for (const std::string& folder : {kTexts, kMaster}) {
    for (const std::string& file : ListFiles(folder)) {
      const std::string source = ReadFile(folder + file);
      for (auto match = std::sregex_iterator(source.begin(), source.end(), korean); match != std::sregex_iterator();
           ++match) {
        wordings.emplace_back(file, (*match)[1].str());
      }
    }
  }
  return wordings;
}

// Korean writes the honorific after a name, filled in as "{0}" or "<pairUserName>", as a word of its own, "{0} 님";
// quotes a name as Korean does, not in corner brackets; after a filled-in word puts a particle that fits any word,
// "{0}을(를)", shown as it stands; and speaks in one polite register, that of -요, never in the formal
// -ㅂ니다.
TEST(TextKeys, KoreanWordingsFitAnyNameInOneRegister) {
  static const std::regex fixedParticle(R"re((\{\d+\}|<\w+>)(’|”)?(와|과|을|를|이|가|은|는|로|으로)([\s.,!?]|$))re");
  static const std::regex formal(R"re((니다|니까|십시오)([\s.,!?:(]|\\n|$))re");
  const auto wordings = KoreanWordings();
  ASSERT_GT(wordings.size(), 500u);
  for (const auto& [file, wording] : wordings) {
    for (const char* nameThenHonorific : {"}님", ">님"}) {
      EXPECT_THAT(wording, testing::Not(testing::HasSubstr(nameThenHonorific))) << file;
    }
    EXPECT_THAT(wording, testing::Not(testing::HasSubstr("「"))) << file;
    EXPECT_FALSE(std::regex_search(wording, fixedParticle)) << file << ": " << wording;
    EXPECT_FALSE(std::regex_search(wording, formal)) << file << ": " << wording;
  }
}

// In traditional Chinese each thing has one name: the one in use, and the names it once had beside it. Proper names,
// such as a wishing well's in the master rows, are not texts of the interface.
TEST(TextKeys, TraditionalChineseCallsEachThingByOneName) {
  const std::map<std::string, std::vector<std::string>> kSecondNames = {
      {"撒嬌", {"許願"}}, {"轉蛋", {"扭蛋"}}, {"擺飾", {"擺設"}}, {"庭園", {"庭院"}}, {"對方", {"伴侶"}}};
  for (auto& [key, wordings] : AllTexts()) {
    for (const auto& [name, others] : kSecondNames) {
      for (const std::string& other : others) {
        EXPECT_THAT(wordings["zh-TW"], testing::Not(testing::HasSubstr(other)))
            << key << " calls " << name << " " << other;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
