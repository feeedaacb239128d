// The threads that answer whole requests.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::devserver {

// Starts a thread whenever a job finds every thread busy, up to `limit`, and lets one go once it has waited `idleLife`
// without work, so that the threads shrink back after a rush; beyond the limit, jobs wait their turn. Safe to use from
// any thread.
class Workers {
 public:
  Workers(size_t limit, std::chrono::milliseconds idleLife) : _limit(limit), _idleLife(idleLife) {}
  // Ends once the jobs that were queued are done.
  ~Workers();

  void Run(std::function<void()> job);
  size_t Count();
  // The jobs that wait for a thread.
  size_t WaitingJobs();

 private:
  void Serve();
  // Joins the threads that have ended; they hold no lock.
  void Reap(std::unique_lock<std::mutex>& lock);

  const size_t _limit;
  const std::chrono::milliseconds _idleLife;
  std::mutex _mutex;
  std::condition_variable _hasWork;
  std::condition_variable _hasEnded;
  std::deque<std::function<void()>> _jobs;
  std::map<std::thread::id, std::thread> _threads;
  std::vector<std::thread> _ended;
  size_t _waiting = 0;
  bool _isClosing = false;
};

}  // namespace velmora::devserver
