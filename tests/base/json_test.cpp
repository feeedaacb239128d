/*
 * Checks how records are read from JSON and written back through the fields their structs list.
 * Tree gathers many kinds of member, so one text can exercise them together, and the error cases
 * read bad texts into the same record to see which member the message names.
 */
#include "base/json.h"

#include <gmock/gmock.h>

#include "base/reflection_checks.h"
#include "base/strings.h"
#include "tests/support/logged_errors.h"

namespace velmora {
namespace {

// Green is 0 and Ripe is 16. The round trip below also uses 77, which fits in int8_t but has no
// name, and it must survive as a number.
VELMORA_ENUM(Ripeness, int8_t, Rotten = -1, Green, Ripe = 0x10);

struct Fruit {
  int64_t id = 0;
  Ripeness ripeness{};
  VELMORA_FIELDS(id, ripeness)
  VELMORA_REQUIRED(id)
};

// Fruit's members are written first, then these in the listed order. A null graft and a false
// isDefault are left out, whereas an empty rings is written as null.
struct Tree : Fruit {
  std::string name = "oak";
  float height = 0;
  DateTime planted;
  TimeSpan age;
  Bytes key;
  std::vector<bool> flags;
  std::vector<Fruit> fruit;
  std::map<int, std::string> notes;
  std::optional<int> rings;
  std::shared_ptr<Tree> graft;
  JsonValue extra;
  bool isDefault = false;
  VELMORA_FIELDS_AFTER(Fruit, name, height, planted, age, key, flags, fruit, notes, rings, graft, extra, isDefault)
  VELMORA_OMIT_DEFAULT(graft, isDefault)
  VELMORA_WIRE_KEYS(isDefault = "is-default")
};

TEST(Json, ReadsAndWritesEveryKindExactly) {
  const std::string text =
      R"({"id":9007199254740993,"ripeness":77,"name":"桜\n\"\u0001","height":0.1,"planted":"2024-02-29T09:00:00.12",)"
      R"("age":"-1.02:03:04.5000000","key":[0,127,255],"flags":[true,false],"fruit":[{"id":1,"ripeness":-1}],)"
      R"("notes":{"-3":"x"},"rings":null,"extra":{"a":[1,2.0,null,"b",true]},"is-default":true})";
  const auto tree = FromJson<Tree>(text);
  // This is 2^53 + 1, which a double cannot hold, so integers must not be read by way of one.
  EXPECT_EQ(tree.id, 9007199254740993);
  EXPECT_EQ(tree.height, 0.1f);
  EXPECT_EQ(tree.planted, DateTime(2024, 2, 29, 9, 0, 0, 120));
  EXPECT_EQ(tree.fruit.at(0).ripeness, Ripeness::Rotten);
  // The text must match to the character, so member order, the 2.0 inside extra and the escaped
  // control character all have to be kept.
  EXPECT_EQ(ToJson(tree), text);
  EXPECT_TRUE(DeepEquals(tree, FromJson<Tree>(ToJson(tree, JsonStyle::Indented))));
  EXPECT_FALSE(DeepEquals(tree, FromJson<Tree>(Replace(text, R"("x")", R"("y")"))));
}

TEST(Json, IsLenientAboutKeys) {
  // An unknown member is skipped with all it contains, so the id inside "new" does not count. Keys
  // match in either case, and an enum may come by name.
  const auto tree = FromJson<Tree>(R"({"new":{"id":[{}]},"ID":4,"ripeness":"Ripe","fruit":null,"graft":{"id":5}})");
  EXPECT_EQ(tree.id, 4);
  EXPECT_EQ(tree.ripeness, Ripeness::Ripe);
  EXPECT_EQ(tree.name, "oak");
  EXPECT_EQ(tree.graft->id, 5);
}

TEST(Json, ErrorsNameTheMember) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"id":1,"fruit":[{"id":1},{"id":"x"}]})", "fruit[1].id: expected an integer"},
      {R"({"id":1,"fruit":[{}]})", "fruit[0].id: is required"},
      {R"({"id":1,"key":[1,2,300]})", "key[2]: is out of range"},
      {R"({"id":9223372036854775808})", "id: is out of range"},
      {R"({"id":1.5})", "id: expected an integer"},
      {R"({"id":null})", "id: expected an integer"},
      {R"({"height":1e39})", "height: is out of range"},
      {R"({"flags":[1]})", "flags[0]: expected true or false"},
      {R"({"planted":"2023-02-29T00:00:00"})", "planted: expected a date-time"},
      {R"({"notes":{"one":""}})", "notes.one: expected an integer"},
      {R"({"graft":{"name":"cut sh)", "graft.name: "},
      {"{\"name\":\"\xFF\"}", "name: "},
      {"{\"extra\":" + std::string(100'000, '['), "extra[0][0]"},
      {R"({"id":1} {})", "more text"},
      {"null", "expected an object"},
      {"", "the text is empty"},
  };
  // Some texts lack the required id yet name another member, as with height: a bad value is
  // reported before a missing member is.
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Tree>(text); }, testing::ThrowsMessage<JsonError>(testing::StartsWith(message)));
  }
}

TEST(Json, AlwaysWritesWhatItCanRead) {
  // A byte that is not valid UTF-8 is replaced by U+FFFD on writing: the text stays readable, but
  // the byte is lost.
  EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xFF"))), "a\uFFFD");
  EXPECT_TRUE(std::isnan(FromJson<double>(ToJson(std::nan("")))));
  EXPECT_EQ(FromJson<double>(ToJson(35.681236123456789)), 35.681236123456789);
  EXPECT_EQ(FromJson<uint64_t>(ToJson(UINT64_MAX)), UINT64_MAX);
}

struct Forgetful {
  int listed = 0;
  int forgotten = 0;
  VELMORA_FIELDS(listed)
};

// The error is logged as the process first describes the record, in whichever test that is; the description keeps it.
TEST(Reflection, ReportsAMemberLeftOutOfTheList) {
  AllowError("Forgetful has a member that neither VELMORA_FIELDS nor VELMORA_UNSENT names");
  EXPECT_FALSE(HasUnlistedMember(TypeOf<Tree>()));
  EXPECT_TRUE(HasUnlistedMember(TypeOf<Forgetful>()));
}

}  // namespace
}  // namespace velmora
