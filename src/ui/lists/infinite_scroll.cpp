/*
 * Shows a long list with a small pool of cells that are moved and refilled as the view scrolls.
 * Init reads the layout, stores the callbacks and passes the count to ChangeMaxDataCount, which
 * grows the pool, sizes the content and refills what is in view. From then on scroll events run
 * Recycle, while Update watches for a resized view and drives the entry animation. Positions are
 * worked out along and across the scroll direction, so the same code serves both orientations. The
 * first cell's measured size underlies the line spacing, so a cell must exist before lengths are
 * computed.
 */
#include "ui/lists/infinite_scroll.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/scheduler.h"
#include "platform/motion.h"
#include "ui/framework/ui_config.h"

namespace velmora {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kMaxAnimationRatio = 0.75f;
constexpr float kScreenOutPoint = 1280;
constexpr float kScrollUnlockPoint = 50;
constexpr float kAnimationSkipPoint = 0.1f;
constexpr float kStoppedDistance = 0.1f;

}  // namespace

void InfiniteScroll::Awake() {
  _view.OnScroll().Subscribe([this] { Recycle(); }).AddTo(*this);
  OnUpdate([this] { Update(); });
}

void InfiniteScroll::OnDestroy() {
  _createCell = nullptr;
  _updateCell = nullptr;
  _pool.clear();
}

void InfiniteScroll::Update() {
  const float scrolled = Scrolled();
  // Compares with the scroll position of the previous update and stores the new one in the same
  // step.
  _isStopped = std::abs(scrolled - std::exchange(_lastScrolled, scrolled)) < kStoppedDistance;
  // A resized view changes how many cells are needed and where they lie, so the list is laid out
  // again with the same count.
  if (_updateCell && _view.Size() != _viewSize) ChangeMaxDataCount(_maxDataCount);
  if (_animatableDistance > 0) AdvanceEntryAnimation();
}

void InfiniteScroll::Init(int maxDataCount, CreateCell createCell, UpdateCell updateCell, bool isStartPosReversal) {
  ReadLayout();
  _createCell = std::move(createCell);
  // A new shared pointer for each Init lets a Recycle already running notice that the list was
  // filled anew.
  _updateCell = std::make_shared<UpdateCell>(std::move(updateCell));
  ChangeMaxDataCount(maxDataCount);
  // Only a vertical list opens at its last line this way; for a horizontal one this call goes to
  // the start.
  if (isStartPosReversal) ChangeScrollPositionEdge(false);

  // A fill without the entry animation also ends one still under way.
  const bool isAnimated = _view.GetBool("enableAnimation");
  _animatableDistance = isAnimated ? kScreenOutPoint : 0;
  _view.SetInteractable(!isAnimated);
  ShiftCells();
}

void InfiniteScroll::Clear() {
  // The pool is emptied before the first widget is destroyed, so CellCount is already 0 by then.
  for (const Slot& slot : std::exchange(_pool, {})) slot.cell->widget().Destroy();
  _updateCell = nullptr;
  _maxDataCount = 0;
  _firstItemIndex = 0;
}

void InfiniteScroll::ReadLayout() {
  _layout = {.isHorizontal = _view.GetBool("horizontal"),
             .inlineItemCount = std::max(_view.GetInt("inlineItemCount"), 1),
             .linePadding = _view.GetFloat("linePadding"),
             .inlineItemPadding = _view.GetFloat("inlineItemPadding"),
             .firstItemMargin = _view.GetFloat("firstItemMargin"),
             .lastItemMargin = _view.GetFloat("lastItemMargin"),
             .sideMargin = _view.GetFloat("sideMargin"),
             .cellLength = _view.GetFloat("cellLength")};
}

float InfiniteScroll::ChangeMaxDataCount(int maxDataCount) {
  if (!_view || !_updateCell) return 0;
  _maxDataCount = maxDataCount;
  _viewSize = _view.Size();
  _view.Set("isEmpty", maxDataCount == 0);
  // Comes before the length is computed, since the first cell made sets _cellSize and with it
  // LineSpace.
  GrowPool();

  // Rounds up to whole lines: 10 entries at 3 to a line give (10 + 2) / 3 = 4.
  const int lineCount = (maxDataCount + _layout.inlineItemCount - 1) / _layout.inlineItemCount;
  // Every line takes its padding, the last one too.
  const float length = _layout.firstItemMargin + LineSpace() * lineCount + _layout.lastItemMargin;
  _view.SetContentSize(Compose(length, Across(_viewSize)));
  // A shorter list may leave the view scrolled past its new end.
  if (Scrolled() > Range()) _view.ScrollTo(Compose(Range(), 0));
  UpdateCurrentDisplayItems();
  return length;
}

void InfiniteScroll::AddCell() {
  const CellPtr cell = _createCell(_view.Content());
  // The first cell stands for all: its size is measured once, and cellLength, if above 0, replaces
  // the length along the scroll direction.
  if (_pool.empty()) {
    _cellSize = cell->widget().Size();
    if (_layout.cellLength > 0) _cellSize = Compose(_layout.cellLength, Across(_cellSize));
    MeasureSpaces();
  }
  // Stays hidden until Recycle gives it an entry.
  cell->widget().SetActive(false);
  _pool.push_back({cell});
}

void InfiniteScroll::MeasureSpaces() {
  // Told once for each cell and padding, as a list is filled again and again with the same ones.
  const Vec2 spaces{Along(_cellSize) + _layout.linePadding, Across(_cellSize) + _layout.inlineItemPadding};
  if (std::exchange(_measuredSpaces, spaces) == spaces) return;
  if (spaces.x <= 0) Log("スクロールのlineSpaceは0以下になっています。");
  if (spaces.y <= 0) Log("スクロールのinlineItemSpaceは0以下になっています。");
}

void InfiniteScroll::GrowPool() {
  if (_maxDataCount == 0) return;
  if (_pool.empty()) AddCell();
  // A vertical list with one entry to a line stretches its cells: a view 700 wide with a side
  // margin of 20 gives 660.
  if (!_layout.isHorizontal && _layout.inlineItemCount == 1) _cellSize.x = _viewSize.x - 2 * _layout.sideMargin;

  while (CellCount() < CellsInView()) AddCell();
  // Older cells are sized again too, as the view's width may have changed since they were made.
  for (const Slot& slot : _pool) slot.cell->widget().SetSize(_cellSize);
}

int InfiniteScroll::CellsInView() const {
  // The lines that the viewport shows where it is scrolled to, a line cut at either end of it counted too. A list
  // opened at its start shows one line fewer than one scrolled between two, which is made once it comes into view.
  const float space = LineSpace();
  const float start = Scrolled() - _layout.firstItemMargin;
  const int firstLine = static_cast<int>(std::max(start, 0.f) / space);
  const int endLine = static_cast<int>(std::ceil((start + Along(_viewSize)) / space));
  return std::min(std::max(endLine - firstLine, 1) * _layout.inlineItemCount, _maxDataCount);
}

void InfiniteScroll::UpdateCurrentDisplayItems() {
  // Recycle skips a slot that already holds the right index, so unbinding them all forces each to
  // be filled again.
  for (Slot& slot : _pool) slot.index = kUnbound;
  Recycle();
}

void InfiniteScroll::Recycle() {
  if (_pool.empty() || !_updateCell) return;
  // Growing changes the modulus, so entries may move to other slots: entry 3 goes from slot 0 of 3
  // to slot 3 of 4. The index check below then refills them.
  if (CellCount() < CellsInView()) GrowPool();
  const int firstLine = static_cast<int>((Scrolled() - _layout.firstItemMargin) / LineSpace());
  // Keeps the run of entries inside the list at both ends; the inner max covers a pool larger than
  // the list, which is left after the count shrinks.
  _firstItemIndex = std::clamp(firstLine * _layout.inlineItemCount, 0, std::max(_maxDataCount - CellCount(), 0));

  // Filling a cell may show the list anew.
  const std::shared_ptr<UpdateCell> updateCell = _updateCell;
  for (int step = 0; step < CellCount() && updateCell == _updateCell; ++step) {
    const int index = _firstItemIndex + step;
    // With 5 cells and first entry 7, entries 7 to 11 take slots 2, 3, 4, 0, 1. Moving on to 8
    // changes only slot 2, which gets entry 12.
    Slot& slot = _pool[index % CellCount()];
    if (std::exchange(slot.index, index) == index) continue;

    // Copied because the fill may clear or grow the pool, after which the slot reference is no
    // longer valid.
    const CellPtr cell = slot.cell;
    cell->widget().SetActive(index < _maxDataCount);
    if (index >= _maxDataCount) continue;
    Place(cell->widget(), index);
    (*updateCell)(index, *cell);
  }
}

void InfiniteScroll::Place(const Widget& cell, int index) const {
  const float inlineSpace = InlineItemSpace();
  // Centres a line by its full number of entries, without padding after the last: 3 cells of 200
  // with padding 20 take 640, so in a view of 700 they start at 30, 250 and 470.
  const float lineBreadth = inlineSpace * static_cast<float>(_layout.inlineItemCount - 1) + Across(_cellSize);
  const float across = (Across(_viewSize) - lineBreadth) / 2 + inlineSpace * (index % _layout.inlineItemCount);
  const Vec2 corner = Compose(LineStart(index), across);
  cell.SetTopLeft(corner.x, corner.y);
}

InfiniteScroll::CellPtr InfiniteScroll::CellAt(int index) const {
  if (index < 0 || index >= _maxDataCount || _pool.empty()) return nullptr;
  const Slot& slot = _pool[index % CellCount()];
  // The slot may hold another entry that shares its remainder, so the index must match.
  return slot.index == index ? slot.cell : nullptr;
}

void InfiniteScroll::AdvanceEntryAnimation() {
  const float speed = UIConfig::scrollAnimationTime;
  // Takes off a share of what is left: a speed of 0.2 would take 0.2 at 60 frames a second or
  // faster and 0.4 at 30, with 0.75 as the limit.
  _animatableDistance *= 1 - std::min(std::max(Time::Delta() * kFramesPerSecond * speed, speed), kMaxAnimationRatio);
  // Input comes back while the last, barely visible part of the motion still runs.
  if (_animatableDistance < kScrollUnlockPoint) _view.SetInteractable(true);
  // Shrinking by a share never reaches 0 by itself; the exact 0 stops Update from calling this
  // again.
  if (_animatableDistance < kAnimationSkipPoint) _animatableDistance = 0;
  if (_animatableDistance > 0) Platform::NoteMotion();
  ShiftCells();
}

void InfiniteScroll::ShiftCells() const {
  const bool isFromLast = _view.GetBool("animatesFromLastItem");
  for (const Slot& slot : _pool) {
    const int step = slot.index - _firstItemIndex;
    // Cells further along start further out, so they arrive one after another: with 5 cells the
    // factors run from 1 to 5, or from 6 down to 2 when the last leads. The shift is horizontal in
    // either orientation.
    slot.cell->widget().SetOffset({_animatableDistance * ((isFromLast ? CellCount() - step : step) + 1), 0});
  }
}

float InfiniteScroll::GetNormalizedPosition(bool isReverse) const {
  // Content that fits the view has no range and counts as being at the start.
  const float progress = Range() > 0 ? Scrolled() / Range() : 0;
  return isReverse ? 1 - progress : progress;
}

Observable<float> InfiniteScroll::OnChangedPositionObservable() const {
  return _view.OnScroll().Select([this] { return GetNormalizedPosition(); });
}

void InfiniteScroll::FocusSpecifiedPosition(float value, FocusOptions options) { Focus(value * Range(), options); }

void InfiniteScroll::ChangeScrollPositionEdge(bool isFirstContentsPosition, bool enableAnimation) {
  // The flag names the scroll bar's far value, which is the top of a vertical list and the right end, the last line,
  // of a horizontal one.
  const bool toEnd = _layout.isHorizontal == isFirstContentsPosition;
  Focus(0, {.isReverse = toEnd, .enableAnimation = enableAnimation, .delayTime = 0});
}

void InfiniteScroll::FocusIndex(int index, FocusOptions options) {
  // The first margin is taken off again, so entry 0 means distance 0 and every line stops that
  // margin short of the view's edge.
  Focus(LineStart(index) - _layout.firstItemMargin, options);
}

void InfiniteScroll::FocusIndexIfOutOfViewport(int index, FocusOptions options) {
  const float start = LineStart(index);
  // The direction is chosen here, whatever the caller set. An entry already shown whole causes no
  // scrolling.
  options.isReverse = false;
  if (start < Scrolled()) {
    FocusIndex(index, options);
  } else if (start + Along(_cellSize) > Scrolled() + Along(_viewSize)) {
    // Counted from the end, so that the entry's line with its padding and the last margin end at the far edge.
    options.isReverse = true;
    FocusIndex(_maxDataCount - 1 - index, options);
  }
}

void InfiniteScroll::Focus(float distance, const FocusOptions& options) {
  // The earlier animation and the view's own momentum end first, or they would go on moving it
  // away from the new target.
  DisposeFocusAnimation();
  _view.StopMovement();
  distance += options.offset;
  // The offset is added before the reversal, so a positive one moves a reversed target towards the
  // start: with a range of 900, distance 100 and offset 20 lead to 780.
  const float target = std::clamp(options.isReverse ? Range() - distance : distance, 0.f, Range());
  const auto scrollTo = [this](float along) { _view.ScrollTo(Compose(along, 0)); };
  if (!options.enableAnimation) return scrollTo(target);
  _focusAnimation = Tween::Value(_view, Scrolled(), target, options.animationTime, scrollTo)
                        .SetEase(Ease::InOutSine)
                        .SetDelay(options.delayTime);
}

Vec2 InfiniteScroll::Compose(float along, float across) const {
  return _layout.isHorizontal ? Vec2{along, across} : Vec2{across, along};
}

// At least 1, because line numbers are found by dividing by it.
float InfiniteScroll::LineSpace() const { return std::max(Along(_cellSize) + _layout.linePadding, 1.f); }

float InfiniteScroll::InlineItemSpace() const { return std::max(Across(_cellSize) + _layout.inlineItemPadding, 1.f); }

float InfiniteScroll::LineStart(int index) const {
  const int line = index / _layout.inlineItemCount;
  return _layout.firstItemMargin + LineSpace() * line;
}

}  // namespace velmora
