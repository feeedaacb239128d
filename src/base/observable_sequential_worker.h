// Runs asynchronous jobs strictly one after another.
#pragma once

#include <functional>
#include <memory>

#include "base/observable.h"

namespace velmora {

// The next job starts however the one before ends, so only a job that never ends holds the queue. Destroying the
// worker drops the jobs that wait and lets the running one finish.
class ObservableSequentialWorker {
 public:
  using Job = std::function<Observable<Unit>()>;

  ObservableSequentialWorker();
  ObservableSequentialWorker(const ObservableSequentialWorker&) = delete;
  ObservableSequentialWorker& operator=(const ObservableSequentialWorker&) = delete;
  ~ObservableSequentialWorker();

  void Add(Job job);
  // Runs `job` ahead of all that wait.
  void AddFirst(Job job);
  bool IsRunning() const;

 private:
  struct Queue;
  std::shared_ptr<Queue> _queue;
};

}  // namespace velmora
