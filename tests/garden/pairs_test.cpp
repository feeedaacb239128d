// The dialogs of a pair's forming, bonds and parting, with a real partner on a real server.
#include "features/pair/pairing_dialog.h"
#include "server/records/endpoints/user.h"
#include "tests/garden/garden_test.h"
#include "util/locale/language_util.h"

namespace velmora {
namespace {

using testing::IsEmpty;

class PairDialogs : public GardenTest {
 protected:
  static void UseLanguage(InAppLanguage language) {
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(language);
    LanguageUtil::SetTempInAppLanguage(language);
  }

  template <class Response>
  auto Open(const std::string& shot, const Observable<Response>& dialog) {
    auto answers = Record(dialog);
    Advance(2);
    Shot(shot);
    EXPECT_THAT(ClippedTexts(), IsEmpty()) << shot;
    return answers;
  }
};

TEST_F(PairDialogs, ThePairingDialogShowsBothWithTheParentOnTheLeft) {
  const ApiUser partner = Pair();
  server.Grant(partner.id(), {{.itemType = ItemType::Property, .itemId = 42, .num = 1}});
  const int64_t me = ApplicationContext::userId();

  const auto pair = Open("pairing_pair", PairingDialogFactory::Create({.leftUserId = me, .rightUserId = partner.id()}));
  EXPECT_TRUE(Sees("[PAIR_ACCEPTED]"));
  EXPECT_TRUE(Sees("~Ren"));
  Tap("closeButton");
  Advance(1);
  EXPECT_EQ(pair->size(), 1);

  UseLanguage(InAppLanguage::Japanese);
  Open("pairing_couple_ja",
       PairingDialogFactory::Create({.leftUserId = partner.id(), .rightUserId = me, .isCouple = true}));
  EXPECT_TRUE(Sees("[COUPLE_ACCEPT]"));
  EXPECT_TRUE(Sees("&IconImage/Property/42"));
}

}  // namespace
}  // namespace velmora
