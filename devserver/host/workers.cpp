/*
 * Runs queued jobs on threads that come and go with the load. Run queues a job and may start a
 * thread, whose Serve loop takes jobs until it has idled too long or the pool closes with no turn
 * left. The mutex guards the shared state and is released while a job runs or a thread is joined.
 */
#include "devserver/host/workers.h"

namespace velmora::devserver {

Workers::~Workers() {
  std::unique_lock lock(_mutex);
  _isClosing = true;
  _hasWork.notify_all();
  _hasEnded.wait(lock, [this] { return _threads.empty(); });
  Reap(lock);
}

void Workers::Run(const Caller& caller, std::function<void()> job) {
  std::unique_lock lock(_mutex);
  Reap(lock);
  // Looked up after Reap, which lets go of the lock for a while, so the counts may have changed.
  const auto atWork = _atWork.find(caller.address);
  _jobs.Push(caller, std::move(job), atWork == _atWork.end() || atWork->second < _perAddress);
  if (_jobs.size() > _waiting && _threads.size() < _limit) {
    std::thread thread([this] { Serve(); });
    const std::thread::id id = thread.get_id();
    _threads.emplace(id, std::move(thread));
  }
  _hasWork.notify_one();
}

size_t Workers::Count() {
  std::unique_lock lock(_mutex);
  return _threads.size();
}

size_t Workers::WaitingJobs() {
  std::unique_lock lock(_mutex);
  return _jobs.size();
}

void Workers::Serve() {
  std::unique_lock lock(_mutex);
  for (;;) {
    ++_waiting;
    const bool hasJob = _hasWork.wait_for(lock, _idleLife, [this] { return _jobs.HasTurn() || _isClosing; });
    --_waiting;
    if (!hasJob || !_jobs.HasTurn()) break;
    // Tells whether the address may have another turn beside this job. With a bound of 2, the
    // first job gives 0 + 1 < 2 and the second 1 + 1 < 2, which fails and holds the address back
    // until Resume.
    auto [address, job] = _jobs.Pop([this](const std::string& name) {
      const auto atWork = _atWork.find(name);
      return (atWork == _atWork.end() ? 0 : atWork->second) + 1 < _perAddress;
    });
    ++_atWork[address];
    lock.unlock();
    job();
    // Frees what the job captured before the lock is taken again.
    job = nullptr;
    lock.lock();
    const auto atWork = _atWork.find(address);
    if (atWork->second-- == _perAddress) {
      _jobs.Resume(address);
      _hasWork.notify_one();
    }
    if (atWork->second == 0) _atWork.erase(atWork);
  }
  const auto self = _threads.find(std::this_thread::get_id());
  // A thread cannot join itself, so it leaves its handle for Reap.
  _ended.push_back(std::move(self->second));
  _threads.erase(self);
  _hasEnded.notify_all();
}

void Workers::Reap(std::unique_lock<std::mutex>& lock) {
  std::vector<std::thread> ended = std::move(_ended);
  _ended.clear();
  lock.unlock();
  for (std::thread& thread : ended) thread.join();
  lock.lock();
}

}  // namespace velmora::devserver
