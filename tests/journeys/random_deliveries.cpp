#include "tests/journeys/random_deliveries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "tests/journeys/steps.h"

namespace velmora {

DeliveryCount ExpectTextsDelivered(Player& mio, Player& ren, const std::string& when) {
  OpenChat(mio, "Ren");
  OpenChat(ren, "Mio");
  DeliveryCount count;
  for (auto [from, to, name, partnerName] :
       {std::tuple(&mio, &ren, "Mio", "Ren"), std::tuple(&ren, &mio, "Ren", "Mio")}) {
    // Short enough to stay on one line of its bubble.
    static int written = 0;
    const std::string text = Format("Note {0} from {1}", ++written, name);
    from->Type("inputField", text);
    from->Tap("sendButton");
    from->Advance(1);
    for (int second = 0; second < 10 && !to->Sees("=" + text); ++second) to->Advance(1);
    if (to->Sees("=" + text)) {
      ++count.live;
    } else {
      // A game that has not spoken to the broker since it came back has not connected to it again yet; it reads the
      // chat when it opens it.
      to->Tap("chat_window/closeButton");
      to->WaitUntilGone("chat_window");
      OpenChat(*to, name);
      to->Advance(2);
      ++count.onOpening;
    }
    EXPECT_EQ(to->Look("=" + text).size(), 1u) << "\"" << text << "\" in the partner's chat, " << when;
    // Then a stamp, which comes once, below the text, while the chat is open or once it is opened again.
    const auto stampsAfterText = [&] {
      const std::vector<Sighting> texts = to->Look("=" + text);
      const std::vector<Sighting> top = to->Look("chat_window/closeButton");
      if (texts.empty() || top.empty()) return 0;
      // Farther from the chat's top than the text.
      const auto depth = [&](const Sighting& seen) { return std::abs(seen.rect.Center().y - top[0].rect.Center().y); };
      return static_cast<int>(
          std::ranges::count_if(to->Look("chat_left_stamp_scroll_item/messageButton"),
                                [&](const Sighting& stamp) { return depth(stamp) > depth(texts.front()); }));
    };
    from->Tap("stampButton");
    from->Advance(1);
    from->Tap("icon_item/iconButton");
    from->Advance(1);
    from->Tap("stampCloseButton");
    for (int second = 0; second < 10 && stampsAfterText() == 0; ++second) to->Advance(1);
    if (stampsAfterText() == 0) {
      to->Tap("chat_window/closeButton");
      to->WaitUntilGone("chat_window");
      OpenChat(*to, name);
      to->Advance(2);
    }
    EXPECT_EQ(stampsAfterText(), 1) << "a stamp from " << name << " below \"" << text << "\", " << when;
    if (testing::Test::HasFailure()) {
      from->Shot(Format("failed/delivery_from_{0}", name));
      to->Shot(Format("failed/delivery_to_{0}", partnerName));
    }
  }
  return count;
}

}  // namespace velmora
