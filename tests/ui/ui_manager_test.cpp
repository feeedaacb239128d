/*
 * Drives windows, dialogs, overlays and queued notices through taps, key presses and advanced
 * time, and checks which view reacts and in what order. Probe views append "name.step" entries to
 * one shared list, which the tests empty through TakeSteps before they compare it. Notices take a
 * second path: they are pushed with a priority and appear only after a Call. After each test the
 * fixture checks that no overlay, running notice or extra script is left, so a test that leaves
 * views open must destroy them itself.
 */
#include "tests/support/interface_test.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_hooks.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Group = PropertyGroupType;

std::vector<std::string> steps;

// The name also picks the probe's behaviour: "broken" throws in Init, "footer" answers and stays
// open, and other names close on a tap with the name as the answer.
struct ProbeRequest {
  std::string name;
  Group propertyGroupType{};
};

template <class Core>
class Probe : public GenericView<Core, ProbeRequest, std::string> {
 public:
  // The core decides which template is built, so one probe body serves as both window and dialog.
  static constexpr auto kTemplate = std::is_same_v<Core, WindowBaseCore> ? "kit_sample_window" : "kit_sample_dialog";

  void Init() override {
    // Thrown before the first Note, so a broken probe leaves no Init step.
    if (this->param().name == "broken") throw std::runtime_error("Init failed");
    Note("Init");
    if (this->param().name != "footer") return this->CloseOnTap(_closeButton, this->param().name);
    // As a footer window leaves: it answers and stays open for its opener to close.
    this->OnTap(_closeButton, [this] {
      // Tap and Answered bracket the answer: a subscriber that runs within the tap puts its own
      // step between them, a later one would land after Answered.
      Note("Tap");
      this->AnswerAndStay("footer");
      Note("Answered");
    });
  }
  // Open is noted again when a view comes back to the front, not just the first time; Back is
  // noted when another view of its kind covers it.
  void Open() override { Note("Open"); }
  void Back() override { Note("Back"); }
  void Close() override { Note("Close"); }

 private:
  void Note(const std::string& step) { steps.push_back(this->param().name + "." + step); }

  Button _closeButton{this, "closeButton"};
};

using ProbeWindow = Probe<WindowBaseCore>;
using ProbeDialog = Probe<DialogBaseCore>;

class Screens : public InterfaceTest {
 protected:
  Screens() {
    steps.clear();
    UIHooks().setGardenInputEnabled = [](bool isEnabled) { isGardenInputEnabled = isEnabled; };
  }

  void TearDown() override {
    PropertyManager::Dispose();
    ToastManager::Dispose();
    // Time has to pass between the disposals and the checks, so that whatever takes a moment to go
    // is not counted as left over.
    Advance(0.5);
    EXPECT_FALSE(UIManager::IsTapBlockerShown());
    EXPECT_FALSE(UIManager::IsLoadingViewShown());
    EXPECT_FALSE(StackableDialogManager::IsCalling());
    EXPECT_EQ(Component::LiveCount(), _scriptsBefore);
  }

  // Empties the list as it returns it, so each expectation sees just the steps since the last
  // call. A bare call throws away steps that do not matter.
  static std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

  // The content is also part of the key: "warning" is found again as "Notice_warning", so notices
  // with different texts have different keys.
  static void Queue(const std::string& content, NoticePriority priority) {
    StackableDialogManager::Push(CommonDialogFactory::CreateInformation(content), priority,
                                 NoticeKey("Notice", content))
        .Subscribe();
  }

  // The second Call comes while the first one's dialog is up and must not open another, hence the
  // check for exactly one dialog before its text is read.
  std::string CallNextNotice() {
    StackableDialogManager::Call();
    StackableDialogManager::Call();
    EXPECT_EQ(Look("common_dialog").size(), 1u);
    return TextOf("contentText");
  }

  // Static, so the hook's lambda can write it without capturing a fixture that may be gone when
  // the hook runs.
  static inline bool isGardenInputEnabled = true;

 private:
  // Initialised after the InterfaceTest constructor, so scripts made there belong to the baseline
  // and not to the test.
  int _scriptsBefore = Component::LiveCount();
};

TEST_F(Screens, StackedViewsOpenAndCloseInOrderWithTheCurrencyBarFollowing) {
  PropertyManager::Init();
  ShowWindow<ProbeWindow>({"garden", Group::CloverHeartCoinOrb}, {}).Subscribe();
  EXPECT_TRUE(isGardenInputEnabled);
  ShowWindow<ProbeWindow>({"gacha", Group::GachaTicketOrb},
                          {.displayingOnDialog = false, .animationType = WindowAnimationType::GardenWindow})
      .Subscribe();
  ShowDialog<ProbeDialog>({"a", Group::Coin}).Subscribe();
  const auto answers = Record(ShowDialog<ProbeDialog>({"b", Group::Pipia}, {.displayingOnDialog = false}));
  // A window covered by a window gets Back before the newcomer's Init, and likewise for dialogs.
  // The dialog "a" sends no Back to "gacha", although closing "a" later does bring "gacha.Open".
  EXPECT_THAT(TakeSteps(), ElementsAre("garden.Init", "garden.Open", "garden.Back", "gacha.Init", "gacha.Open",
                                       "a.Init", "a.Open", "a.Back", "b.Init", "b.Open"));
  Advance(0.5);
  // Two dialogs are stacked but one is seen, since "b" was opened with displayingOnDialog off.
  EXPECT_EQ(Look("kit_sample_dialog").size(), 1u);
  EXPECT_EQ(Look("property_header_item").size(), 4u);

  Tap("kit_sample_dialog/closeButton");
  EXPECT_THAT(*answers, ElementsAre("b"));
  EXPECT_THAT(TakeSteps(), ElementsAre("b.Close", "a.Open"));
  // The bar returns to the group of the view that is in front again: Coin for "a", then
  // GachaTicketOrb for "gacha".
  EXPECT_EQ(PropertyManager::GetCurrentPropertyGroupType(), Group::Coin);

  Tap("kit_sample_dialog/closeButton");
  EXPECT_THAT(TakeSteps(), ElementsAre("a.Close", "gacha.Open"));
  EXPECT_EQ(PropertyManager::GetCurrentPropertyGroupType(), Group::GachaTicketOrb);
  EXPECT_FALSE(isGardenInputEnabled);

  Tap("closeButton");
  EXPECT_THAT(TakeSteps(), ElementsAre("gacha.Close", "garden.Open"));
  EXPECT_TRUE(isGardenInputEnabled);

  // With one window left, closing still delivers its one value but runs no Close step, so the
  // caller is not left waiting. DestroyAll then has to remove the root.
  const auto closings = Record(UIManager::CloseWindowObservable(WindowAnimationType::None));
  Advance(0.1);
  EXPECT_EQ(closings->size(), 1u);
  EXPECT_THAT(TakeSteps(), IsEmpty()) << "The root window stays";
  UIManager::DestroyAll();
}

Observable<Unit> AskWhileLoading() {
  // Lives in the coroutine's frame across the await, so the loading view goes when the waiting
  // flow is unwound, even though no dialog was answered.
  const Hold loading = UIManager::ShowLoadingView();
  co_await CommonDialogFactory::CreateConfirm("Sure?");
  ADD_FAILURE() << "The flow went on";
  co_return {};
}

// A footer window answers within the tap, once, and then takes no tap; it stays until its opener closes it.
TEST_F(Screens, AFooterWindowAnswersWithinItsTapOnceAndStays) {
  ShowWindow<ProbeWindow>({"footer"}).Subscribe([](const std::string& answer) { steps.push_back("answer " + answer); });
  Advance(0.5);
  // Drops the Init and Open steps, leaving the list empty for the tap.
  TakeSteps();
  Tap("closeButton");
  EXPECT_THAT(TakeSteps(), ElementsAre("footer.Tap", "answer footer", "footer.Answered"));
  Tap("closeButton");
  EXPECT_THAT(TakeSteps(), IsEmpty());
  EXPECT_EQ(Look("kit_sample_window").size(), 1u);
  UIManager::DestroyAll();
}

TEST_F(Screens, DestroyAllEmptiesTheStacksAndUnwindsWhoeverWaits) {
  ShowWindow<ProbeWindow>({"garden"}).Subscribe();
  ShowWindow<ProbeWindow>({"gacha"}).Subscribe();
  ShowDialog<ProbeDialog>({"a"}).Subscribe();
  AskWhileLoading().Subscribe();
  UIManager::DestroyAll();
  EXPECT_FALSE(UIManager::CurrentWindow() || UIManager::CurrentDialog());
  // Nothing releases the loading view by hand: this holds because DestroyAll unwinds
  // AskWhileLoading and with it the hold.
  EXPECT_FALSE(UIManager::IsLoadingViewShown());
  EXPECT_TRUE(isGardenInputEnabled);
}

TEST_F(Screens, ADialogThatFailsToInitialiseIsClosedAndItsCallerGetsTheError) {
  std::string error;
  ShowDialog<ProbeDialog>({"broken"})
      .Subscribe([] {}, [&](std::exception_ptr thrown) { error = ErrorMessage(thrown); });
  // The exception from Init arrives through the observable's error handler instead of escaping
  // from ShowDialog.
  EXPECT_EQ(error, "Init failed");
  EXPECT_FALSE(UIManager::IsDialogAtLast());
}

TEST_F(Screens, ABlockerStaysUntilItsLastHoldIsGoneUnlessItIsLifted) {
  const auto answers = Record(CommonDialogFactory::CreateInformation("Offline"));
  Hold first = UIManager::ShowTapBlocker();
  const Hold second = UIManager::ShowTapBlocker();
  // Two holds less one leaves one, so the blocker stays up.
  first.Release();
  EXPECT_TRUE(Sees("tap_blocker"));
  {
    // The button under the blocker can be tapped while this hold lives. At the end of the scope
    // the blocker is back, because the second hold is still there; that one ends with the test
    // body, before TearDown looks.
    const Hold lift = UIManager::LiftOverlays();
    Tap("okButton");
  }
  EXPECT_EQ(answers->size(), 1u);
  EXPECT_TRUE(Sees("tap_blocker"));
}

TEST_F(Screens, TheCommonDialogAnswersByItsButtons) {
  const auto answers = Record(CommonDialogFactory::CreateConfirm("Sell <b>3</b> turnips for 120 coins?"));
  EXPECT_EQ(TextOf("titleText"), "Confirm");
  Advance(0.3);
  Shot("common_dialog_confirm");
  Tap("[NO]");
  // An assertion that stops the test, since front() on an empty list is undefined.
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_FALSE(answers->front().IsYes());

  std::string longText;
  for (int line = 0; line < 60; ++line) longText += "A long notice scrolls inside its frame.\n";
  const auto acknowledgements = Record(CommonDialogFactory::CreateWithTitleAndContent("Notice", longText));
  Advance(0.3);
  Shot("common_dialog_information");
  EXPECT_FALSE(Sees("closeButton"));
  Tap("[OK]");
  ASSERT_EQ(acknowledgements->size(), 1u);
  EXPECT_TRUE(acknowledgements->front().IsYes());
}

TEST_F(Screens, ReturnAnswersOnlyTheTopCommonDialog) {
  const auto beneath = Record(CommonDialogFactory::CreateConfirm("Beneath"));
  const auto top = Record(CommonDialogFactory::CreateConfirm("Top"));
  PressKey("return");
  EXPECT_EQ(top->size(), 1u);
  EXPECT_THAT(*beneath, IsEmpty());
  // The first press closed the top dialog, so this one reaches the dialog beneath, and the top
  // one's count stays at 1.
  PressKey("return");
  EXPECT_EQ(top->size(), 1u);
  EXPECT_EQ(beneath->size(), 1u);
}

TEST_F(Screens, QueuedNoticesShowOneAtATimeByPriorityAlsoAfterAForcedClose) {
  Queue("first pairing", NoticePriority::Pairing);
  Queue("warning", NoticePriority::Warning);
  Queue("second pairing", NoticePriority::Pairing);
  // Pushing alone shows nothing.
  EXPECT_FALSE(Sees("common_dialog"));

  EXPECT_EQ(CallNextNotice(), "warning");
  EXPECT_TRUE(StackableDialogManager::IsStacked("Notice_warning"));
  // Pushed last, while the warning is still up, yet it comes before both pairing notices. Those
  // two have equal priority and keep the order in which they were pushed.
  CommonStackableDialogFactory::PushRestart({.content = "restart"}).Subscribe();
  Tap("okButton");
  EXPECT_FALSE(StackableDialogManager::IsStacked("Notice_warning"));

  EXPECT_EQ(CallNextNotice(), "restart");
  // The restart notice is closed without an answer. That must end its turn and take it off the
  // stack, while the two pairing notices stay queued for the loop below.
  UIManager::DestroyAll();
  EXPECT_FALSE(CommonStackableDialogFactory::IsStackedRestart());

  for (const char* expected : {"first pairing", "second pairing"}) {
    EXPECT_EQ(CallNextNotice(), expected);
    Tap("okButton");
  }
  EXPECT_FALSE(StackableDialogManager::Validate());
}

TEST_F(Screens, ANoticeThatEndsWithoutAnAnswerEndsItsTurn) {
  const Observable<Unit> notices[] = {Observable<Unit>::Throw(std::runtime_error("Offline")),
                                      Observable<Unit>::Empty()};
  // Both rounds use the same key, and the second can do so because the first notice, which failed,
  // has left the stack. The second completes without a value and must leave it too.
  for (const Observable<Unit>& notice : notices) {
    StackableDialogManager::Push(notice, NoticePriority::Warning, "Notice").Subscribe([] {}, [](std::exception_ptr) {});
    StackableDialogManager::Call();
    EXPECT_FALSE(StackableDialogManager::IsCalling());
    EXPECT_FALSE(StackableDialogManager::IsStacked("Notice"));
  }
}

// A tap's hold keeps a notice back while its window is on the way, and ends once the window is in front, or with a
// flow that opens none; a notice queued meanwhile then takes its turn behind the window.
TEST_F(Screens, AHoldUntilShownEndsWhenAViewOpensOrWithItsFlow) {
  ShowWindow<ProbeWindow>({"garden"}).Subscribe();
  Queue("news", NoticePriority::Pairing);
  Hold tap = StackableDialogManager::HoldNoticesUntilShown();
  const Hold other = StackableDialogManager::HoldNoticesUntilShown();
  EXPECT_FALSE(StackableDialogManager::Validate());
  ShowDialog<ProbeDialog>({"shop"}).Subscribe();
  EXPECT_TRUE(StackableDialogManager::Validate()) << "both holds end once the dialog opens";
  // The dialog has already ended this hold, so releasing it changes nothing.
  tap.Release();
  EXPECT_TRUE(StackableDialogManager::Validate());

  Hold flow = StackableDialogManager::HoldNoticesUntilShown();
  EXPECT_FALSE(StackableDialogManager::Validate());
  flow.Release();
  EXPECT_TRUE(StackableDialogManager::Validate());
  // Unlike the holds above, this one is not ended by a view that opens; it lasts until it is
  // released or destroyed.
  const Hold plain = StackableDialogManager::HoldNotices();
  ShowDialog<ProbeDialog>({"box"}).Subscribe();
  EXPECT_FALSE(StackableDialogManager::Validate()) << "a hold of a whole sequence stays";
  UIManager::DestroyAll();
}

TEST_F(Screens, TheProgressBarNeverMovesBack) {
  UIManager::CreateLoadingProgressBar();
  UIManager::UpdateLoadingProgressBar(3, 4);
  // 3 of 4 gave 75%; 1 of 4 would be 25%, so the update is ignored. Advancing by 40 from there
  // stops at 100%.
  UIManager::UpdateLoadingProgressBar(1, 4);
  EXPECT_EQ(TextOf("progressText"), "75%");
  UIManager::AdvanceLoadingProgressBar(40);
  EXPECT_EQ(TextOf("progressText"), "100%");
  UIManager::DestroyLoadingProgressBar();
}

}  // namespace
}  // namespace velmora
