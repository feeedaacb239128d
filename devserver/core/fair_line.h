// A line in which callers take turns: the addresses one after another, and behind each address its players one after
// another, so that an address with a thousand callers waiting goes as often as one with a single caller.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace velmora::devserver {

// Who waits: where the call comes from, and the player behind that address, such as the session; empty for one that
// has none, which shares a turn with the others of the address that have none.
struct Caller {
  std::string address;
  std::string player;
};

// Not safe to use from several threads; its owner holds the lock.
template <class Item>
class FairLine {
 public:
  // `takesTurns` false leaves the address resting: its items wait until Resume.
  void Push(const Caller& caller, Item item, bool takesTurns = true) {
    Address& address = _addresses[caller.address];
    auto [player, isNew] = address.players.try_emplace(caller.player);
    if (isNew) address.playerTurns.push_back(caller.player);
    player->second.push_back(std::move(item));
    ++_size;
    if (!takesTurns) address.isResting = true;
    if (!address.isInTurns && !address.isResting) {
      address.isInTurns = true;
      _turns.push_back(caller.address);
    }
  }

  // True if an address that is not resting has an item.
  bool HasTurn() const { return !_turns.empty(); }
  size_t size() const { return _size; }

  // The first item of the player whose turn it is, of the address whose turn it is; then both go to the back of their
  // lines. `takesMore` tells whether the address may take another turn, or rests until Resume. Only with HasTurn.
  template <class TakesMore>
  std::pair<std::string, Item> Pop(const TakesMore& takesMore) {
    std::string name = std::move(_turns.front());
    _turns.pop_front();
    Address& address = _addresses.at(name);
    std::string player = std::move(address.playerTurns.front());
    address.playerTurns.pop_front();
    std::deque<Item>& items = address.players.at(player);
    Item item = std::move(items.front());
    items.pop_front();
    --_size;
    if (items.empty()) {
      address.players.erase(player);
    } else {
      address.playerTurns.push_back(std::move(player));
    }
    address.isInTurns = false;
    if (address.players.empty()) {
      _addresses.erase(name);
    } else if (takesMore(name)) {
      address.isInTurns = true;
      _turns.push_back(name);
    } else {
      address.isResting = true;
    }
    return {std::move(name), std::move(item)};
  }

  // The address takes turns again, if it has items.
  void Resume(const std::string& name) {
    const auto found = _addresses.find(name);
    if (found == _addresses.end()) return;
    Address& address = found->second;
    address.isResting = false;
    if (address.isInTurns) return;
    address.isInTurns = true;
    _turns.push_back(name);
  }

 private:
  struct Address {
    std::unordered_map<std::string, std::deque<Item>> players;
    std::deque<std::string> playerTurns;
    bool isInTurns = false;
    bool isResting = false;
  };
  std::unordered_map<std::string, Address> _addresses;
  std::deque<std::string> _turns;
  size_t _size = 0;
};

// A lock that its waiters take in turn by their callers, rather than whoever the system wakes first: a caller of
// another address waits for one holder of each address that waits, not for all the callers of a busy one. Safe to use
// from any thread.
class TakingTurns {
 public:
  void Lock(const Caller& caller) {
    std::unique_lock lock(_mutex);
    if (!_isTaken && !_waiting.HasTurn()) {
      _isTaken = true;
      return;
    }
    Waiter waiter;
    _waiting.Push(caller, &waiter);
    waiter.wake.wait(lock, [&] { return waiter.hasTurn; });
  }

  // Hands the lock to the waiter whose turn it is.
  void Unlock() {
    const std::scoped_lock lock(_mutex);
    if (!_waiting.HasTurn()) {
      _isTaken = false;
      return;
    }
    Waiter* const next = _waiting.Pop([](const std::string&) { return true; }).second;
    next->hasTurn = true;
    next->wake.notify_one();
  }

 private:
  struct Waiter {
    std::condition_variable wake;
    bool hasTurn = false;
  };
  std::mutex _mutex;
  bool _isTaken = false;
  FairLine<Waiter*> _waiting;
};

// Holds a TakingTurns for its scope.
class Turn {
 public:
  Turn(TakingTurns& turns, const Caller& caller) : _turns(turns) { _turns.Lock(caller); }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() { _turns.Unlock(); }

 private:
  TakingTurns& _turns;
};

}  // namespace velmora::devserver
