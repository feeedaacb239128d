#include "devserver/services/sign_in_throttle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/strings.h"

namespace velmora::devserver {
namespace {

constexpr TimeSpan kFirstWait = TimeSpan::FromSeconds(1);
constexpr TimeSpan kLongestWait = TimeSpan::FromMinutes(1);
constexpr TimeSpan kMemory = TimeSpan::FromHours(1);

}  // namespace

TimeSpan SignInThrottle::Failures::WaitAfter(int freeFailures) const {
  const int doublings = count - freeFailures;
  if (doublings < 0) return {};
  // Past this many the doubled wait is longer than the longest anyway, and the shift stays small.
  constexpr int kDoublingsPastTheLongest = 16;
  return std::min(kFirstWait * (1 << std::min(doublings, kDoublingsPastTheLongest)), kLongestWait);
}

TimeSpan SignInThrottle::WaitFor(const Attempt& attempt, DateTime now) {
  Forget(now);
  const auto left = [now](const auto& counts, const auto& key, int freeFailures) {
    const auto found = counts.find(key);
    return found == counts.end() ? TimeSpan() : found->second.WaitAfter(freeFailures) - (now - found->second.last);
  };
  TimeSpan wait = std::max(left(_byMailAtPlace, MailAtPlaceKey(attempt), kFreeMailAtPlaceFailures),
                           left(_byCaller, CallerKey(attempt), kFreeCallerFailures));
  if (attempt.source == Source::Stranger) wait = std::max(wait, left(_byMail, MailKey(attempt), kFreeMailFailures));
  return wait;
}

void SignInThrottle::Fail(const Attempt& attempt, DateTime now) {
  Add(_byMailAtPlace, MailAtPlaceKey(attempt), now);
  Add(_byCaller, CallerKey(attempt), now);
  if (attempt.source == Source::Stranger) Add(_byMail, MailKey(attempt), now);
}

void SignInThrottle::Succeed(const Attempt& attempt) {
  _byMailAtPlace.erase(MailAtPlaceKey(attempt));
  // The owner known to the account says nothing of the strangers, who may be at it still.
  if (attempt.source == Source::Stranger) _byMail.erase(MailKey(attempt));
}

SignInThrottle::MailAtPlace SignInThrottle::MailAtPlaceKey(const Attempt& attempt) {
  // No address holds a space.
  std::string place = attempt.source == Source::KnownDevice ? Format("device {0}", attempt.callerId) : attempt.address;
  return {std::move(place), MailKey(attempt)};
}

std::string SignInThrottle::MailKey(const Attempt& attempt) { return ToLower(attempt.mail); }

// A full count forgets half of its keys at once, so that a flood of new keys costs a sort now and then. Those
// forgotten are the ones that failed fewest times, and of those alike the ones that failed longest ago: a key that is
// being guessed at has failed more often than any of a flood of new keys, each failing once or twice, and stays with
// its wait, while whoever waits now has failed lately, and stays too.
template <class Key>
void SignInThrottle::Add(Counts<Key>& counts, const Key& key, DateTime now) {
  if (counts.size() >= kKeysAtMost && !counts.contains(key)) {
    using Weight = std::pair<int, DateTime>;
    const auto weightOf = [](const Failures& failures) { return Weight{failures.count, failures.last}; };
    std::vector<Weight> weights;
    weights.reserve(counts.size());
    for (const auto& [_, failures] : counts) weights.push_back(weightOf(failures));
    const auto middle = weights.begin() + std::ssize(weights) / 2;
    std::ranges::nth_element(weights, middle);
    const Weight median = *middle;
    std::erase_if(counts, [&](const auto& entry) { return weightOf(entry.second) < median; });
    // Many alike leave the median itself as the lightest; they go then too.
    if (counts.size() >= kKeysAtMost) {
      std::erase_if(counts, [&](const auto& entry) { return weightOf(entry.second) <= median; });
    }
  }
  Failures& failures = counts[key];
  ++failures.count;
  failures.last = now;
}

void SignInThrottle::Forget(DateTime now) {
  const auto isOld = [now](const auto& entry) { return now - entry.second.last > kMemory; };
  std::erase_if(_byMailAtPlace, isOld);
  std::erase_if(_byMail, isOld);
  std::erase_if(_byCaller, isOld);
}

}  // namespace velmora::devserver
