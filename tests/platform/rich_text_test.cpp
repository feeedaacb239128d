/*
 * Tests that colour tags turn into HTML spans, while a tag with an unknown colour name or another
 * kind of tag is escaped and shown as written.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(RichText, ColoursAreGivenByCodeOrByACommonNameAndOtherTagsStayText) {
  // The second strings leave out the outer span, which the comparison adds.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#12ab34>a</color>", "<span style=\"color:#12ab34\">a</span>"},
      {"<color=red>a</color>", "<span style=\"color:#ff0000\">a</span>"},
      {"<color=teal>a", "&lt;color=teal&gt;a"},
      {"<b>a</b>", "&lt;b&gt;a&lt;/b&gt;"},
  };
  for (const auto& [markup, html] : cases) {
    EXPECT_EQ(RichTextToHtml(markup, 10), std::string("<span style=\"white-space:pre-wrap\">") + html + "</span>")
        << markup;
  }
}

}  // namespace
}  // namespace velmora
