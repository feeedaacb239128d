// The developer tool of the queue of jobs that run one after another, and the empty set that a new one starts from.
#include "base/log.h"
#include "base/observable_sequential_worker.h"
#include "base/scheduler.h"
#include "shell/debug/actions/action_sets.h"

namespace velmora::DebugActionSets {
namespace {

Observable<Unit> TimedJob(int seconds) {
  Log("Start " + std::to_string(seconds) + "s task");
  co_await Delay(seconds);
  Log("End " + std::to_string(seconds) + "s task");
  co_return {};
}

// The worker lives as long as one of its jobs: each holds it.
void QueueThreeJobs() {
  Log("ObservableSequentialWorkerTest Start");
  auto worker = std::make_shared<ObservableSequentialWorker>();
  const auto job = [worker](int seconds) { return [worker, seconds] { return TimedJob(seconds); }; };
  worker->Add(job(3));
  worker->Add(job(2));
  worker->AddFirst(job(1));
}

EntryList WorkerEntries() {
  return {MakeEntry(DebugCategory::Develop, "ObservableSequentialWorkerテスト", &QueueThreeJobs)};
}

EntryList TemplateEntries() { return {}; }

}  // namespace

std::unique_ptr<ITestAction> ObservableSequentialWorkerTest() { return Stateless<&WorkerEntries>(); }
std::unique_ptr<ITestAction> Template() { return Stateless<&TemplateEntries>(); }

}  // namespace velmora::DebugActionSets
