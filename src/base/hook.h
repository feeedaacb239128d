// One call that a lower folder makes upward and src/shell/app fills in. Until it is filled it runs its default: the one
// given where it is declared, or else one that returns the value-initialised result (and so, for void, does nothing).
//
//   struct AvatarHookTable { Hook<bool()> canShowAvatar = [] { return true; }; };  // in the lower folder
//   AvatarHooks().canShowAvatar = &GardenManager::CanShowAvatar;                     // filled in src/shell/app
//
// A hook declared without a default is owed its filling; UnfilledHooks names those of a table that are still owed,
// so that a test can show that the app's wiring leaves none.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

namespace detail {
// The hooks owed their filling, by address.
void OweFilling(const void* hook, bool isOwed);
bool IsOwedFilling(const void* hook);
int CollectUnfilled(std::vector<std::string>& names, const char* format, ...);
}  // namespace detail

template <class Signature>
class Hook;

template <class Result, class... Arguments>
class Hook<Result(Arguments...)> : public std::function<Result(Arguments...)> {
  using Function = std::function<Result(Arguments...)>;

 public:
  Hook() : Function([](Arguments...) { return Result(); }) { detail::OweFilling(this, true); }
  template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, Hook> && std::is_constructible_v<Function, Callable &&>)
  Hook(Callable&& callable) : Function(std::forward<Callable>(callable)) {}
  Hook(const Hook& other) : Function(static_cast<const Function&>(other)) {
    detail::OweFilling(this, detail::IsOwedFilling(&other));
  }
  ~Hook() { detail::OweFilling(this, false); }

  Hook& operator=(const Hook& other) {
    Function::operator=(static_cast<const Function&>(other));
    detail::OweFilling(this, detail::IsOwedFilling(&other));
    return *this;
  }
  template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, Hook> && std::is_assignable_v<Function&, Callable &&>)
  Hook& operator=(Callable&& callable) {
    Function::operator=(std::forward<Callable>(callable));
    detail::OweFilling(this, false);
    return *this;
  }
};

// The names of the members of a table of hooks that are still owed their filling.
template <class Table>
std::vector<std::string> UnfilledHooks(const Table& table) {
  std::vector<std::string> names;
  // The compiler lists the members with their names and addresses.
  __builtin_dump_struct(&table, &detail::CollectUnfilled, names);
  return names;
}

}  // namespace velmora
