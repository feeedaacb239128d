// The debug menu's entries: what a tap runs, under which category, and the gathering of every action set's entries.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace velmora {

enum class DebugCategory : uint8_t {
  None = 0,
  Debug = 1,
  Reload = 2,
  Gacha = 4,
  Thumbnail = 5,
  Battle = 6,
  Invite = 7,
  Buddy = 8,
  AgeVerification = 9,
  FashionContest = 10,
  FuruFuru = 11,
  Gps = 12,
  GPRanking = 13,
  Fx = 14,
  Notification = 15,
  Dialog = 16,
  Develop = 17,
  Timeline = 18,
  Vibration = 19,
  Lusken = 20,
  CollectionEvent = 21,
  Oshamas = 22,
  RushEvent = 23,
};

namespace DebugCategoryExtends {
// Every category but None, by number.
std::span<const DebugCategory> All();
std::string GetDebugCategoryDescription(DebugCategory category);
int32_t GetDebugCategoryId(DebugCategory category);
}  // namespace DebugCategoryExtends

// One entry of the menu. Shared, so that an entry's action may capture the set that made it.
struct ActionDataSet {
  DebugCategory debugCategory = DebugCategory::None;
  std::optional<std::string> key;
  std::function<void()> action;
  // Puts the entry before those of equal sort order that have none; no key press is read.
  std::optional<Key> assignKeyCode;
  // Higher first within the category.
  int32_t sortOrder = 0;
};

std::string KeyName(Key key);

class ITestAction {
 public:
  virtual ~ITestAction() = default;
  virtual std::vector<std::shared_ptr<ActionDataSet>> GetActionDataSetList() = 0;
};

// The action sets in the order the menu gathers them; one that is not built has no factory and is skipped.
struct TestActionRegistration {
  std::string_view name;
  std::unique_ptr<ITestAction> (*create)() = nullptr;
};
std::span<const TestActionRegistration> TestActionRegistry();

// Gathers the entries of every registered action set, from new instances, each time it is asked.
class TestActionDataSet {
 public:
  std::vector<std::shared_ptr<ActionDataSet>> GetActionDataSetListFromSubClasses() const;

  // For tests: the gathering over other sets.
  explicit TestActionDataSet(std::span<const TestActionRegistration> registry = TestActionRegistry())
      : _registry(registry) {}

 private:
  std::span<const TestActionRegistration> _registry;
};

// The menu's order: key-coded entries first by key, the rest as gathered.
std::vector<std::shared_ptr<ActionDataSet>> MenuOrder(std::vector<std::shared_ptr<ActionDataSet>> entries);
// A category's entries of the menu's order, by sort order, highest first, ties kept in order.
std::vector<std::shared_ptr<ActionDataSet>> EntriesOf(const std::vector<std::shared_ptr<ActionDataSet>>& menuOrder,
                                                      DebugCategory category);

// Makes an entry of the three members that most entries set.
std::shared_ptr<ActionDataSet> MakeEntry(DebugCategory category, std::string key, std::function<void()> action,
                                         int32_t sortOrder = 0);

}  // namespace velmora
