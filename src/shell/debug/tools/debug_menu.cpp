#include "shell/debug/tools/debug_menu.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {
namespace {

struct CategoryText {
  DebugCategory category;
  std::string_view text;
};

constexpr std::array kCategoryTexts = {
    CategoryText{DebugCategory::Debug, "デバッグ機能"},
    CategoryText{DebugCategory::Reload, "リロード"},
    CategoryText{DebugCategory::Gacha, "ガチャ関連"},
    CategoryText{DebugCategory::Thumbnail, "サムネ関連"},
    CategoryText{DebugCategory::Battle, "収穫バトル関連"},
    CategoryText{DebugCategory::Invite, "招待機能関連"},
    CategoryText{DebugCategory::Buddy, "バディ関連"},
    CategoryText{DebugCategory::AgeVerification, "年齢認証"},
    CategoryText{DebugCategory::FashionContest, "ファッションコンテスト関連"},
    CategoryText{DebugCategory::FuruFuru, "ふるふる機能関連"},
    CategoryText{DebugCategory::Gps, "GPS関連"},
    CategoryText{DebugCategory::GPRanking, "GPランキング"},
    CategoryText{DebugCategory::Fx, "演出再生テスト"},
    CategoryText{DebugCategory::Notification, "通知テスト"},
    CategoryText{DebugCategory::Dialog, "ダイアログ"},
    CategoryText{DebugCategory::Develop, "開発用テスト"},
    CategoryText{DebugCategory::Timeline, "タイムライン"},
    CategoryText{DebugCategory::Vibration, "バイブレーションテスト"},
    CategoryText{DebugCategory::Lusken, "クイルハーバー連携"},
    CategoryText{DebugCategory::CollectionEvent, "収集イベント"},
    CategoryText{DebugCategory::Oshamas, "アバター投票イベント"},
    CategoryText{DebugCategory::RushEvent, "ラッシュイベント関連"},
};

constexpr auto kCategories = [] {
  std::array<DebugCategory, kCategoryTexts.size()> categories{};
  for (size_t i = 0; i < kCategoryTexts.size(); ++i) categories[i] = kCategoryTexts[i].category;
  return categories;
}();

}  // namespace

std::span<const DebugCategory> DebugCategoryExtends::All() { return kCategories; }

std::string DebugCategoryExtends::GetDebugCategoryDescription(DebugCategory category) {
  for (const CategoryText& row : kCategoryTexts) {
    if (row.category == category) return std::string(row.text);
  }
  return "None";
}

int32_t DebugCategoryExtends::GetDebugCategoryId(DebugCategory category) { return static_cast<int32_t>(category); }

std::string KeyName(Key key) {
  switch (key) {
    case Key::Return: return "Return";
    case Key::Escape: return "Escape";
    case Key::C: return "C";
  }
  return {};
}

std::vector<std::shared_ptr<ActionDataSet>> TestActionDataSet::GetActionDataSetListFromSubClasses() const {
  std::vector<std::shared_ptr<ActionDataSet>> entries;
  for (const TestActionRegistration& registration : _registry) {
    if (!registration.create) continue;
    const std::unique_ptr<ITestAction> set = registration.create();
    for (std::shared_ptr<ActionDataSet>& entry : set->GetActionDataSetList()) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<std::shared_ptr<ActionDataSet>> MenuOrder(std::vector<std::shared_ptr<ActionDataSet>> entries) {
  std::ranges::stable_partition(entries, [](const auto& entry) { return entry->assignKeyCode.has_value(); });
  const auto keyed = std::ranges::find_if(entries, [](const auto& entry) { return !entry->assignKeyCode; });
  std::stable_sort(entries.begin(), keyed,
                   [](const auto& a, const auto& b) { return *a->assignKeyCode < *b->assignKeyCode; });
  return entries;
}

std::vector<std::shared_ptr<ActionDataSet>> EntriesOf(const std::vector<std::shared_ptr<ActionDataSet>>& menuOrder,
                                                      DebugCategory category) {
  std::vector<std::shared_ptr<ActionDataSet>> entries;
  for (const auto& entry : menuOrder) {
    if (entry->debugCategory == category) entries.push_back(entry);
  }
  std::ranges::stable_sort(entries, std::greater{}, [](const auto& entry) { return entry->sortOrder; });
  return entries;
}

std::shared_ptr<ActionDataSet> MakeEntry(DebugCategory category, std::string key, std::function<void()> action,
                                         int32_t sortOrder) {
  auto entry = std::make_shared<ActionDataSet>();
  entry->debugCategory = category;
  entry->key = std::move(key);
  entry->action = std::move(action);
  entry->sortOrder = sortOrder;
  return entry;
}

}  // namespace velmora
