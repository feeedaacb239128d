// The threads that answer whole requests.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "devserver/core/fair_line.h"

namespace velmora::devserver {

// Starts a thread whenever a job finds every thread busy, up to `limit`, and lets one go once it has waited `idleLife`
// without work, so that the threads shrink back after a rush; beyond the limit, jobs wait their turn. The callers take
// turns, address by address and player by player, and one address has at most `perAddress` jobs at work, so that the
// jobs of another always find a thread soon however many one address sends. Safe to use from any thread.
class Workers {
 public:
  Workers(size_t limit, size_t perAddress, std::chrono::milliseconds idleLife)
      : _limit(limit), _perAddress(std::max<size_t>(perAddress, 1)), _idleLife(idleLife) {}
  // Ends once the jobs that were queued are done.
  ~Workers();

  void Run(const Caller& caller, std::function<void()> job);
  size_t Count();
  // The jobs that wait for a thread.
  size_t WaitingJobs();

 private:
  void Serve();
  // Joins the threads that have ended; they hold no lock.
  void Reap(std::unique_lock<std::mutex>& lock);

  const size_t _limit;
  const size_t _perAddress;
  const std::chrono::milliseconds _idleLife;
  std::mutex _mutex;
  std::condition_variable _hasWork;
  std::condition_variable _hasEnded;
  FairLine<std::function<void()>> _jobs;
  // The jobs at work, by their address; one at its bound takes no turn until one of them is done.
  std::unordered_map<std::string, size_t> _atWork;
  std::map<std::thread::id, std::thread> _threads;
  std::vector<std::thread> _ended;
  size_t _waiting = 0;
  bool _isClosing = false;
};

}  // namespace velmora::devserver
