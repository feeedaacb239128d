#include "devserver/host/workers.h"

namespace velmora::devserver {

Workers::~Workers() {
  std::unique_lock lock(_mutex);
  _isClosing = true;
  _hasWork.notify_all();
  _hasEnded.wait(lock, [this] { return _threads.empty(); });
  Reap(lock);
}

void Workers::Run(std::function<void()> job) {
  std::unique_lock lock(_mutex);
  Reap(lock);
  _jobs.push_back(std::move(job));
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
    const bool hasJob = _hasWork.wait_for(lock, _idleLife, [this] { return !_jobs.empty() || _isClosing; });
    --_waiting;
    if (!hasJob || _jobs.empty()) break;
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
  }
  const auto self = _threads.find(std::this_thread::get_id());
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
