#include "base/scheduler.h"
#include "platform/automation.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pictures.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "tests/driver/ui_test.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sample : public WidgetScript {
 public:
  Observable<Unit> AnswerAfterClosing(std::shared_ptr<bool> answered) {
    widget().Destroy();
    co_await Delay(1);
    label.SetText("Nobody sees this");
    *answered = true;
    co_return {};
  }

  Observable<Unit> HoldDuring(Observable<Unit> wait, HoldCounter* counter) {
    const Hold hold = counter->Acquire();
    co_await wait;
    ADD_FAILURE() << "The flow went on";
    co_return {};
  }

  Label label{this, "label"};
  Button button{this, "button"};
  std::vector<Toggle> tabs = All<Toggle>(this, "tab");
  Slider slider{this, "slider"};
  InputField field{this, "field"};
  ScrollView scroll{this, "scroll"};
  Button row{this, "row"};
  Widget cover{this, "cover"};
};

class Widgets : public UiTest {
 protected:
  template <class T>
  std::shared_ptr<std::vector<T>> Record(const Observable<T>& stream) {
    auto values = std::make_shared<std::vector<T>>();
    stream.Subscribe([values](const T& value) { values->push_back(value); });
    return values;
  }

  Widget view = Widget::Instantiate("controls_sample", Canvas::Layer("samples", 0));
  std::shared_ptr<Sample> sample = view.Add<Sample>();
};

TEST_F(Widgets, ACoverTakesTapsUnlessItIsFullyTransparent) {
  const auto clicks = Record(sample->button.OnClick());
  const Vec2 centre = sample->button.CanvasPosition();
  const std::string point = "@" + std::to_string(centre.x) + "," + std::to_string(centre.y);
  Tap("button");
  sample->cover.SetActive(true);
  Tap(point);
  EXPECT_EQ(clicks->size(), 1);
  sample->cover.SetAlpha(0);
  Tap(point);
  EXPECT_EQ(clicks->size(), 2);
  Shot("platform/controls");
}

TEST_F(Widgets, ControlsGiveTheirValueAndThenItsChanges) {
  const auto first = Record(sample->tabs.at(0).OnValue());
  const auto slid = Record(sample->slider.OnValue());
  const auto edited = Record(sample->field.OnEndEdit());
  Tap("tab");
  sample->tabs.at(2).SetOn(true);
  Type("field", "こんにちは 🌷");
  Tap("slider");
  EXPECT_THAT(*first, ElementsAre(true, false));
  EXPECT_THAT(*slid, ElementsAre(0, 5));
  EXPECT_THAT(*edited, ElementsAre("こんにちは 🌷"));
}

TEST_F(Widgets, DraggingAListScrollsItAndClicksNothing) {
  const auto clicks = Record(sample->row.OnClick());
  Drag({"row", "slider"}, {.secondsPerLeg = 0.1, .holdAfter = 0});
  Advance(3);
  EXPECT_GT(sample->scroll.Scrolled().y, 450) << "a fling glides on";
  EXPECT_TRUE(clicks->empty());
  Wheel("scroll", 100);
  EXPECT_EQ(sample->scroll.Scrolled().y, 0);
}

TEST_F(Widgets, AFlowOutlivesItsView) {
  const auto answered = std::make_shared<bool>();
  std::exchange(sample, nullptr)->AnswerAfterClosing(answered).Subscribe();
  Advance(0.5);
  EXPECT_FALSE(view);
  EXPECT_EQ(Component::LiveCount(), 1);
  Advance(1);
  EXPECT_TRUE(*answered);
  EXPECT_EQ(Component::LiveCount(), 0);
}

TEST_F(Widgets, DestroyingAViewUnwindsWhatWaitsOnItsTweensAndButtons) {
  HoldCounter blocker;
  sample->HoldDuring(Tween::Fade(sample->label, 0, 10).Finished(), &blocker).Subscribe();
  sample->HoldDuring(sample->button.OnClick(), &blocker).Subscribe();
  sample.reset();
  Advance(1);
  EXPECT_EQ(blocker.Count(), 2);
  view.Destroy();
  Advance(0.1);
  EXPECT_EQ(blocker.Count(), 0);
  EXPECT_EQ(Component::LiveCount(), 0);
}

TEST_F(Widgets, AMissingPartFailsLoudly) {
  struct Needy : WidgetScript {
    Button ok{this, "okButton"};
  };
  EXPECT_THAT([&] { view.Add<Needy>(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("okButton")));
}

TEST_F(Widgets, WhatAPlayerWroteIsNeverMarkup) {
  const std::string written = "<color=#ff0000>me</color> & <b>you</b>";
  sample->label.SetRichText("<size=60>Hello</size> " + EscapeRichText(written));
  EXPECT_EQ(TextOf("label"), "Hello " + written);
  sample->label.SetText(written);
  EXPECT_EQ(TextOf("label"), written);
  EXPECT_EQ(sample->label.CountLines("one two three", sample->label.Measure("one two").x + 10), 2);
}

// A part waits for its first value to be made; given nothing again, it stays shown to be emptied, or hides, as its
// owner asks.
TEST_F(Widgets, ALazyPartIsMadeForAValueAndEmptiedAsItsOwnerAsks) {
  struct Marked : WidgetScript {
    LazyPart mark{this, "mark"};
  };
  for (const auto whenEmpty : {LazyPart::WhenEmpty::Shown, LazyPart::WhenEmpty::Hidden}) {
    const bool staysShown = whenEmpty == LazyPart::WhenEmpty::Shown;
    const auto marked = Widget::Instantiate("controls_sample", view).Add<Marked>();
    const LazyPart& mark = marked->mark;
    EXPECT_FALSE(mark.ShowFor(false, whenEmpty)) << staysShown;
    EXPECT_TRUE(mark.slot().Children().empty()) << "without a value, it is not made";
    EXPECT_FALSE(mark.IsActive());

    const Widget part = mark.ShowFor(true, whenEmpty);
    ASSERT_TRUE(part);
    EXPECT_TRUE(mark.IsActive());
    EXPECT_TRUE(mark.ShowFor(false, whenEmpty) == part) << "a made part is given back to be emptied";
    EXPECT_EQ(mark.IsActive(), staysShown);
    EXPECT_TRUE(mark.ShowFor(true, whenEmpty) == part);
    EXPECT_TRUE(mark.IsActive());
    EXPECT_EQ(mark.slot().Children().size(), 1u) << "made once";
  }
}

TEST_F(Widgets, AWidgetCanBeCapturedAlone) {
  const Bitmap picture = sample->button.Capture();
  ASSERT_EQ(picture.width(), 400);
  EXPECT_EQ(picture.Pixel(200, 60), Color::Parse("#79bd5a"));
  EXPECT_EQ(picture.Pixel(1, 1).a, 0);
}

// Frames paint only what changed, and nothing that an opaque picture hides: where a picture is see-through, or turned
// so that it no longer covers its bounds, a change beneath it still shows.
// Whether its first use comes while the worker is still at it or after, a template compiled ahead is the one it names,
// and one that cannot be compiled fails at its use as it would have without.
TEST_F(UiTest, ATemplateCompiledAheadIsMadeAsAtItsFirstUse) {
  Canvas::Precompile("no_such_sample");
  Canvas::Precompile("cover_sample");
  Canvas::Precompile("controls_sample");
  const Widget covers = Widget::Instantiate("cover_sample", Canvas::Layer("samples", 0));
  Advance(0.2);
  const Widget controls = Widget::Instantiate("controls_sample", Canvas::Layer("samples", 1));
  EXPECT_TRUE(covers.Find("badge"));
  EXPECT_TRUE(controls.Find("slider"));
  AllowError("Fail LoadAsset<T> Path : no_such_sample");
  EXPECT_THROW(Widget::Instantiate("no_such_sample", Canvas::Layer("samples", 2)), std::runtime_error);
}

// A template that the app does not hold is told of as a warning with its name in lower case, as every built-in
// resource that is missing is, and the view that asked for it is not made.
TEST_F(UiTest, AMissingTemplateIsWarnedOfByItsName) {
  AllowError("Fail LoadAsset");
  std::vector<std::string> warnings;
  {
    const LoggedLines logged([](LogLevel level, std::string_view line) {
      return level == LogLevel::Warning && line.starts_with("Fail LoadAsset");
    });
    EXPECT_THROW(Widget::Instantiate("No_Such_Sample", Canvas::Layer("samples", 0)), std::runtime_error);
    warnings = logged.lines();
  }
  EXPECT_THAT(warnings, ElementsAre("Fail LoadAsset<T> Path : no_such_sample"));
}

// A wait for templates compiled ahead ends once the last of them is done, whether it compiled or not, while the frames
// go on; for templates compiled already, it ends at once.
TEST_F(UiTest, AWaitForTemplatesCompiledAheadEndsWhenTheyAreDone) {
  const std::vector<std::string> names = {"cover_sample", "no_such_sample", "controls_sample"};
  for (const std::string& name : names) Canvas::Precompile(name);
  bool isPrepared = false;
  Canvas::WhenPrecompiled(names).Subscribe([&](Unit) { isPrepared = true; });
  for (int frame = 0; frame < 300 && !isPrepared; ++frame) Advance(1.0 / 60);
  EXPECT_TRUE(isPrepared);
  EXPECT_TRUE(Widget::Instantiate("controls_sample", Canvas::Layer("samples", 0)).Find("slider"));

  bool isAtOnce = false;
  Canvas::WhenPrecompiled({"cover_sample", "never_asked_for"}).Subscribe([&](Unit) { isAtOnce = true; });
  EXPECT_TRUE(isAtOnce);
}

TEST_F(UiTest, WhatAPictureDoesNotCoverIsPaintedAgain) {
  const Widget view = Widget::Instantiate("cover_sample", Canvas::Layer("samples", 0));
  const Widget ground = view.Find("ground");
  const Color blue = *Color::Parse("#4060d0");
  // Canvas points, from the top left as in the template, to window pixels, whose rows count from the bottom.
  const auto shownAt = [](const Bitmap& shown, float x, float down) {
    return shown.Pixel(static_cast<int>(x * shown.width() / kCanvasSize.x),
                       static_cast<int>((kCanvasSize.y - down) * shown.height() / kCanvasSize.y));
  };
  const auto isNear = [](Color x, Color y) {
    return std::abs(x.r - y.r) < 0.02f && std::abs(x.g - y.g) < 0.02f && std::abs(x.b - y.b) < 0.02f;
  };
  for (const float degrees : {0.0f, 30.0f}) {
    SCOPED_TRACE(degrees);
    ground.Set("color", *Color::Parse("#d04040"));
    view.Find("cover").SetRotation(degrees);
    Automation::Draw();
    ground.Set("color", blue);
    Automation::Draw();
    const Bitmap shown = Automation::Shown();
    // Beside the heart, within its bounds.
    EXPECT_TRUE(isNear(shownAt(shown, 904, 104), blue));
    // Within the cover's bounds, at a corner that it leaves bare once turned.
    EXPECT_EQ(isNear(shownAt(shown, 250, 610), blue), degrees != 0);
    EXPECT_FALSE(isNear(shownAt(shown, 540, 900), blue));
  }
}

// A picture that fills the window is too large to keep once it is gone, and is made again, or copied out of what is
// kept of it, when it shows again: it looks as it did, tinted or not, in whole and where it is painted again in part,
// as around a badge over it that moves.
TEST_F(UiTest, AFullWindowPictureShownAgainLooksAsItDid) {
  const auto show = [this](std::optional<Color> tint) {
    const Widget view = Widget::Instantiate("cover_sample", Canvas::Layer("samples", 0));
    const Widget cover = view.Find("cover");
    cover.Set("address", std::string("Backdrop/pair"));
    cover.Set("x", 0.0f);
    cover.Set("y", 0.0f);
    cover.Set("width", kCanvasSize.x);
    cover.Set("height", kCanvasSize.y);
    if (tint) cover.Set("tint", *tint);
    Automation::Draw();
    std::vector<Bitmap> shown{Automation::Shown()};
    view.Find("badge").SetTopLeft(523, 771);
    Automation::Draw();
    shown.push_back(Automation::Shown());
    view.Destroy();
    Advance(10);
    Pictures::TrimUnused();
    return shown;
  };
  for (const std::optional<Color> tint : {std::optional<Color>(), Color::Parse("#80c0ff")}) {
    SCOPED_TRACE(tint.has_value());
    const std::vector<Bitmap> first = show(tint);
    const std::vector<Bitmap> again = show(tint);
    for (size_t frame = 0; frame < first.size(); ++frame)
      EXPECT_TRUE(std::ranges::equal(first[frame].pixels(), again[frame].pixels())) << frame;
  }
}

// The pictures of a closed window are kept in fewer bytes than their pixels, and show again as they were, tinted or
// not.
TEST_F(UiTest, AClosedWindowsPicturesAreKeptSmallAndShowAgainAsTheyWere) {
  const auto show = [this](std::optional<Color> tint, int64_t& keptWhileShown) {
    const Widget view = Widget::Instantiate("cover_sample", Canvas::Layer("samples", 0));
    if (tint) view.Find("cover").Set("tint", *tint);
    Automation::Draw();
    const Bitmap shown = Automation::Shown();
    keptWhileShown = Pictures::CachedBytes();
    view.Destroy();
    Advance(10);
    Pictures::TrimUnused();
    return shown;
  };
  for (const std::optional<Color> tint : {std::optional<Color>(), Color::Parse("#80c0ff")}) {
    SCOPED_TRACE(tint.has_value());
    int64_t whileShown = 0;
    const Bitmap first = show(tint, whileShown);
    EXPECT_LE(Pictures::CachedBytes() * 2, whileShown);
    const Bitmap again = show(tint, whileShown);
    EXPECT_TRUE(std::ranges::equal(first.pixels(), again.pixels()));
  }
}

}  // namespace
}  // namespace velmora
