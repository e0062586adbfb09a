/*
 * Shows a long item list through a small pool of row objects that are rebound as the list scrolls.
 * m_normalizedIndex, from 0 to 1, is the scroll position, and RoundedIndex derives the first shown
 * item from it and the current sizes. Scrolling reaches ChangeNormalizedIndex, which recycles rows
 * at the ends; edits change the item list, correct the position and then call Reconcile or
 * DataBind. m_containers holds the rows in shown order and m_rowOfItem points into it, so the two
 * must change together. SetItems binds nothing before OnFirstFrame.
 */
#include "ui_controls/VirtualizingScrollRect.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/RectTransformChangeListener.h"

namespace Arbelt::UIControls {

using Reflection::Value;
using VornEngine::Vector2;
using VornEngine::UI::GridLayoutGroup;
using VornEngine::UI::RectTransform;

namespace {

// Lengths below this count as zero, because they are used as divisors.
constexpr float kTooSmall = 1e-5f;

// Ties to even, in double, on a float quotient.
int Nearest(float x) { return static_cast<int>(std::nearbyint(static_cast<double>(x))); }

RectTransform::Axis AxisOf(VirtualizingMode mode) {
  return mode == VirtualizingMode::Vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal;
}

}  // namespace

// Copies settings and references to the template and content. Items, pool and scroll position stay
// those of this object.
VirtualizingScrollRect& VirtualizingScrollRect::operator=(const VirtualizingScrollRect& other) {
  ScrollRect::operator=(other);
  m_containerTemplate = other.m_containerTemplate;
  m_virtualContent = other.m_virtualContent;
  m_scrollMode = other.m_scrollMode;
  m_mode = other.m_mode;
  m_useGrid = other.m_useGrid;
  m_gridSpacing = other.m_gridSpacing;
  return *this;
}

// ---- Derived quantities ----

int VirtualizingScrollRect::ContainersPerGroup() const {
  // At least 1, because other methods divide by this result.
  const GridLayoutGroup* grid = m_grid.Get();
  return m_useGrid && grid ? std::max(grid->ConstraintCount(), 1) : 1;
}

int VirtualizingScrollRect::RoundedItemsCount() const {
  const int g = ContainersPerGroup();
  // Rounds up to whole lines: 10 items at 4 per line give (10 + 3) / 4 * 4 = 12. Indexes below
  // this count can therefore lie past the last item, and Bind gives such rows an empty value.
  return (ItemsCount() + g - 1) / g * g;
}

float VirtualizingScrollRect::ContainerSize() const {
  if (m_mode != VirtualizingMode::Horizontal && m_mode != VirtualizingMode::Vertical) {
    throw VornEngine::InvalidOperationException("Unable to eval container size in non-virtualizing mode");
  }
  const RectTransform* row = m_containerTemplate.Get();
  if (!row) return 0.0f;
  const float length = Vertical() ? row->Rect().height : row->Rect().width;
  float spacing = 0.0f;
  if (m_useGrid) {
    spacing = Vertical() ? m_gridSpacing.y : m_gridSpacing.x;
  } else if (const auto* layout = m_layout.Get()) {
    spacing = layout->Spacing();
  }
  // The distance from one line to the next, row plus gap: 30 and 2 give 32. A negative gap larger
  // than the row would turn it negative, so it stops at 0.
  return std::max(length + spacing, 0.0f);
}

float VirtualizingScrollRect::Size() const {
  // Without a viewport the rect's own transform serves as the visible area.
  const RectTransform* view = Viewport() ? Viewport() : dynamic_cast<RectTransform*>(Transform());
  if (!view) return 0.0f;
  return std::max(Vertical() ? view->Rect().height : view->Rect().width, 0.0f);
}

// Every use of Size / ContainerSize goes through here: a zero-height row template gives 0, never an infinite or
// NaN quotient that an integer conversion would make undefined.
float VirtualizingScrollRect::SizeRatio() const {
  const float containerSize = ContainerSize();
  return containerSize < kTooSmall ? 0.0f : Size() / containerSize;
}

int VirtualizingScrollRect::PossibleItemsCount() const {
  if (ContainerSize() < kTooSmall) return 0;
  // Continuous scrolling can show part of a line at either end, and Nearest may have dropped a
  // fraction. A view of 334 with lines of 32 gives 10.44, rounded to 10, and a pool of 12 lines.
  const int extra = m_scrollMode == UIControls::ScrollMode::Continuous ? 2 : 0;
  return ContainersPerGroup() * (Nearest(SizeRatio()) + extra);
}

// This is also the pool size: a short list gets no more rows than it has items.
int VirtualizingScrollRect::VisibleItemsCount() const { return std::min(ItemsCount(), PossibleItemsCount()); }

int VirtualizingScrollRect::ScrollRange() const { return std::max(RoundedItemsCount() - VisibleItemsCount(), 0); }

int VirtualizingScrollRect::RoundedIndex() const {
  const int count = RoundedItemsCount();
  if (count == 0) return 0;
  const int g = ContainersPerGroup();
  int r = 0;
  if (m_scrollMode == UIControls::ScrollMode::Discrete) {
    // The added half step is scaled by range / count, so it stays below half an index while
    // anything is shown and a set index survives the rounding. For 100 items with 10 visible,
    // position 0.5 gives 0.505 * 90 = 45.45, hence 45.
    r = static_cast<int>(std::nearbyint((m_normalizedIndex + 0.5 / count) * ScrollRange()));
  } else {
    // The visible amount stays fractional here, unlike in PossibleItemsCount, so that the list can
    // stop with its first row partly scrolled out. With 100 items and 10.4 lines in view, position
    // 1 gives 89.6, and the floor makes row 89 the first.
    const float shown = std::min(SizeRatio() * static_cast<float>(g), static_cast<float>(ItemsCount()));
    const double x = m_normalizedIndex * std::max(static_cast<float>(count) - shown, 0.0f);
    // A position set from an index lands on that index, not a rounding error below it.
    r = static_cast<int>(std::floor(x + std::max(x, 1.0) * 1e-9));
  }
  // Goes back to the start of the line: index 7 at 4 per line becomes 4.
  return r / g * g;
}

int VirtualizingScrollRect::LocalGroupIndex() const {
  if (RoundedItemsCount() == 0) return 0;
  // The offset inside the line that RoundedIndex cuts away: a range of 20 at position 0.35 gives
  // index 7, and at 4 per line the offset is 3.
  return static_cast<int>(std::nearbyint(m_normalizedIndex * ScrollRange())) % ContainersPerGroup();
}

double VirtualizingScrollRect::EvalNormalizedIndex(int index) const {
  // The inverse of RoundedIndex: index 45 of 100 items with 10 in view gives 45 / 90 = 0.5. When
  // everything fits, the divisor would be below 1 and the position is 0. The result can exceed 1
  // for indexes on the last page, so callers clamp it.
  const int d = RoundedItemsCount() - std::min(ItemsCount(), ContainersPerGroup() * Nearest(SizeRatio()));
  return d < 1 ? 0.0 : static_cast<double>(index) / d;
}

// ---- Scrolling ----

void VirtualizingScrollRect::SetRoundedIndex(int index) {
  // Indexes outside the rounded list are ignored, which includes every index of an empty list.
  if (index < 0 || index >= RoundedItemsCount()) return;
  const double value = EvalNormalizedIndex(index);
  if (value != m_normalizedIndex) ChangeNormalizedIndex(value);
  // Runs even when the position did not change, to bring the content back in line with it.
  MoveScrollView();
}

void VirtualizingScrollRect::SetNormalizedIndex(float value) {
  if (static_cast<double>(value) != m_normalizedIndex) ChangeNormalizedIndex(value);
}

// Moves the position without touching the rows, so a caller must follow it with Reconcile or
// DataBind. Edits need this because the same index stands for another normalized position once the
// item count has changed.
void VirtualizingScrollRect::UpdateScrollbar(int index) {
  m_normalizedIndex = std::clamp(EvalNormalizedIndex(index), 0.0, 1.0);
  MoveScrollView();
}

// The position read back from the moved content is a float rounding of the index just set: it must not set it again.
void VirtualizingScrollRect::MoveScrollView() {
  // While the flag is set, both position overrides skip ChangeNormalizedIndex. Restoring the
  // earlier value instead of false keeps an outer call protected when calls nest.
  const bool wasMoving = std::exchange(m_movingScrollView, true);
  const float n = static_cast<float>(m_normalizedIndex);
  if (Vertical()) {
    // Vertical positions count from the bottom, with 1 at the top, while index 0 is the top row,
    // so the value is inverted.
    ScrollRect::SetNormalizedPosition(1.0f - n, 1);
  } else {
    ScrollRect::SetNormalizedPosition(n, 0);
  }
  m_movingScrollView = wasMoving;
}

// The recycling step: rows that left one end move to the other, reusing their list nodes, and only they are
// rebound; a jump larger than the pool rebinds everything.
void VirtualizingScrollRect::ChangeNormalizedIndex(double value) {
  const int old = RoundedIndex();
  const double oldValue = m_normalizedIndex;
  m_normalizedIndex = std::clamp(value, 0.0, 1.0);
  const int now = RoundedIndex();
  if (now < 0 || now >= RoundedItemsCount()) {
    // The new position led outside the list, as any position does in an empty one, so the earlier
    // value is put back.
    m_normalizedIndex = oldValue;
    return;
  }
  // The same first item is still shown, so the new position stays but no row needs rebinding.
  if (now == old) return;
  const int delta = now - old;
  const int shown = VisibleItemsCount();
  if (std::abs(delta) > shown) {
    DataBind(now);
    return;
  }
  // With 12 rows showing 10 to 21, a move to 12 sends the first row to the end for item 22, then
  // the next for item 23. A move back from 10 to 8 takes rows from the end and binds 9, then 8, at
  // the front.
  for (int i = 0; i < std::abs(delta) && !m_containers.empty(); ++i) {
    if (delta < 0) {
      if (m_containers.size() > 1) {
        // Read before the splice, while front() is still the row whose place is to be taken.
        const int firstSibling = m_containers.front().rect->GetSiblingIndex();
        // Splicing moves the node without invalidating iterators, so the entries of m_rowOfItem
        // stay usable.
        m_containers.splice(m_containers.begin(), m_containers, std::prev(m_containers.end()));
        m_containers.front().rect->SetSiblingIndex(firstSibling);
      }
      Bind(m_containers.begin(), old - i - 1);
    } else {
      if (m_containers.size() > 1) {
        const int lastSibling = m_containers.back().rect->GetSiblingIndex();
        m_containers.splice(m_containers.end(), m_containers, m_containers.begin());
        m_containers.back().rect->SetSiblingIndex(lastSibling);
      }
      // The index may lie past the last item when the final line is incomplete; the row is then
      // bound to an empty value.
      Bind(std::prev(m_containers.end()), old + i + shown);
    }
  }
}

void VirtualizingScrollRect::SetContentAnchoredPosition(Vector2 position) {
  ScrollRect::SetContentAnchoredPosition(position);
  UpdateVirtualContentPosition();
  // Moves started by MoveScrollView end here, as m_normalizedIndex already holds their exact
  // value.
  if (m_movingScrollView) return;
  const double value = Vertical() ? 1.0 - VerticalNormalizedPosition() : HorizontalNormalizedPosition();
  if (value != m_normalizedIndex) ChangeNormalizedIndex(value);
}

void VirtualizingScrollRect::SetNormalizedPosition(float value, int axis) {
  ScrollRect::SetNormalizedPosition(value, axis);
  // A change on the cross axis says nothing about which items are shown, so it leaves the index
  // alone.
  if (axis == (Vertical() ? 1 : 0) && !m_movingScrollView) {
    const double normalized = Vertical() ? 1.0 - value : value;
    if (normalized != m_normalizedIndex) ChangeNormalizedIndex(normalized);
  }
  // Comes after the index change, because the offset is worked out from the new position and first
  // row.
  UpdateVirtualContentPosition();
}

// ---- Lifecycle ----

void VirtualizingScrollRect::OnCreate() {
  RectTransform* virtualContent = m_virtualContent.Get();
  if (!virtualContent) {
    VornEngine::Debug::LogWarning("m_virtualContent == null");
    // Without the virtual content no listener and no layout group are set up.
    return;
  }
  auto* listener = virtualContent->GetComponent<RectTransformChangeListener>();
  if (!listener) listener = virtualContent->SceneObject()->AddComponent<RectTransformChangeListener>();
  m_virtualContentListener = listener;
  listener->RectTransformChanged.Subscribe(
      VornEngine::Event<>::Handler::Bind(this, &VirtualizingScrollRect::OnVirtualContentTransformChanged));
  UpdateVirtualContentPosition();
  SetUpLayout();
}

// Only the layout group this mode needs stays on the virtual content; any other goes at once.
void VirtualizingScrollRect::SetUpLayout() {
  VornEngine::SceneObject& content = *m_virtualContent->SceneObject();
  const auto keep = [&](const VornEngine::UI::LayoutGroup* group) {
    if (m_useGrid) return dynamic_cast<const GridLayoutGroup*>(group) != nullptr;
    if (Vertical()) return dynamic_cast<const VornEngine::UI::VerticalLayoutGroup*>(group) != nullptr;
    return dynamic_cast<const VornEngine::UI::HorizontalLayoutGroup*>(group) != nullptr;
  };
  for (VornEngine::UI::LayoutGroup* group : content.GetComponents<VornEngine::UI::LayoutGroup>()) {
    // Removed before the needed group is fetched or added below, so that two groups do not lay out
    // the same rows.
    if (!keep(group)) DestroyImmediate(group);
  }
  if (m_useGrid) {
    auto* grid = content.GetComponent<GridLayoutGroup>();
    if (!grid) grid = content.AddComponent<GridLayoutGroup>();
    // A grid imposes its cell size on its children, so it takes the template's size, the same one
    // ContainerSize reads.
    if (const RectTransform* row = m_containerTemplate.Get()) grid->SetCellSize(row->Rect().Size());
    grid->SetChildAlignment(VornEngine::UI::TextAnchor::UpperLeft);
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    grid->SetSpacing(m_gridSpacing);
    // Lines run across the scrolling direction: a vertical list fills each line from left to
    // right. The constraint count set in SetContainersPerGroup is then the number of rows per
    // line.
    grid->SetStartAxis(Vertical() ? GridLayoutGroup::Axis::Horizontal : GridLayoutGroup::Axis::Vertical);
    grid->SetConstraint(Vertical() ? GridLayoutGroup::Constraint::FixedColumnCount
                                   : GridLayoutGroup::Constraint::FixedRowCount);
    m_grid = grid;
    return;
  }
  VornEngine::UI::HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (Vertical()) {
    layout = content.GetComponent<VornEngine::UI::VerticalLayoutGroup>();
    if (!layout) layout = content.AddComponent<VornEngine::UI::VerticalLayoutGroup>();
    // The layout stretches rows across the list but leaves their length in the scrolling direction
    // alone, since ContainerSize takes that length from the template.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
  } else {
    layout = content.GetComponent<VornEngine::UI::HorizontalLayoutGroup>();
    if (!layout) layout = content.AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(false);
    layout->SetChildForceExpandWidth(false);
  }
  m_layout = layout;
}

void VirtualizingScrollRect::OnFirstFrame() {
  // From now on SetItems and a changed line length rebind the rows, and continuous vertical
  // scrolling applies its part-line offset.
  m_initialized = true;
  DataBind(RoundedIndex());
  UpdateContentSize();
  // Makes one scroll step match one line, as a discrete list shows whole steps.
  if (m_scrollMode == UIControls::ScrollMode::Discrete) SetScrollSensitivity(ContainerSize());
}

void VirtualizingScrollRect::OnDestroy() {
  if (RectTransformChangeListener* listener = m_virtualContentListener.Get()) {
    listener->RectTransformChanged.Unsubscribe(
        VornEngine::Event<>::Handler::Bind(this, &VirtualizingScrollRect::OnVirtualContentTransformChanged));
  }
}

void VirtualizingScrollRect::OnRectTransformDimensionsChange() {
  ScrollRect::OnRectTransformDimensionsChange();
  if (!IsActiveAndEnabled()) return;
  // A newer resize replaces the waiting step, so several size changes in one frame lead to one
  // update.
  StopRoutine(m_resizeStep);
  m_resizeStep = StartRoutine(AfterOwnResize());
}

// Waits for the end of the frame, when layout has settled the new size.
VornEngine::Routine VirtualizingScrollRect::AfterOwnResize() {
  co_yield VornEngine::WaitForEndOfFrame{};
  // A discrete list rebinds just when its pool no longer matches the view; a continuous one does
  // so after each resize, since its first row depends on the exact fraction in view.
  if (m_scrollMode == UIControls::ScrollMode::Continuous || VisibleItemsCount() != ContainerCount()) {
    DataBind(RoundedIndex());
  }
  OnVirtualContentTransformChanged();
}

void VirtualizingScrollRect::OnVirtualContentTransformChanged() {
  RectTransform* virtualContent = m_virtualContent.Get();
  RectTransform* content = Content();
  if (!virtualContent) return;
  // Covers a pool that could not be filled earlier, for instance because the view had no size yet.
  if (m_containers.empty()) {
    DataBind(RoundedIndex());
    UpdateContentSize();
  }
  // The content takes its cross size from the virtual content. Its length in the scrolling
  // direction is set separately by UpdateContentSize.
  if (content) {
    if (Vertical()) {
      content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, virtualContent->Rect().width);
    } else {
      content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, virtualContent->Rect().height);
    }
  }
  const GridLayoutGroup* grid = m_grid.Get();
  if (!m_useGrid || !grid) return;
  const auto* parent = dynamic_cast<const RectTransform*>(virtualContent->Parent());
  if (!parent) return;
  const Vector2 cell = grid->CellSize() + m_gridSpacing;
  // The step between neighbours on one line. With cells of 100, a gap of 10 and a parent 450 wide,
  // 450 / 110 = 4.09 gives 4 per line.
  const float along = Vertical() ? cell.x : cell.y;
  if (along < kTooSmall) VornEngine::Debug::LogError("cellSize is too small");
  // The lower bound keeps the division finite after the error above has been logged.
  const float q = (Vertical() ? parent->Rect().width : parent->Rect().height) / std::max(along, kTooSmall);
  const bool permanent = VerticalScrollbarVisibility() == ScrollbarVisibility::Permanent;
  // A horizontal list with a permanent vertical scrollbar rounds down, so 3.6 gives 3 per line;
  // the other cases round to the nearest and give 4.
  const int count = Vertical() || !permanent ? Nearest(q) : static_cast<int>(std::floor(q));
  SetContainersPerGroup(count);
}

void VirtualizingScrollRect::SetContainersPerGroup(int count) {
  GridLayoutGroup* grid = m_grid.Get();
  if (!m_useGrid || !grid) return;
  // A parent narrower than half a cell still shows one per line.
  count = std::max(count, 1);
  // Must be compared before the new count is written on the next line.
  const bool changed = grid->ConstraintCount() != count;
  grid->SetConstraintCount(count);
  if (m_scrollMode == UIControls::ScrollMode::Discrete) SetScrollSensitivity(ContainerSize());
  // The number of lines depends on the line length, so the content's length changes with it.
  UpdateContentSize();
  // The pool holds whole lines: another line length needs another pool.
  if (changed && m_initialized) DataBind(RoundedIndex());
}

// ---- Items ----

void VirtualizingScrollRect::SetItems(std::shared_ptr<ItemList> items) {
  // Compares the pointers, so setting the same list again after changing it elsewhere does
  // nothing. The list is shared, not copied: inserts, removals and moves here edit the caller's
  // list.
  if (items == m_items) return;
  m_items = std::move(items);
  // Until the first frame the list is just stored; OnFirstFrame then binds it.
  if (!m_initialized) return;
  DataBind(RoundedIndex());
  UpdateContentSize();
}

void VirtualizingScrollRect::UpdateContentSize() {
  RectTransform* content = Content();
  if (!content) return;
  const int lines = RoundedItemsCount() / ContainersPerGroup();
  // Sized as if all lines existed, which gives the scroll rect its full range: 10 items at 4 per
  // line make 3 lines, or 96 at 32 each.
  content->SetSizeWithCurrentAnchors(AxisOf(m_mode), static_cast<float>(lines) * ContainerSize());
}

void VirtualizingScrollRect::UpdateVirtualContentPosition() {
  RectTransform* virtualContent = m_virtualContent.Get();
  const RectTransform* content = Content();
  if (!virtualContent || !content) return;
  if (!Vertical()) {
    virtualContent->SetAnchoredPosition({0.0f, content->AnchoredPosition().y});
  } else if (m_scrollMode == UIControls::ScrollMode::Continuous && m_initialized) {
    // The fraction of a line scrolled past the first shown line.
    const float g = static_cast<float>(ContainersPerGroup());
    const float count = static_cast<float>(RoundedItemsCount());
    const double scrolled = m_normalizedIndex * std::max(count - std::min(SizeRatio() * g, count), 0.0f);
    // Continuing with 100 items and 10.4 lines in view, position 0.5 means 44.8 rows scrolled. The
    // first row is 44, so the top edge moves up by 0.8 * 32 = 25.6 and that row is partly out of
    // view.
    const float y = static_cast<float>((scrolled - RoundedIndex()) / g * ContainerSize());
    virtualContent->SetOffsetMax({virtualContent->OffsetMax().x, y});
  } else {
    virtualContent->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
  }
}

// ---- Pool ----

void VirtualizingScrollRect::ResizePool(int count) {
  RectTransform* virtualContent = m_virtualContent.Get();
  const RectTransform* rowTemplate = m_containerTemplate.Get();
  while (static_cast<int>(m_containers.size()) < count && virtualContent && rowTemplate) {
    RectTransform* row = Instantiate(rowTemplate, virtualContent);
    // A new row starts without an item and enters m_rowOfItem when it is first bound.
    m_containers.push_back(Row{row, Value()});
  }
  while (static_cast<int>(m_containers.size()) > count) {
    Row& last = m_containers.back();
    // The map holds iterators into the list, so the entry has to go before the node does.
    m_rowOfItem.erase(last.item);
    if (RectTransform* row = last.rect.Get()) {
      // Hides the row at once instead of waiting for Destroy to take it away.
      row->SceneObject()->SetActive(false);
      Destroy(row->SceneObject());
    }
    m_containers.pop_back();
  }
}

void VirtualizingScrollRect::Bind(RowList::iterator row, int index) {
  // An index outside the list still binds the row, to an empty value, so that subscribers can
  // blank it.
  BindRow(row, m_items && index >= 0 && index < ItemsCount() ? (*m_items)[static_cast<std::size_t>(index)] : Value());
}

void VirtualizingScrollRect::BindRow(RowList::iterator row, const Value& item) {
  // During recycling another row may already have taken over this item. The entry is erased just
  // when it still points to this row, so the newer one survives.
  if (auto found = m_rowOfItem.find(row->item); found != m_rowOfItem.end() && found->second == row) {
    m_rowOfItem.erase(found);
  }
  row->item = item;
  if (!item.IsEmpty()) m_rowOfItem[item] = row;
  // Raised after the map is updated, so a handler can already find the row through GetContainer.
  if (RectTransform* rect = row->rect.Get()) ItemDataBinding.Raise(rect, item);
}

void VirtualizingScrollRect::DataBind(int firstItemIndex) {
  ResizePool(VisibleItemsCount());
  // The pool has its new size even when there is no subscriber or no list, but its rows stay
  // unbound.
  if (!ItemDataBinding.HasSubscribers() || !m_items) return;
  int index = firstItemIndex;
  for (auto row = m_containers.begin(); row != m_containers.end(); ++row, ++index) {
    Bind(row, index);
    // Rows past the end of the list are bound to an empty value but not activated here.
    if (index < ItemsCount() && row->rect && !row->rect->SceneObject()->ActiveSelf()) {
      row->rect->SceneObject()->SetActive(true);
    }
  }
}

VirtualizingScrollRect::RowList::iterator VirtualizingScrollRect::At(int position) {
  if (position < 0 || position >= static_cast<int>(m_containers.size())) return m_containers.end();
  return std::next(m_containers.begin(), position);
}

int VirtualizingScrollRect::IndexOf(const Value& item) const {
  if (!m_items) return -1;
  // A linear search that returns the first of equal items.
  const auto found = std::find(m_items->begin(), m_items->end(), item);
  return found == m_items->end() ? -1 : static_cast<int>(found - m_items->begin());
}

// Brings the rows in line with an edited list while rebinding as few as possible. If the rows show
// A, B, C and X goes in before B, the wanted range is A, X, B: the rows of A and B are kept, and
// the row of C is rebound to X and moved between them. Rows that are kept raise no
// ItemDataBinding.
void VirtualizingScrollRect::Reconcile() {
  ResizePool(VisibleItemsCount());
  const int first = RoundedIndex();
  const int count = static_cast<int>(m_containers.size());
  std::vector<Value> wanted(static_cast<std::size_t>(count));
  std::unordered_map<Value, int> positionOf;
  for (int k = 0; k < count; ++k) {
    const int index = first + k;
    if (index < ItemsCount()) {
      wanted[static_cast<std::size_t>(k)] = (*m_items)[static_cast<std::size_t>(index)];
      // For an item that occurs twice in the range the later position wins; the earlier one is
      // filled from the free rows.
      positionOf[wanted[static_cast<std::size_t>(k)]] = k;
    }
  }
  // Rows already showing an item of the range keep it; the rest are free for the items no row shows.
  std::vector<RowList::iterator> placed(static_cast<std::size_t>(count), m_containers.end());
  std::vector<RowList::iterator> free;
  for (auto it = m_containers.begin(); it != m_containers.end(); ++it) {
    const auto found = it->item.IsEmpty() ? positionOf.end() : positionOf.find(it->item);
    // A second row with the same item finds its place taken and becomes free.
    if (found != positionOf.end() && placed[static_cast<std::size_t>(found->second)] == m_containers.end()) {
      placed[static_cast<std::size_t>(found->second)] = it;
    } else {
      free.push_back(it);
    }
  }
  std::size_t nextFree = 0;
  std::vector<RowList::iterator> rebind;
  for (int k = 0; k < count; ++k) {
    if (placed[static_cast<std::size_t>(k)] != m_containers.end()) continue;
    // Free rows cannot run out: there are as many rows as positions, and each kept row fills
    // exactly one position.
    placed[static_cast<std::size_t>(k)] = free[nextFree++];
    rebind.push_back(placed[static_cast<std::size_t>(k)]);
  }
  int firstSibling = count > 0 ? m_containers.front().rect->GetSiblingIndex() : 0;
  // The lowest index among the rows is the base, so the rows fill one run of siblings from there.
  for (const Row& row : m_containers) firstSibling = std::min(firstSibling, row.rect->GetSiblingIndex());
  for (int k = 0; k < count; ++k) {
    const RowList::iterator row = placed[static_cast<std::size_t>(k)];
    // Moving each placed row to the end in turn leaves the list in shown order, and the stored
    // iterators stay valid.
    m_containers.splice(m_containers.end(), m_containers, row);
    // Rows already in the right place are left alone, sparing needless hierarchy changes.
    if (row->rect->GetSiblingIndex() != firstSibling + k) row->rect->SetSiblingIndex(firstSibling + k);
  }
  for (const RowList::iterator& row : rebind) {
    // The list is in its final order by now, so the distance from the start gives the item to
    // bind.
    const int k = static_cast<int>(std::distance(m_containers.begin(), row));
    Bind(row, first + k);
    if (!row->item.IsEmpty() && !row->rect->SceneObject()->ActiveSelf()) row->rect->SceneObject()->SetActive(true);
  }
}

void VirtualizingScrollRect::InsertItem(int index, const Value& item, bool /*raiseItemDataBindingEvent*/) {
  if (!m_items) m_items = std::make_shared<ItemList>();
  // Taken before the insertion, because the same normalized position means another index once the
  // count grows.
  const int first = RoundedIndex();
  index = std::clamp(index, 0, ItemsCount());
  m_items->insert(m_items->begin() + index, item);
  UpdateContentSize();
  UpdateScrollbar(first);
  // Inserting at 3 while 10 comes first shifts that item to 11. Inserting exactly at the first
  // index does not scroll, so the new item appears on top.
  if (index < first) UpdateScrollbar(first + 1);  // the same items stay in view
  Reconcile();
  ItemsChanged.Raise(this);
}

void VirtualizingScrollRect::InsertItems(int index, const ItemList& items) {
  // Nothing to insert means no rebinding and no ItemsChanged.
  if (items.empty()) return;
  if (!m_items) m_items = std::make_shared<ItemList>();
  const int first = RoundedIndex();
  index = std::clamp(index, 0, ItemsCount());
  m_items->insert(m_items->begin() + index, items.begin(), items.end());
  UpdateContentSize();
  UpdateScrollbar(first);
  // Five items put in at 0 while 10 comes first make 15 the new first index.
  if (index < first) UpdateScrollbar(first + static_cast<int>(items.size()));  // the same items stay in view
  Reconcile();
  ItemsChanged.Raise(this);
}

void VirtualizingScrollRect::RemoveItems(std::vector<int> indices, bool /*raiseItemDataBindingEvent*/) {
  int a = RoundedIndex();
  // The pass below walks list and indices side by side, so the indices must be ascending and
  // unique.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  // One pass, so that removing many items costs one move of the list.
  std::erase_if(indices, [this](int index) { return index < 0 || index >= ItemsCount(); });
  // Counts the removed items above the first shown one: removing 2, 4 and 30 while 10 comes first
  // leaves 8.
  const auto before = std::lower_bound(indices.begin(), indices.end(), a);
  a -= static_cast<int>(before - indices.begin());
  std::size_t kept = 0;
  auto next = indices.begin();
  for (std::size_t i = 0; i < m_items->size(); ++i) {
    if (next != indices.end() && static_cast<std::size_t>(*next) == i) {
      ++next;
      continue;
    }
    // Kept items close up towards the front; the test avoids moving an item onto itself.
    if (kept != i) (*m_items)[kept] = std::move((*m_items)[i]);
    ++kept;
  }
  m_items->resize(kept);
  const int count = RoundedItemsCount();
  if (m_scrollMode == UIControls::ScrollMode::Continuous) {
    const int v = std::min(ItemsCount(), ContainersPerGroup() * static_cast<int>(std::ceil(SizeRatio())));
    if (a + v >= count) a = std::max(2 * count - 2 * v - a, 0);
  } else if (a + VisibleItemsCount() >= count) {
    // A discrete list stays on its last full page: with 20 items left, 10 visible and 12 first,
    // the first becomes 10.
    a = std::max(count - VisibleItemsCount(), 0);
  }
  UpdateContentSize();
  UpdateScrollbar(a);
  DataBind(RoundedIndex());
  OnVirtualContentTransformChanged();
  ItemsChanged.Raise(this);
}

void VirtualizingScrollRect::SetNextSibling(const Value& sibling, const Value& nextSibling) {
  // An item cannot follow itself. As with an item that is not found below, nothing changes and no
  // event is raised.
  if (sibling == nextSibling) return;
  const int s = IndexOf(sibling);
  const int m = IndexOf(nextSibling);
  if (s < 0 || m < 0) return;
  const int first = RoundedIndex();
  // Taking the item out first shifts what follows it. In A B C D E, placing D after B inserts at 2
  // and gives A B D C E; placing B after D inserts at 3, since D has moved up to 2, and gives A C
  // D B E.
  const int target = s < m ? s + 1 : s;
  m_items->erase(m_items->begin() + m);
  m_items->insert(m_items->begin() + target, nextSibling);
  // An item taken from above the shown range moves the shown items up by one: discrete lists follow them.
  if (m < first && m_scrollMode == UIControls::ScrollMode::Discrete) UpdateScrollbar(first - 1);
  Reconcile();
  ItemsChanged.Raise(this);
}

void VirtualizingScrollRect::SetPrevSibling(const Value& sibling, const Value& prevSibling) {
  const int s = IndexOf(sibling);
  // Going before an item is going after the one ahead of it. The first item has none ahead, so it
  // takes the separate path below. If the moved item is already the one ahead, SetNextSibling
  // finds both equal and does nothing.
  if (s > 0) {
    SetNextSibling((*m_items)[static_cast<std::size_t>(s - 1)], prevSibling);
    return;
  }
  const int m = IndexOf(prevSibling);
  if (s < 0 || m < 0 || sibling == prevSibling) return;
  m_items->erase(m_items->begin() + m);
  m_items->insert(m_items->begin(), prevSibling);
  Reconcile();
  ItemsChanged.Raise(this);
}

void VirtualizingScrollRect::MoveNextTo(const Value& anchor, const ItemList& items, bool after) {
  // A discrete list follows each item taken from above its shown range, one at a time.
  if (m_scrollMode == UIControls::ScrollMode::Discrete) {
    // Each item lands directly after the anchor, so the walk runs backwards to keep the given
    // order: for X, Y first Y and then X are placed. Placing before the anchor keeps the order
    // with a forward walk.
    if (after) {
      for (auto it = items.rbegin(); it != items.rend(); ++it) SetNextSibling(anchor, *it);
    } else {
      for (const Value& item : items) SetPrevSibling(anchor, item);
    }
    return;
  }
  // With the anchor known to be in the list, the loop below is sure to set anchorAt, which the
  // insertion relies on.
  if (!m_items || std::find(m_items->begin(), m_items->end(), anchor) == m_items->end()) return;
  // An item named twice ends where its first (placed after) or last (placed before) naming puts it.
  std::unordered_set<Value> named;
  ItemList block;
  auto name = [&](const Value& item) {
    // The anchor is skipped if it is named itself, as it is the fixed point of the move.
    if (item != anchor && named.insert(item).second) block.push_back(item);
  };
  if (after) {
    std::for_each(items.begin(), items.end(), name);
  } else {
    // Walking backwards lets the last naming win, and the reversal restores the order: X, Y, X
    // gives Y, X here, but X, Y when placed after.
    std::for_each(items.rbegin(), items.rend(), name);
    std::reverse(block.begin(), block.end());
  }
  // One pass takes out the first place of each named item, as a search would find it. Item by item, each move
  // would search the list twice and shift it twice.
  ItemList rest;
  rest.reserve(m_items->size());
  std::unordered_set<Value> taken;
  std::ptrdiff_t anchorAt = -1;
  for (Value& item : *m_items) {
    // Further copies of a named item stay where they are, because taken lets just the first one
    // out.
    if (named.contains(item) && taken.insert(item).second) continue;
    // Measured in the list without the taken items, so it needs no correction at the insertion.
    if (anchorAt < 0 && item == anchor) anchorAt = static_cast<std::ptrdiff_t>(rest.size());
    rest.push_back(std::move(item));
  }
  // Names that the list does not hold are dropped, so the move cannot add items.
  std::erase_if(block, [&](const Value& item) { return !taken.contains(item); });
  rest.insert(rest.begin() + anchorAt + (after ? 1 : 0), block.begin(), block.end());
  *m_items = std::move(rest);
  // Comes after the assignment, because the loop has moved the items out of the old list even when
  // nothing was named.
  if (block.empty()) return;
  Reconcile();
  ItemsChanged.Raise(this);
}

// ---- Rows ----

RectTransform* VirtualizingScrollRect::GetContainer(const Value& item) const {
  if (item.IsEmpty()) return nullptr;
  const auto found = m_rowOfItem.find(item);
  return found == m_rowOfItem.end() ? nullptr : found->second->rect.Get();
}

bool VirtualizingScrollRect::IsInViewport(const Value& item) const {
  // A discrete pool has no spare lines, so having a row is enough. A continuous one holds up to
  // two extra lines, which may lie outside the view, so the index is checked as well.
  if (m_scrollMode == UIControls::ScrollMode::Discrete) return GetContainer(item) != nullptr;
  const int index = IndexOf(item);
  const int first = RoundedIndex();
  // Counts the lines in view without the spare ones: with 10 lines and 20 first, indexes 20 to 29
  // qualify.
  const int shown = std::min(ItemsCount(), ContainersPerGroup() * Nearest(SizeRatio()));
  return index >= first && index <= first + shown - 1 && GetContainer(item) != nullptr;
}

RectTransform* VirtualizingScrollRect::FirstContainer() const {
  return m_containers.empty() ? nullptr : m_containers.front().rect.Get();
}

RectTransform* VirtualizingScrollRect::LastContainer() const {
  return m_containers.empty() ? nullptr : m_containers.back().rect.Get();
}

void VirtualizingScrollRect::ForEachContainer(const std::function<void(RectTransform&)>& action) const {
  if (!action) return;
  // The action must not add or remove rows, as the loop runs over the pool itself.
  for (const Row& row : m_containers) {
    if (RectTransform* rect = row.rect.Get()) action(*rect);
  }
}

bool VirtualizingScrollRect::IsParentOf(const VornEngine::Transform* child) const {
  const RectTransform* virtualContent = m_virtualContent.Get();
  return virtualContent && child && child->IsChildOf(virtualContent);
}

}  // namespace Arbelt::UIControls
