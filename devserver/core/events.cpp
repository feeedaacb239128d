/*
 * Runs an event's listeners in the order they were added; one that throws stops the rest.
 */
#include "devserver/core/events.h"

namespace velmora::devserver::events_detail {
namespace {

auto& ListenersOf(std::type_index type) {
  static std::map<std::type_index, std::vector<std::function<void(const void*)>>> listeners;
  return listeners[type];
}

}  // namespace

void Listen(std::type_index type, std::function<void(const void*)> listener) {
  ListenersOf(type).push_back(std::move(listener));
}

// A listener must not add another for the same type, which could invalidate this loop.
void Announce(std::type_index type, const void* event) {
  for (const auto& listener : ListenersOf(type)) listener(event);
}

}  // namespace velmora::devserver::events_detail
