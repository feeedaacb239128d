// A list of a record that may be absent on the wire, where that differs from being empty.
#pragma once

#include <utility>
#include <vector>

namespace velmora {

// Unlike std::optional<std::vector<T>>, it can be read without a check: an absent list is simply empty.
template <class T>
class OptionalList : public std::vector<T> {
 public:
  OptionalList() = default;
  OptionalList(std::vector<T> elements) : std::vector<T>(std::move(elements)), _isGiven(true) {}
  OptionalList(std::initializer_list<T> elements) : std::vector<T>(elements), _isGiven(true) {}

  bool IsPresent() const { return _isGiven || !this->empty(); }
  void MarkPresent() { _isGiven = true; }
  void MarkAbsent() { *this = OptionalList(); }

 private:
  bool _isGiven = false;
};

}  // namespace velmora
