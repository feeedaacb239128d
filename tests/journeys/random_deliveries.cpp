#include "tests/journeys/random_deliveries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

#include "records/endpoints/coax.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "tests/journeys/steps.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

constexpr double kLiveSeconds = 10;

// Taps `target`, first closing a notice that came up over it on its own, as that of an offer to be a couple which the
// partner made in play does once it arrives, whatever the check is doing then.
void TapPastANotice(Player& player, const std::string& target) {
  if (player.TryTap(target)) return;
  if (player.Sees("common_dialog/okButton") && player.TryTap("common_dialog/okButton")) {
    player.WaitUntilGone("common_dialog");
    player.Advance(0.5);
  }
  player.Tap(target);
}

// Closes the chat and opens it again, which reads what it holds from the server.
void OpenChatAgain(Player& player, const std::string& partnerName) {
  TapPastANotice(player, "chat_window/closeButton");
  player.WaitUntilGone("chat_window");
  OpenChat(player, partnerName);
  player.Advance(2);
}

// From the open chat, through the timeline, back over the garden.
void LeaveTheChat(Player& player) {
  for (const char* window : {"chat_window", "timeline_window"}) {
    TapPastANotice(player, Format("{0}/closeButton", window));
    player.WaitUntilGone(window);
  }
}

// Waits a while for something to show; false when it never did.
bool ShowsWithin(Player& player, const std::function<bool()>& shows) {
  for (double second = 0; second < kLiveSeconds && !shows(); ++second) player.Advance(1);
  return shows();
}

// The piece of avatar equipment whose icon the sighting shows, if it shows one.
std::optional<int64_t> PieceShown(const Sighting& seen) {
  constexpr std::string_view kFolder = "IconImage/Avatar/";
  const size_t at = seen.picture.rfind(kFolder);
  if (at == std::string::npos) return std::nullopt;
  const std::string id = seen.picture.substr(at + kFolder.size());
  if (id.empty() || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoll(id);
}

// How many rows of that template show the piece's icon.
int RowsShowing(Player& player, const std::string& row, int64_t piece) {
  return static_cast<int>(std::ranges::count_if(
      player.Look(), [&](const Sighting& seen) { return seen.view == row && PieceShown(seen) == piece; }));
}

// The piece shown by an icon within the box of a dialog's control: not by one of the chat's rows behind the dialog.
std::optional<int64_t> PieceWithin(const std::vector<Sighting>& all, const Rect& box) {
  for (const Sighting& seen : all) {
    const std::optional<int64_t> piece = seen.view.starts_with("chat_") ? std::nullopt : PieceShown(seen);
    if (piece && box.Contains(seen.rect.Center())) return piece;
  }
  return std::nullopt;
}

struct Partners {
  DevServer& server;
  Player& from;
  Player& to;
  std::string fromName;
  std::string toName;
  int64_t fromId = 0;
  int64_t toId = 0;
  std::string when;
  const GardenWays& ways;

  UserGardenInfo SideOf(int64_t userId, int64_t partnerId) const {
    return *GardenUtil::FindGardenSharedWith(server.UserData(userId), partnerId);
  }

  // The wishes for presents that the sender has made and the receiver has not answered.
  std::vector<int64_t> PiecesWished() const {
    std::vector<int64_t> pieces;
    const auto wishes =
        server.CallAs(toId, CoaxGetApiRequest{.targetUserGardenId = SideOf(toId, fromId).id}).userCoaxList;
    for (const UserCoaxInfo& wish : wishes)
      if (wish.shareUserId == fromId && wish.coaxType == CoaxType::Present) pieces.push_back(wish.itemId);
    return pieces;
  }

  // The presents from the sender in the receiver's box, not yet taken out, of that piece.
  int PresentsStored(int64_t piece) const {
    const UserDataInfo data = server.UserData(toId);
    return static_cast<int>(std::ranges::count_if(data.userPresentBoxList, [&](const UserPresentBoxInfo& entry) {
      return entry.ownerUserId == fromId && entry.itemId == piece && !entry.isDeleted &&
             !DateTimeUtil::IsSet(entry.receivedTime);
    }));
  }

  void SendAWish(Deliveries& deliveries) const;
  void OfferToBeBuddies(Deliveries& deliveries) const;
  void GiveAPresent(Deliveries& deliveries) const;
};

// A wish, for a piece not wished for yet, shows in the receiver's chat and in the wish box.
void Partners::SendAWish(Deliveries& deliveries) const {
  const std::vector<int64_t> wished = PiecesWished();
  TapMenuItem(from, "coaxSendButton");
  from.WaitFor("coax_send_dialog");
  from.Advance(1);
  std::optional<int64_t> piece;
  int inSight = 0;
  // The gacha boxes in turn, as one may hold nothing to ask this partner for.
  const size_t boxes = from.Look("coax_send_avatar_equipment_scroll_item/bannerToggle").size();
  for (size_t box = 0; box < boxes && !piece; ++box) {
    std::vector<Sighting> banners = from.Look("coax_send_avatar_equipment_scroll_item/bannerToggle");
    if (box > 0 && box < banners.size() && !banners[box].isReachable) {
      // The row of boxes scrolls sideways, by the width of one.
      const Vec2 start = banners[0].rect.Center();
      from.Drag({At(start), At({start.x - banners[box].rect.width, start.y})});
      from.Advance(1);
      banners = from.Look("coax_send_avatar_equipment_scroll_item/bannerToggle");
    }
    if (box > 0 && box < banners.size() && banners[box].isReachable) {
      from.Tap(At(banners[box].rect.Center()));
      from.Advance(1);
    }
    const std::vector<Sighting> all = from.Look();
    for (const Sighting& icon : from.Look("avatar_parts_icon_item/iconButton")) {
      piece = icon.isReachable ? PieceWithin(all, icon.rect) : std::nullopt;
      inSight += piece.has_value();
      // Of a piece that no row of the receiver's chat shows yet: a chat opened again shows its newest rows, and an
      // older row of the same piece may scroll away.
      if (piece && std::ranges::find(wished, *piece) == wished.end() &&
          RowsShowing(to, "chat_present_receive_scroll_item", *piece) == 0) {
        from.Tap(At(icon.rect.Center()));
        break;
      }
      piece.reset();
    }
  }
  if (!piece) {
    TapPastANotice(from, "coax_send_dialog/closeButton");
    from.WaitUntilGone("coax_send_dialog");
    return deliveries.Skip("wish", inSight > 0 ? "every piece in sight wished for" : "no piece in sight");
  }
  const int before = RowsShowing(to, "chat_present_receive_scroll_item", *piece);
  from.WaitFor("coax_send_confirm_dialog");
  TapPastANotice(from, "coax_send_confirm_dialog/presentButton");
  from.WaitFor("common_dialog/okButton", 15);
  from.Tap("common_dialog/okButton");
  from.Advance(0.5);
  TapPastANotice(from, "coax_send_dialog/closeButton");
  from.WaitUntilGone("coax_send_dialog");

  const auto arrived = [&] { return RowsShowing(to, "chat_present_receive_scroll_item", *piece) > before; };
  const bool isLive = ShowsWithin(to, arrived);
  if (!isLive) OpenChatAgain(to, fromName);
  deliveries.Count("wish", isLive);
  EXPECT_EQ(RowsShowing(to, "chat_present_receive_scroll_item", *piece), before + 1)
      << "the wish from " << fromName << " for piece " << *piece << " in the partner's chat, " << when;
  EXPECT_EQ(std::ranges::count(PiecesWished(), *piece), 1) << "the wish stored for " << toName << ", " << when;

  TapMenuItem(to, "coaxReceiveButton");
  EXPECT_EQ(BannersShowingTheWish(to, *piece), 1)
      << "the wish for piece " << *piece << " in " << toName << "'s wish box, " << when;
  TapPastANotice(to, "coax_box_dialog/closeButton");
  to.WaitUntilGone("coax_box_dialog");
}

// Says no to each buddy offer that shows in the open chat, so that nothing holds the next one back.
void DeclineTheOffersShown(Player& player) {
  for (int offer = 0; offer < 3 && player.Sees("buddy_offer_panel/cancelButton"); ++offer) {
    TapPastANotice(player, "buddy_offer_panel/cancelButton");
    // Yes to the question whether to, then OK to the word that it is done.
    for (int answer = 0; answer < 2; ++answer) {
      player.WaitFor("common_dialog/okButton", 15);
      player.Tap("common_dialog/okButton");
      player.Advance(1);
    }
    player.WaitUntilGone("common_dialog");
  }
}

// A buddy offer shows as its panel in the receiver's chat, once, and is declined there: unlike a couple's, whose
// answer plays a scene of half a minute, or an accepted one, it can be made again at the next check.
void Partners::OfferToBeBuddies(Deliveries& deliveries) const {
  DeclineTheOffersShown(from);
  DeclineTheOffersShown(to);
  if (!from.Sees("buddyOfferButton")) TapPastANotice(from, "menuButton");
  from.Advance(1);
  if (!from.Sees("buddyOfferButton")) return deliveries.Skip("offer", "buddies already");
  if (from.Sees("buddyOfferGrayOut")) return deliveries.Skip("offer", "the offer held back");
  TapPastANotice(from, "buddyOfferButton");
  from.WaitFor("buddy_offer_dialog/okButton");
  TapPastANotice(from, "buddy_offer_dialog/okButton");
  from.WaitFor("common_dialog/okButton", 15);
  from.Tap("common_dialog/okButton");
  from.WaitUntilGone("common_dialog");

  const bool isLive = ShowsWithin(to, [&] { return to.Sees("buddy_offer_panel/cancelButton"); });
  if (!isLive) OpenChatAgain(to, fromName);
  deliveries.Count("offer", isLive);
  EXPECT_EQ(to.Look("buddy_offer_panel/cancelButton").size(), 1u)
      << "the buddy offer from " << fromName << " in the partner's chat, " << when;
  DeclineTheOffersShown(to);
}

// A present shows as its notice over the receiver's garden, or else in the chest of the shared garden.
void Partners::GiveAPresent(Deliveries& deliveries) const {
  LeaveTheChat(to);
  if (!from.Sees("chat_window")) OpenChat(from, toName);
  TapMenuItem(from, "presentButton");
  from.WaitFor("present_dialog");
  from.Advance(1);
  const std::vector<Sighting> all = from.Look();
  std::optional<int64_t> piece;
  for (const Sighting& button : from.Look("present_select_scroll_item/button")) {
    if (!button.isReachable) continue;
    // The icon stands at the row's left, level with its button.
    const Rect row{0, button.rect.y, kCanvasSize.x, button.rect.height};
    piece = PieceWithin(all, row);
    if (!piece) continue;
    from.Tap(At(button.rect.Center()));
    break;
  }
  if (from.Sees("presentButtonGrayOutPanel") || !piece) {
    TapPastANotice(from, "present_dialog/closeButton");
    from.WaitUntilGone("present_dialog");
    return deliveries.Skip("present", piece ? "the day's presents given" : "nothing to give");
  }
  const int before = PresentsStored(*piece);
  from.WaitFor("send_present_dialog");
  TapPastANotice(from, "send_present_dialog/okButton");
  from.WaitFor("common_dialog/okButton", 15);
  from.Tap("common_dialog/okButton");
  from.WaitUntilGone("common_dialog");
  TapPastANotice(from, "present_dialog/closeButton");
  from.WaitUntilGone("present_dialog");
  EXPECT_EQ(PresentsStored(*piece), before + 1) << "the present stored for " << toName << ", " << when;

  // Its notice names the giver; the wish's comes first when it is over the garden too.
  const auto notices = [&] {
    return static_cast<int>(std::ranges::count_if(to.Look(), [&](const Sighting& seen) {
      return seen.view == "notification_with_thumbnail_dialog" && seen.text.find(fromName) != std::string::npos;
    }));
  };
  const bool isLive = ShowsWithin(to, [&] {
    if (to.Sees("coax_receive_dialog/okButton")) TapPastANotice(to, "coax_receive_dialog/okButton");
    return notices() > 0;
  });
  deliveries.Count("present", isLive);
  if (isLive) {
    EXPECT_EQ(notices(), 1) << "the notice of the present from " << fromName << ", " << when;
    TapPastANotice(to, "notification_with_thumbnail_dialog/okButton");
    to.WaitUntilGone("notification_with_thumbnail_dialog");
    to.Advance(2);
    EXPECT_EQ(notices(), 0) << "the present from " << fromName << " told of twice, " << when;
    return;
  }
  // A game that heard nothing of it finds it once started again, as a partner's presents wait: in the chest of the
  // shared garden, which gives each of them once.
  ASSERT_TRUE(ways.startInTheSharedGarden(to)) << "the shared garden does not come back before the chest, " << when;
  to.WaitFor("treasureBox", 20);
  DragToTheMiddle(to, "treasureBox");
  TapPastANotice(to, "treasureBox");
  to.WaitFor("present_receive_dialog/okButton", 15);
  to.Advance(1);
  EXPECT_TRUE(std::ranges::any_of(to.Look(), [&](const Sighting& seen) { return PieceShown(seen) == piece; }))
      << "the present of piece " << *piece << " from " << fromName << " is not in " << toName << "'s chest, " << when;
  TapPastANotice(to, "present_receive_dialog/okButton");
  to.WaitUntilGone("present_receive_dialog");
  EXPECT_EQ(PresentsStored(*piece), 0) << "the presents of piece " << *piece << " left in the chest, " << when;
}

}  // namespace

// The wish box shows the wishes of one box of the gacha at a time, under its banner, and those that its filter keeps:
// its filter is turned until it keeps all, and each banner's list is scrolled down to the wish or to its end.
int BannersShowingTheWish(Player& player, int64_t piece) {
  player.WaitFor("coax_box_dialog");
  player.Advance(1);
  constexpr int kFilters = 3;
  for (int turn = 0; turn < kFilters && !player.Sees("coax_box_dialog/[FILTER_NONE]"); ++turn) {
    TapPastANotice(player, "coax_box_dialog/filterButton");
    player.Advance(0.5);
  }
  constexpr int kNotchesToTheEnd = 40;
  constexpr int kNotchesAtATime = 4;
  int banners = 0;
  const size_t bannerCount = player.Look("coax_send_avatar_equipment_scroll_item/bannerToggle").size();
  for (size_t banner = 0; banner < bannerCount; ++banner) {
    std::vector<Sighting> toggles = player.Look("coax_send_avatar_equipment_scroll_item/bannerToggle");
    if (banner >= toggles.size()) break;
    if (!toggles[banner].isReachable) {
      // The row of banners scrolls sideways, by the width of one.
      const Vec2 start = toggles[0].rect.Center();
      player.Drag({At(start), At({start.x - toggles[banner].rect.width, start.y})});
      player.Advance(1);
      toggles = player.Look("coax_send_avatar_equipment_scroll_item/bannerToggle");
      if (banner >= toggles.size() || !toggles[banner].isReachable) continue;
    }
    player.Tap(At(toggles[banner].rect.Center()));
    player.Advance(1);
    bool isShown = RowsShowing(player, "coax_box_avatar_equipment_scroll_item", piece) > 0;
    for (int notches = 0; notches < kNotchesToTheEnd && !isShown; notches += kNotchesAtATime) {
      player.Wheel("coax_box_dialog/equipmentList", -kNotchesAtATime);
      player.Advance(0.5);
      isShown = RowsShowing(player, "coax_box_avatar_equipment_scroll_item", piece) > 0;
    }
    banners += isShown ? 1 : 0;
  }
  return banners;
}

void Deliveries::Count(const std::string& kind, bool isLive) {
  ++(isLive ? _byKind[kind].live : _byKind[kind].onOpening);
  _check += Format("{0}{1} {2}", _check.empty() ? "" : ", ", kind, isLive ? "live" : "on opening");
}

void Deliveries::Skip(const std::string& kind, const std::string& reason) {
  ++_byKind[kind].skipped[reason];
  _check += Format("{0}{1} not sent ({2})", _check.empty() ? "" : ", ", kind, reason);
}

std::string Deliveries::Summary() const {
  std::string line;
  for (const auto& [kind, count] : _byKind) {
    line += Format("{0}{1}: {2} live, {3} on opening", line.empty() ? "" : "; ", kind, count.live, count.onOpening);
    for (const auto& [reason, times] : count.skipped) line += Format(", {0} not sent ({1})", times, reason);
  }
  return "Delivered " + (line.empty() ? std::string("nothing") : line);
}

void ExpectTextsDelivered(Player& mio, Player& ren, const std::string& when, Deliveries& deliveries) {
  OpenChat(mio, "Ren");
  OpenChat(ren, "Mio");
  for (auto [from, to, name, partnerName] :
       {std::tuple(&mio, &ren, "Mio", "Ren"), std::tuple(&ren, &mio, "Ren", "Mio")}) {
    // Short enough to stay on one line of its bubble.
    const std::string text = Format("Note {0} from {1}", deliveries.NextTextNumber(), name);
    from->Type("inputField", text);
    TapPastANotice(*from, "sendButton");
    from->Advance(1);
    const bool isLive = ShowsWithin(*to, [&] { return to->Sees("=" + text); });
    // A game that has not spoken to the broker since it came back has not connected to it again yet; it reads the
    // chat when it opens it.
    if (!isLive) OpenChatAgain(*to, name);
    deliveries.Count("text", isLive);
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
    TapPastANotice(*from, "stampButton");
    from->Advance(1);
    TapPastANotice(*from, "icon_item/iconButton");
    from->Advance(1);
    TapPastANotice(*from, "stampCloseButton");
    const bool isStampLive = ShowsWithin(*to, [&] { return stampsAfterText() > 0; });
    if (!isStampLive) OpenChatAgain(*to, name);
    deliveries.Count("stamp", isStampLive);
    EXPECT_EQ(stampsAfterText(), 1) << "a stamp from " << name << " below \"" << text << "\", " << when;
    if (testing::Test::HasFailure()) {
      from->Shot(Format("failed/delivery_from_{0}", name));
      to->Shot(Format("failed/delivery_to_{0}", partnerName));
    }
  }
}

void ExpectGiftsDelivered(DevServer& server, Player& mio, Player& ren, const std::string& when, Deliveries& deliveries,
                          const GardenWays& ways) {
  // Each in turn.
  const bool isMio = deliveries.NextGiftTurn() % 2 == 0;
  Player& from = isMio ? mio : ren;
  Player& to = isMio ? ren : mio;
  const Partners partners{.server = server,
                          .from = from,
                          .to = to,
                          .fromName = isMio ? "Mio" : "Ren",
                          .toName = isMio ? "Ren" : "Mio",
                          .fromId = from.UserData().user->id,
                          .toId = to.UserData().user->id,
                          .when = when,
                          .ways = ways};
  // A wish is made from the shared garden.
  if (const Player::Gardens gardens = from.ShownGardens(); gardens.shown == gardens.own) {
    LeaveTheChat(from);
    if (!ways.enterTheSharedGarden(from)) {
      from.Shot(Format("failed/gift_from_{0}", partners.fromName));
      FAIL() << "the shared garden does not show to " << partners.fromName << " before the wish, " << when;
    }
    OpenChat(from, partners.toName);
  }
  partners.SendAWish(deliveries);
  partners.OfferToBeBuddies(deliveries);
  partners.GiveAPresent(deliveries);
  if (testing::Test::HasFailure()) {
    from.Shot(Format("failed/gift_from_{0}", partners.fromName));
    to.Shot(Format("failed/gift_to_{0}", partners.toName));
  }
}

}  // namespace velmora
