// One of the screen manager's stacks of open views.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/framework/view_base.h"

namespace velmora {

template <class View>
class ViewStack {
 public:
  struct Entry {
    std::shared_ptr<View> view;
    PropertyGroupType propertyGroupType{};
    DialogAnimationType animationType{};
  };

  const std::vector<Entry>& entries() const { return _entries; }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  std::shared_ptr<View> Top() const { return empty() ? nullptr : _entries.back().view; }

  // Sends the top view back and puts another over it.
  void Push(Entry entry, bool isBeneathVisible) {
    if (const auto beneath = Top()) {
      beneath->Back();
      beneath->widget().SetActive(isBeneathVisible);
      MarkCovered(*beneath, true);
    }
    _entries.push_back(std::move(entry));
  }

  struct Removal {
    Entry entry;
    // The view that has become the top one, if the top has changed.
    std::shared_ptr<View> uncovered;
  };

  // Takes the view off and tells it to close; nothing if it is not on this stack.
  std::optional<Removal> Remove(const View* view) {
    const auto position = std::ranges::find(_entries, view, [](const Entry& entry) { return entry.view.get(); });
    if (position == _entries.end()) return std::nullopt;
    Removal removal{*position};
    const bool wasTop = position + 1 == _entries.end();
    _entries.erase(position);
    const std::shared_ptr<View> beneath = wasTop ? Top() : nullptr;
    removal.entry.view->Close();
    if (beneath == Top()) removal.uncovered = beneath;
    if (removal.uncovered) {
      removal.uncovered->widget().SetActive(true);
      MarkCovered(*removal.uncovered, false);
    }
    return removal;
  }

  // Forgets every view without a word to it.
  void Clear() { std::exchange(_entries, {}); }

 private:
  // A frame that knows it is covered keeps its heading out of the way of the one above.
  static void MarkCovered(View& view, bool isCovered) {
    if (view.widget().Has("covered")) view.widget().Set("covered", isCovered);
  }

  std::vector<Entry> _entries;
};

}  // namespace velmora
