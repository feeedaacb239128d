#include "base/not_built_yet.h"

#include <string>

#include "base/log.h"

namespace velmora {
namespace {

std::function<void()> notice;

}  // namespace

void NotBuiltYet(std::string_view what, TellPlayer tell) {
  Log("Not built yet: " + std::string(what));
  if (tell == TellPlayer::Yes && notice) notice();
}

void SetNotBuiltYetNotice(std::function<void()> showNotice) { notice = std::move(showNotice); }

}  // namespace velmora
