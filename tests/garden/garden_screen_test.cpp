#include "core/application_context.h"
#include "tests/garden/garden_test.h"
#include "util/locale/language_util.h"

namespace velmora {
namespace {

class GardenScreen : public GardenTest, public testing::WithParamInterface<InAppLanguage> {};

TEST_P(GardenScreen, EveryCaptionFits) {
  CompleteTask(10020002);
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(GetParam());
  LanguageUtil::SetTempInAppLanguage(GetParam());
  EnterGarden();
  Shot(Format("home_{0}", EnumName(GetParam())));
  EXPECT_EQ(ClippedTexts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, GardenScreen,
                         testing::Values(InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                         InAppLanguage::TraditionalChinese));

}  // namespace
}  // namespace velmora
