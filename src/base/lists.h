// Everyday work on lists, where the standard algorithms alone would be long-winded. A key is a member pointer or a
// function of an element. Random picks and shuffles are in base/random.h.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace velmora {

// The first match, or null.
template <class List, class Match>
auto* FindIf(List& list, Match match) {
  const auto found = std::ranges::find_if(list, match);
  return found == std::ranges::end(list) ? nullptr : &*found;
}

// The first element with that key, or null: `FindBy(data.userGardenList, &UserGardenInfo::id, gardenId)`.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& value) {
  return FindIf(list, [&](const auto& element) { return std::invoke(key, element) == value; });
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T, class Match>
std::vector<T> Filter(std::vector<T> list, Match match) {
  std::erase_if(list, [&](const T& element) { return !std::invoke(match, element); });
  return list;
}

template <class List, class Key>
auto Map(const List& list, Key key) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Key&, decltype(*list.begin())>>> keys;
  for (const auto& element : list) keys.push_back(std::invoke(key, element));
  return keys;
}

// Ties keep their order in both directions.
template <class T, class Key = std::identity>
std::vector<T> OrderBy(std::vector<T> list, Key key = {}, bool isAscending = true) {
  std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) {
    return std::invoke(key, isAscending ? a : b) < std::invoke(key, isAscending ? b : a);
  });
  return list;
}

// The first element of each key, in order. Quadratic in the number of distinct keys.
template <class T, class Key = std::identity>
std::vector<T> DistinctBy(const std::vector<T>& list, Key key = {}) {
  std::vector<T> distinct;
  for (const T& element : list) {
    if (!FindBy(distinct, key, std::invoke(key, element))) distinct.push_back(element);
  }
  return distinct;
}

// The first element with the largest key; null for an empty list.
template <class List, class Key>
auto* MaxElement(List& list, Key key) {
  return std::ranges::empty(list) ? nullptr : &*std::ranges::max_element(list, {}, key);
}

template <class List, class Key>
auto* MinElement(List& list, Key key) {
  return std::ranges::empty(list) ? nullptr : &*std::ranges::min_element(list, {}, key);
}

// The element after `current` in a ring, which must not be empty. The first one follows a value that is not in it.
template <class List, class T>
T NextInRing(const List& ring, const T& current) {
  auto found = std::ranges::find(ring, current);
  return found == std::ranges::end(ring) || ++found == std::ranges::end(ring) ? *std::ranges::begin(ring) : *found;
}

}  // namespace velmora
