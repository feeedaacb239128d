#include "base/enum.h"
#include "base/format.h"
#include "platform/device/sharing.h"
#include "tests/support/interface_test.h"
#include "tests/support/log_sink.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"
#include "ui/toast/toast_manager.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

// The garden makes the view as its scene loads.
struct Toasts : InterfaceTest {
  Toasts() { ToastManager::Init(); }
};

TEST_F(Toasts, WaitUntilReadyAndThenShowInTurnForThreeSecondsEach) {
  ToastManager::Add("First");
  ToastManager::Add({.message = "Your house is now level 2!", .type = ToastType::LevelUp});
  Advance(1);
  EXPECT_FALSE(Sees("=First"));

  ToastManager::SetReadyToShowToast(true);
  Hold hold = ToastManager::HoldToasts();
  Advance(2.9);
  Shot("toast_normal");
  EXPECT_TRUE(Sees("=First"));
  EXPECT_TRUE(ToastManager::ExistsSameMessage("First"));
  Advance(1);
  EXPECT_FALSE(Sees("text"));
  EXPECT_FALSE(ToastManager::ExistsSameMessage("First"));

  // The answer to a tap is not held back.
  ToastManager::Add({.message = "Opens later", .answersTap = true});
  Advance(0.3);
  EXPECT_TRUE(Sees("=Opens later"));
  Advance(3);

  hold.Release();
  Advance(0.3);
  Shot("toast_level_up");
  EXPECT_TRUE(Sees("level_up_toast_item"));
}

// A copy is told by its toast, once while that toast waits, and the toast is logged as it is added.
// Each copy logs its value; only a toast that does not wait yet is logged and added.
TEST_F(Toasts, ACopyIsToldOnceWhileItsToastWaits) {
  std::vector<std::string> lines;
  const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && (line.starts_with("toastMessage:") || line.starts_with("copyValue:")))
      lines.emplace_back(line);
  });
  TextUtil::CopyToClipBoard("K7Q2-M9XD", "Copied");
  TextUtil::CopyToClipBoard("K7Q2-M9XD", "Copied");
  TextUtil::CopyToClipBoard("K7Q2-M9XD", "");
  EXPECT_EQ(Clipboard::GetText(), "K7Q2-M9XD");
  EXPECT_THAT(lines, testing::ElementsAre("copyValue:K7Q2-M9XD", "toastMessage:Copied", "copyValue:K7Q2-M9XD",
                                          "copyValue:K7Q2-M9XD"));
  EXPECT_TRUE(ToastManager::ExistsSameMessage("Copied"));
}

// Words about the open window go before the toasts that wait, as the points of tasks done do: behind them, they would
// be withdrawn with the window before their turn came. Those that wait keep their order.
TEST_F(Toasts, WordsAboutTheOpenWindowGoBeforeTheWaitingOnes) {
  ToastManager::SetReadyToShowToast(true);
  for (const char* task : {"Task 1 done", "Task 2 done", "Task 3 done"}) ToastManager::Add(task);
  Advance(0.5);
  ToastManager::Add({.message = "You got a like! Close Matching to see it under Offers.", .speaksOfOpenWindow = true});
  Advance(2.7);
  EXPECT_TRUE(Sees("=You got a like! Close Matching to see it under Offers."));
  for (const char* task : {"Task 2 done", "Task 3 done"}) {
    Advance(3);
    EXPECT_TRUE(Sees(Format("={0}", task))) << task;
  }
}

// Words about a window that has closed go, whether on screen or waiting; the next toast shows at once in full.
TEST_F(Toasts, AWithdrawnMessageGoesFromTheScreenAndFromTheLine) {
  ToastManager::SetReadyToShowToast(true);
  ToastManager::Add("Close matching to see it");
  ToastManager::Add("Kept");
  ToastManager::Add("Close matching to see it");
  Advance(0.5);
  ASSERT_TRUE(Sees("=Close matching to see it"));

  ToastManager::Withdraw("Close matching to see it");
  Advance(0.3);
  EXPECT_FALSE(Sees("=Close matching to see it"));
  EXPECT_TRUE(Sees("=Kept"));
  EXPECT_FALSE(ToastManager::ExistsSameMessage("Close matching to see it"));
  Advance(3);
  EXPECT_FALSE(Sees("text"));
}

// The panel of a new find lies behind the toasts: one on screen as it opens stays over it, and later ones show over it
// in turn, clear of its ribbon and its picture.
TEST_F(Toasts, APanelOfANewFindLiesBehindTheToasts) {
  ToastManager::SetReadyToShowToast(true);
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const auto placeOf = [this](const std::string& target) {
    const std::vector<Sighting> seen = Look(target);
    return seen.empty() ? Rect{} : seen.front().rect;
  };
  for (const InAppLanguage language : {InAppLanguage::CanadianEnglish, InAppLanguage::Japanese}) {
    LanguageUtil::SetTempInAppLanguage(language);
    ToastManager::Add({.message = "LEVEL UP！", .type = ToastType::LevelUp});
    Advance(1);
    ASSERT_TRUE(Sees("level_up_toast_item"));

    const auto found = Record(EffectUtil::PlayGetNewItemEffectObservable(PicturebookCategoryType::Crop, 103));
    Advance(1);
    EXPECT_TRUE(Sees("level_up_toast_item"));
    EXPECT_TRUE(Sees("[NEW_ITEM_FOUND]"));
    const Rect toast = placeOf("level_up_toast_item");
    EXPECT_FALSE(overlaps(toast, placeOf("[NEW_ITEM_FOUND]")));
    EXPECT_FALSE(overlaps(toast, placeOf("&IconImage/Crop/103")));
    Shot(Format("new_item_under_toast_{0}", EnumName(language)));
    ToastManager::Add("Discovered");
    Advance(3);
    EXPECT_TRUE(Sees("=Discovered"));
    Shot(Format("new_item_under_second_toast_{0}", EnumName(language)));

    Tap("okButton");
    Advance(0.5);
    EXPECT_FALSE(Sees("[NEW_ITEM_FOUND]"));
    Advance(4);
    EXPECT_EQ(found->size(), 1);
  }
}

TEST_F(Toasts, PointsCountFromTheOldValueToTheNew) {
  ToastManager::SetReadyToShowToast(true);
  for (const auto& [to, change] : {std::pair{135, "+15"}, {110, "-10"}, {120, "0"}}) {
    ToastManager::Add({.message = "GP ", .type = ToastType::GP, .fromValue = 120, .toValue = to});
    Advance(0.4);
    EXPECT_EQ(TextOf("text"), "GP 120");
    EXPECT_EQ(TextOf("changeValueText"), change);
    Advance(1);
    EXPECT_EQ(TextOf("text"), Format("GP {0}", to));
    if (to == 135) Shot("toast_points");
    Advance(1.7);
  }
}

// A late word from a garden that has gone makes no view: the next garden's toasts wait until it is ready for them.
TEST_F(Toasts, AReadinessSetWithoutAViewIsNotKeptForTheNext) {
  ToastManager::Dispose();
  ToastManager::SetReadyToShowToast(true);
  ToastManager::Add("Queued while the garden starts");
  Advance(0.5);
  EXPECT_FALSE(Sees("=Queued while the garden starts"));

  ToastManager::SetReadyToShowToast(true);
  Advance(0.3);
  EXPECT_TRUE(Sees("=Queued while the garden starts"));
}

}  // namespace
}  // namespace velmora
