// One call that a lower folder makes upward and src/shell/app fills in. Until it is filled it runs its default: the one
// given where it is declared, or else one that returns the value-initialised result (and so, for void, does nothing).
//
//   struct AvatarHookTable { Hook<bool()> canShowAvatar = [] { return true; }; };  // in the lower folder
//   AvatarHooks().canShowAvatar = &GardenManager::CanShowAvatar;                     // filled in src/shell/app
#pragma once

#include <functional>

namespace velmora {

template <class Signature>
class Hook;

template <class Result, class... Arguments>
class Hook<Result(Arguments...)> : public std::function<Result(Arguments...)> {
  using Function = std::function<Result(Arguments...)>;

 public:
  using Function::Function;
  using Function::operator=;
  Hook() : Function([](Arguments...) { return Result(); }) {}
};

}  // namespace velmora
