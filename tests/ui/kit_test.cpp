/*
 * Builds sample widgets, view types and templates under the dialog parent and checks that they
 * come up without exceptions, fit their texts and keep to a line limit. The loops remove each
 * widget before making the next, so one cannot disturb another's result.
 */
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/framework/factory.h"
#include "ui/framework/font_manager.h"

namespace velmora {
namespace {

using Kit = InterfaceTest;

TEST_F(Kit, EveryBlockFitsItsTextInFourLanguages) {
  InEachLanguage([&](InAppLanguage language) {
    FontManager::UseFontOf(language);
    for (const char* sample : {"kit_sample_dialog", "kit_sample_window"}) {
      const Widget view = Widget::Instantiate(sample, UIManager::DialogParent());
      Advance(0.2);
      Shot(Format("{0}_{1}", sample, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
      view.Destroy();
    }
  });
}

TEST_F(Kit, TextBoxRefusesOnlyWhatGoesOverItsLineLimit) {
  const InputField box(Widget::Instantiate("kit_sample_dialog", UIManager::DialogParent()).Find("textBox"));
  Type("textBox", "one\ntwo");
  // The typed line break was accepted and fills the box's two lines; return would begin a third,
  // so the text stays as it was.
  PressKey("return");
  EXPECT_EQ(box.GetText(), "one\ntwo");
}

TEST_F(Kit, EveryScriptBindsToItsTemplate) {
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(ViewTypes().empty());
  for (const ViewType& type : ViewTypes()) {
    SCOPED_TRACE(type.templateName);
    EXPECT_NO_THROW(UIManager::CreateContent(type, UIManager::DialogParent()));
    // Moving time on a little brings errors from the view's first updates into the check as well.
    EXPECT_NO_THROW(Advance(0.02));
    UIManager::DialogParent().DestroyChildren();
  }
}

TEST_F(Kit, EveryTemplateCanBeInstantiated) {
  for (const std::string& name : Canvas::TemplateNames()) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(Widget::Instantiate(name, UIManager::DialogParent()).Destroy());
    EXPECT_NO_THROW(Advance(0));
  }
}

}  // namespace
}  // namespace velmora
