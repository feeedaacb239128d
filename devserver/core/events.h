// How one feature hears of what another did, without either including the other:
//
//   void CountForQuests(const Progress& progress) { ... }
//   const Listeners kListeners{CountForQuests};
//
// Listeners run inside the call that announces, and may change state or refuse it. Any struct can be an event.
#pragma once

#include <functional>
#include <typeindex>

#include "devserver/core/call.h"
#include "master/enums/progress.h"

namespace velmora::devserver {

// Something that a quest may count.
struct Progress {
  Garden garden;  // Seen by the player who did it.
  QuestType type{};
  int32_t amount = 1;    // How many more; for a type that ends in "TO_X", the value reached.
  int64_t targetId = 0;  // The master row that it was done to.
  QualityType quality = QualityType::None;
  NatureSetMI natureSet;
};

// The player took a completed quest's reward.
struct QuestReceived {
  Player player;
  int64_t questId = 0;
};

// A handler has succeeded and its answer is about to be gathered: the time to bring derived values up to date.
struct CallEnding {
  Player player;
};

namespace events_detail {
void Listen(std::type_index type, std::function<void(const void*)> listener);
void Announce(std::type_index type, const void* event);
}  // namespace events_detail

template <class Event>
void Announce(const Event& event) {
  events_detail::Announce(typeid(Event), &event);
}

struct Listeners {
  template <class... Events>
  explicit Listeners(void (*... listeners)(const Events&)) {
    (Add(listeners), ...);
  }

 private:
  template <class Event>
  static void Add(void (*listener)(const Event&)) {
    events_detail::Listen(typeid(Event),
                          [listener](const void* event) { listener(*static_cast<const Event*>(event)); });
  }
};

}  // namespace velmora::devserver
