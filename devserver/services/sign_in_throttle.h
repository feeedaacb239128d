// Failed sign-ins, counted where a guesser makes them, and the waits that they cause.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "base/date_time.h"

namespace velmora::devserver {

// Counts failed sign-ins at one mail from one place, at one mail from strangers anywhere, and by one caller at one
// address over all mails. Each key may fail a few times, then a wait begins that doubles with each further failure up
// to a minute; failures are forgotten an hour after the last, and a restart forgives them all.
//
// A guesser who comes from a new address each time is slowed by the mail's own count. That count is kept for strangers
// alone: a device that has signed in to the account before, the owner's own session among them, and a network it was
// signed in from are counted by what they fail themselves, so that nobody else's guesses keep the owner out. Not safe
// for use from several threads at once.
class SignInThrottle {
 public:
  // No mail is longer; a longer one is refused before anything is counted.
  static constexpr size_t kLongestMail = 254;
  // Of each count; past it the keys whose last failure is oldest are forgotten first.
  static constexpr size_t kKeysAtMost = 10'000;

  // How the account that the mail names knows the caller, whichever account that is.
  enum class Source : uint8_t {
    Stranger,
    KnownNetwork,  // Its address has been signed in from.
    KnownDevice,   // The owner, or a caller who has signed in before.
  };

  struct Attempt {
    std::string address;
    std::string mail;  // In any case; whether it names an account is not asked.
    int64_t callerId = 0;
    Source source = Source::Stranger;
  };

  // What is left of the wait before the attempt may be checked; zero or less when it may.
  TimeSpan WaitFor(const Attempt& attempt, DateTime now);
  void Fail(const Attempt& attempt, DateTime now);
  // Forgives the mail at the caller's place, and a stranger's success, the owner's on a new device, forgives the mail's
  // count of strangers. The caller keeps its failures, or one account of its own would let it guess at the others.
  void Succeed(const Attempt& attempt);

  // How many keys the counts hold together.
  size_t KeysHeld() const { return _byMailAtPlace.size() + _byMail.size() + _byCaller.size(); }

 private:
  // Those of one mail at one place are few, for its owner mistyping; those of the mail anywhere leave room for one
  // stranger's guesses besides; those of a caller cover the accounts of a household.
  static constexpr int kFreeMailAtPlaceFailures = 5;
  static constexpr int kFreeMailFailures = 10;
  static constexpr int kFreeCallerFailures = 20;

  struct Failures {
    int count = 0;
    DateTime last;

    TimeSpan WaitAfter(int freeFailures) const;
  };
  // A place is the caller's address, or a device that the account knows, wherever it is.
  using MailAtPlace = std::pair<std::string, std::string>;
  using CallerAtAddress = std::pair<std::string, int64_t>;
  template <class Key>
  using Counts = std::map<Key, Failures>;

  static MailAtPlace MailAtPlaceKey(const Attempt& attempt);
  static std::string MailKey(const Attempt& attempt);
  static CallerAtAddress CallerKey(const Attempt& attempt) { return {attempt.address, attempt.callerId}; }
  template <class Key>
  static void Add(Counts<Key>& counts, const Key& key, DateTime now);
  void Forget(DateTime now);

  Counts<MailAtPlace> _byMailAtPlace;
  Counts<std::string> _byMail;
  Counts<CallerAtAddress> _byCaller;
};

}  // namespace velmora::devserver
