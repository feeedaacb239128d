/*
 * Keeps the waiting jobs in a shared queue and starts the front one when none runs. The Finally
 * callback holds the queue by shared pointer, so the running job can still end after the worker is
 * gone.
 */
#include "base/observable_sequential_worker.h"

#include <deque>

namespace velmora {

struct ObservableSequentialWorker::Queue : std::enable_shared_from_this<Queue> {
  std::deque<Job> jobs;
  bool isRunning = false;
  bool isStarting = false;

  // A loop, so that a long run of jobs that end at once does not deepen the stack.
  void SubscribeNext() {
    // A job that ends inside its own Subscribe call comes back here through OnJobEnded; returning
    // lets the outer loop start the next.
    if (isStarting) return;
    const std::shared_ptr<Queue> self = shared_from_this();
    isStarting = true;
    while (!isRunning && !jobs.empty()) {
      Job job = std::move(jobs.front());
      jobs.pop_front();
      // Set before Subscribe, because the job may end and clear it during that call.
      isRunning = true;
      Observable<Unit>::Defer(std::move(job)).Finally([self] { self->OnJobEnded(); }).Subscribe();
    }
    isStarting = false;
  }

  void OnJobEnded() {
    isRunning = false;
    SubscribeNext();
  }
};

ObservableSequentialWorker::ObservableSequentialWorker() : _queue(std::make_shared<Queue>()) {}

ObservableSequentialWorker::~ObservableSequentialWorker() { _queue->jobs.clear(); }

void ObservableSequentialWorker::Add(Job job) {
  _queue->jobs.push_back(std::move(job));
  _queue->SubscribeNext();
}

void ObservableSequentialWorker::AddFirst(Job job) {
  _queue->jobs.push_front(std::move(job));
  _queue->SubscribeNext();
}

bool ObservableSequentialWorker::IsRunning() const { return _queue->isRunning; }

}  // namespace velmora
