// The recycling list: any number of entries, shown by just enough cells to cover the viewport. It lies on a
// `RecyclingList` block. Views use it through the typed field of recycling_list.h.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/ui/controls.h"

namespace velmora {

struct FocusOptions {
  // Added to the distance scrolled.
  float offset = 0;
  // Counts from the end of the list.
  bool isReverse = false;
  bool enableAnimation = false;
  float animationTime = 0.4f;
  float delayTime = 0.2f;
};

class InfiniteScroll : public WidgetScript {
 public:
  using CellPtr = std::shared_ptr<WidgetScript>;
  using CreateCell = std::function<CellPtr(const Widget& parent)>;
  // Is given only indices that exist.
  using UpdateCell = std::function<void(int index, WidgetScript& cell)>;

  // Cells made so far are kept, as is the scroll position; Clear first to change the kind of cell.
  void Init(int maxDataCount, CreateCell createCell, UpdateCell updateCell, bool isStartPosReversal = false);
  void Clear();
  // Refills the cells; gives the content's new length.
  float ChangeMaxDataCount(int maxDataCount);
  void UpdateCurrentDisplayItems();

  // From 0 at the start to 1 at the end.
  float GetNormalizedPosition(bool isReverse = false) const;
  void FocusSpecifiedPosition(float value, FocusOptions options = {});
  void ChangeScrollPositionEdge(bool isFirstContentsPosition, bool enableAnimation = false);
  // Brings the entry to the start of the viewport.
  void FocusIndex(int index, FocusOptions options = {});
  // Scrolls no further than it takes to show the entry whole.
  void FocusIndexIfOutOfViewport(int index, FocusOptions options = {});
  void DisposeFocusAnimation() { _focusAnimation.Kill(); }
  Observable<float> OnChangedPositionObservable() const;

  int FirstItemIndex() const { return _firstItemIndex; }
  bool IsStopped() const { return _isStopped; }
  int CellCount() const { return static_cast<int>(_pool.size()); }
  // Null while the entry has no cell.
  CellPtr CellAt(int index) const;

 private:
  static constexpr int kUnbound = -1;

  struct Slot {
    CellPtr cell;
    int index = kUnbound;
  };

  // The block's settings.
  struct Layout {
    bool isHorizontal = false;
    int inlineItemCount = 1;
    float linePadding = 0;
    float inlineItemPadding = 0;
    float firstItemMargin = 0;
    float lastItemMargin = 0;
    float sideMargin = 0;
    float cellLength = 0;
  };

  void Awake() override;
  void OnDestroy() override;
  void Update();

  void ReadLayout();
  void AddCell();
  // Tells of a cell that leaves no room between lines or between the entries of a line; 1 is taken for it.
  void MeasureSpaces();
  // Makes cells until there is one for each entry in view.
  void GrowPool();
  int CellsInView() const;
  void Recycle();
  void Place(const Widget& cell, int index) const;
  void AdvanceEntryAnimation();
  void ShiftCells() const;
  void Focus(float distance, const FocusOptions& options);

  float Along(Vec2 size) const { return _layout.isHorizontal ? size.x : size.y; }
  float Across(Vec2 size) const { return _layout.isHorizontal ? size.y : size.x; }
  Vec2 Compose(float along, float across) const;
  float LineSpace() const;
  float InlineItemSpace() const;
  float LineStart(int index) const;
  float Scrolled() const { return Along(_view.Scrolled()); }
  float Range() const { return Along(_view.ScrollRange()); }

  ScrollView _view{widget()};
  Layout _layout;
  CreateCell _createCell;
  std::shared_ptr<UpdateCell> _updateCell;
  // An entry always takes the slot of its index modulo the pool's size.
  std::vector<Slot> _pool;
  Vec2 _cellSize;
  // The spaces between lines and between the entries of a line, as last measured, before 1 is taken for one of 0.
  std::optional<Vec2> _measuredSpaces;
  Vec2 _viewSize;
  int _maxDataCount = 0;
  int _firstItemIndex = 0;
  float _animatableDistance = 0;
  float _lastScrolled = 0;
  bool _isStopped = true;
  Tween _focusAnimation;
};

}  // namespace velmora
