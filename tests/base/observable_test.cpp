#include "base/observable.h"

#include <gmock/gmock.h>

#include "base/hold.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Flows : public testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(blocker.Count(), 0);
    EXPECT_EQ(detail::Flow::Count(), 0);
    EXPECT_THAT(logged, IsEmpty());
  }

  Observable<int> Inner(Observable<int> source) {
    const Hold hold = blocker.Acquire();
    const int value = co_await std::move(source);
    events.push_back("inner");
    co_return value + 1;
  }

  Observable<int> Outer(Observable<int> source) {
    const Hold hold = blocker.Acquire();
    const int value = co_await Inner(std::move(source));
    events.push_back("outer holds " + std::to_string(blocker.Count()));
    co_return value * 10;
  }

  Subscription Record(const Observable<int>& source) {
    return source.Subscribe([this](int value) { events.push_back(std::to_string(value)); },
                            [this](std::exception_ptr error) { events.push_back(ErrorMessage(error)); },
                            [this] { events.push_back("done"); });
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  HoldCounter blocker;
  std::vector<std::string> events;
  std::vector<std::string> logged;

 private:
  const ScopedLogSink _sink{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(Flows, StartOnSubscriptionAndReleaseTheirHoldsBeforeAnswering) {
  const Subject<int> source;
  const Observable<int> flow = Outer(source.AsObservable());
  const Observable<int> neverStarted = Outer(source.AsObservable());
  EXPECT_EQ(blocker.Count(), 0);
  Record(flow);
  EXPECT_EQ(blocker.Count(), 2);
  source.OnNext(1);
  source.OnNext(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("inner", "outer holds 1", "20", "done"));
  Record(flow);
  EXPECT_THAT(events, ElementsAre(HasSubstr("only once")));
}

TEST_F(Flows, AreUnwoundWhenTheyCannotGoOn) {
  using Source = std::optional<Subject<int>>;
  const struct {
    std::function<void(Source&, Subscription)> end;
    std::vector<std::string> events;
  } cases[] = {
      {[](Source& source, Subscription) { source->OnCompleted(); }, {"done"}},
      {[](Source& source, Subscription) { source.reset(); }, {}},
      {[](Source& source, Subscription) { source->Detach(); }, {}},
      {[](Source&, Subscription flow) { flow.Dispose(); }, {}},
      {[](Source&, Subscription) { Scheduler::Shutdown(); }, {}},
      {[](Source& source, Subscription) { source->OnError(std::make_exception_ptr(std::runtime_error("x"))); }, {"x"}},
  };
  for (const auto& [end, expected] : cases) {
    Source source(std::in_place);
    const auto chain = source->AsObservable().Skip(0).TakeUntil(Observable<Unit>::Never());
    const Subscription flow = Record(Outer(Timeout(chain, 5)));
    end(source, flow);
    EXPECT_EQ(blocker.Count(), 0);
    EXPECT_FALSE(flow.IsActive());
    EXPECT_EQ(TakeEvents(), expected);
  }
}

TEST_F(Flows, AreUnwoundBySourcesThatEndAtOnce) {
  Record(Outer(Observable<int>::Empty()));
  Record(Outer(Observable<int>::Create([](Observer<int>) {})));
  EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Flows, MaybeGoesOnWithoutAValue) {
  const auto orMinusOne = [](Observable<int> source) -> Observable<int> {
    co_return (co_await source.Maybe()).value_or(-1);
  };
  const Subject<int> source;
  Record(orMinusOne(source.AsObservable()));
  source.Detach();
  Record(orMinusOne(Observable<int>::Return(4)));
  EXPECT_THAT(events, ElementsAre("-1", "done", "4", "done"));
}

TEST_F(Flows, KeepTheirScriptAliveAfterItsViewIsGone) {
  struct Script : std::enable_shared_from_this<Script> {
    std::vector<int> answer{7};
    Observable<int> AnswerLater(int extra) {
      co_await NextFrame();
      co_return answer[0] + extra;
    }
  };
  auto script = std::make_shared<Script>();
  const std::weak_ptr<Script> weak = script;
  Record(script->AnswerLater(1));
  script.reset();
  Scheduler::Advance(0.1);
  EXPECT_THAT(events, ElementsAre("8", "done"));
  EXPECT_TRUE(weak.expired());
}

TEST_F(Flows, MayDisposeThemselvesWhileRunning) {
  const auto run = [](Lifetime* lifetime, std::vector<std::string>* events, Hold) -> Observable<int> {
    co_await NextFrame();
    lifetime->End();
    events->push_back("still running");
    co_await Observable<Unit>::Return().Do([events] { events->push_back("awaited"); });
    co_return 1;
  };
  Lifetime lifetime;
  Record(run(&lifetime, &events, blocker.Acquire())).AddTo(lifetime);
  Scheduler::Advance(0.1);
  EXPECT_THAT(events, ElementsAre("still running"));
}

TEST_F(Flows, LoopOverReadyValuesWithoutGrowingTheStack) {
  const auto sum = []() -> Observable<int> {
    int total = 0;
    while (total < 50'000) total += co_await Observable<int>::Return(1);
    co_return total;
  };
  Record(sum());
  EXPECT_THAT(events, ElementsAre("50000", "done"));
}

TEST_F(Flows, ACallbackMayDisposeItsSubscriptionAndDestroyItsSource) {
  auto source = std::make_unique<Subject<int>>();
  Subscription subscription;
  subscription = source->AsObservable().Subscribe([&, text = std::string(40, 'a'), hold = blocker.Acquire()] {
    subscription.Dispose();
    source.reset();
    events.push_back(text);
  });
  source->OnNext(1);
  EXPECT_THAT(events, ElementsAre(std::string(40, 'a')));
}

// A value goes to those there when it was given: not to one that came meanwhile, nor to one that left.
TEST_F(Flows, SubscribersMaySubscribeLeaveAndEmitWhileAValueIsHandedOut) {
  const Subject<int> source;
  const auto note = [this](std::string_view who) {
    return [this, who](int value) { events.push_back(std::string(who) + std::to_string(value)); };
  };
  Subscription c;
  Subscription d;
  const Subscription a = source.AsObservable().Subscribe([&](int value) {
    note("a")(value);
    if (value != 1) return;
    d = source.AsObservable().Subscribe(note("d"));
    c.Dispose();
  });
  const Subscription b = source.AsObservable().Subscribe([&](int value) {
    note("b")(value);
    if (value == 1) source.OnNext(2);
  });
  c = source.AsObservable().Subscribe(note("c"));
  source.OnNext(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("a1", "b1", "a2", "b2", "d2"));
  source.OnNext(3);
  EXPECT_THAT(TakeEvents(), ElementsAre("a3", "b3", "d3"));
}

TEST_F(Flows, AnUnhandledErrorIsLoggedAndEndsOnlyItsOwnSubscription) {
  const Subject<int> source;
  source.AsObservable().Subscribe([] { throw std::runtime_error("callback"); });
  source.AsObservable().Subscribe([this] { return Outer(Observable<int>::Throw(std::runtime_error("flow"))); });
  Record(source.AsObservable());
  source.OnNext(1);
  source.OnNext(2);
  EXPECT_THAT(events, ElementsAre("1", "2"));
  EXPECT_THAT(std::exchange(logged, {}), ElementsAre(HasSubstr("callback"), HasSubstr("flow"), HasSubstr("flow")));
}

TEST_F(Flows, PropertiesAndCompletersReplay) {
  const Property<int> property(1);
  property.Changes().Subscribe([&](int value) { property.Set(std::min(value, 5)); });
  Record(property.AsObservable());
  property.Set(1);
  property.Set(9);
  EXPECT_THAT(TakeEvents(), ElementsAre("1", "5"));

  std::optional<Completer<int>> completer(std::in_place);
  const Observable<int> result = completer->AsObservable();
  completer->Complete(3);
  completer->Complete(4);
  completer.reset();
  Record(result);
  EXPECT_THAT(events, ElementsAre("3", "done"));
}

TEST_F(Flows, OperatorsCombineStreams) {
  const Subject<int> a;
  const Subject<int> b;
  const auto fail = [](int) -> int { throw std::runtime_error("x"); };
  const auto product = [](std::tuple<int, int> both) { return std::get<0>(both) * std::get<1>(both); };
  const struct {
    Observable<int> stream;
    std::vector<std::string> events;
  } cases[] = {
      {Merge(a.AsObservable(), b.AsObservable()).DistinctUntilChanged().Take(3), {"2", "3", "4", "done"}},
      {WhenAll(b.AsObservable(), a.AsObservable()).Select(product), {"6", "done"}},
      {WhenAll(std::vector<Observable<int>>{}).Select([] { return 0; }), {"0", "done"}},
      {WhenAll(a.AsObservable(), Observable<int>::Empty()).Select(product), {"done"}},
      {CombineLatest(a.AsObservable(), b.AsObservable(), std::plus<int>()), {"5", "7"}},
      {a.AsObservable().SelectMany([&] { return b.AsObservable(); }), {"3", "3"}},
      {a.AsObservable().SelectLatest([&] { return b.AsObservable(); }), {"3"}},
      {a.AsObservable().TakeUntil(b.AsObservable()).Finally([&] { events.push_back("end"); }),
       {"2", "2", "done", "end"}},
      {a.AsObservable().Select(fail).Catch([&] { return b.AsObservable(); }), {"3"}},
  };
  for (const auto& [stream, expected] : cases) {
    Lifetime lifetime;
    Record(stream).AddTo(lifetime);
    a.OnNext(2);
    a.OnNext(2);
    b.OnNext(3);
    a.OnNext(4);
    lifetime.End();
    EXPECT_EQ(TakeEvents(), expected);
    EXPECT_FALSE(a.HasObservers() || b.HasObservers());
  }
}

TEST_F(Flows, TimersFollowTheirOwnClock) {
  const Hold slow = Time::HoldScale(0.5f);
  Record(Delay(1).Select([] { return 1; }));
  Record(RealDelay(1).Select([] { return 2; }));
  Record(Timeout(Observable<int>::Never(), 1.5));
  for (int frame = 0; frame < 119; ++frame) Scheduler::Advance(1.0 / 60);
  EXPECT_THAT(TakeEvents(), ElementsAre("2", "done", HasSubstr("timed out")));
  Scheduler::Advance(1.0 / 60);
  EXPECT_THAT(events, ElementsAre("1", "done"));
}

TEST_F(Flows, BackgroundWorkAnswersOnTheMainThread) {
  Record(RunInBackground([] { return 5; }));
  Record(RunInBackground([]() -> int { throw std::runtime_error("x"); }));
  EXPECT_THAT(events, IsEmpty());
  while (Scheduler::HasBackgroundWork()) Scheduler::RunPosted();
  EXPECT_THAT(events, testing::UnorderedElementsAre("5", "done", "x"));
}

TEST(HoldCounter, AHoldFromBeforeAResetDoesNotReleaseALaterOne) {
  std::vector<bool> changes;
  HoldCounter counter([&](bool held) { changes.push_back(held); });
  Hold old = counter.Acquire();
  counter.Reset();
  Hold current = counter.Acquire();
  old.Release();
  current = counter.Acquire();
  EXPECT_THAT(changes, ElementsAre(true, false, true));
}

}  // namespace
}  // namespace velmora
