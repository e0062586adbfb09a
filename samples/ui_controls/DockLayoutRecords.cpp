/*
 * Turns a region tree into nested records, and records back into layout nodes, recursing into both
 * halves of a split. IsLoadable and LoadRecord test a record's kind in the same order, window, tab
 * group, then split, so they agree on what it is. IsLoadable must have accepted a record before
 * LoadRecord gets it, because LoadRecord follows each group entry without a null check and has no
 * depth limit of its own.
 */
#include "samples/ui_controls/DockLayoutRecords.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::UIControls::DockPanels {

namespace {

using VornEngine::UI::RectTransform;

constexpr float kMinExtent = 1e-9f;

// Only the space beyond the minimum counts: heights 300 and 200 with minimums of 100 give 200 and
// 100, a ratio of about 0.67.
float Extent(const Region& child, bool vertical) {
  const VornEngine::Vector2 size = child.GetComponent<RectTransform>()->SizeDelta();
  const float extent = vertical ? size.y - child.MinHeight() : size.x - child.MinWidth();
  return std::max(extent, kMinExtent);
}

void SaveWindow(const Region& region, VornEngine::Transform* content, PersistentLayoutInfo& record) {
  record.WindowType = kWindowType;
  // Content without a tab leaves the record's default flags in place.
  if (const Tab* tab = Region::FindTab(content)) {
    record.CanDrag = tab->CanDrag();
    record.CanClose = tab->CanClose();
  }
  record.IsHeaderVisible = region.IsHeaderVisible();
}

void Save(const Region& region, PersistentLayoutInfo& record) {
  if (region.HasChildren()) {
    const Region& first = *region.GetChild(0);
    const Region& second = *region.GetChild(1);
    const VornEngine::Vector3 a = first.Transform()->LocalPosition();
    const VornEngine::Vector3 b = second.Transform()->LocalPosition();
    // The direction is read from where the halves stand: centres at (0, 0) and (0, -200) differ
    // more in y, so the split is vertical. A tie counts as horizontal.
    record.IsVertical = std::abs(a.x - b.x) < std::abs(a.y - b.y);
    const float firstExtent = Extent(first, record.IsVertical);
    record.Ratio = firstExtent / (firstExtent + Extent(second, record.IsVertical));
    record.Child0 = std::make_shared<PersistentLayoutInfo>();
    record.Child1 = std::make_shared<PersistentLayoutInfo>();
    Save(first, *record.Child0);
    Save(second, *record.Child1);
    return;
  }
  // An empty panel writes nothing, and such a record loads as an empty region.
  const VornEngine::Transform& panel = *region.ContentPanel();
  const int count = panel.ChildCount();
  if (count == 1) {
    SaveWindow(region, panel.GetChild(0), record);
  } else if (count >= 2) {
    std::vector<std::shared_ptr<PersistentLayoutInfo>> group;
    for (int i = 0; i < count; ++i) {
      group.push_back(std::make_shared<PersistentLayoutInfo>());
      SaveWindow(region, panel.GetChild(i), *group.back());
    }
    record.TabGroup = Reflection::Array<std::shared_ptr<PersistentLayoutInfo>>(std::move(group));
  }
}

bool IsTabGroup(const PersistentLayoutInfo& record) { return record.TabGroup && !record.TabGroup->empty(); }
bool IsSplit(const PersistentLayoutInfo& record) { return record.Child0 && record.Child1; }

bool IsLoadable(const PersistentLayoutInfo& record, int depth) {
  // The root is depth 1, so 64 levels pass and a 65th is refused.
  if (depth > kMaxLayoutDepth) return false;
  if (!record.WindowType.empty()) return true;
  if (IsTabGroup(record)) {
    return std::ranges::all_of(*record.TabGroup, [](const auto& entry) { return entry && !entry->WindowType.empty(); });
  }
  // A record with only one half is no split, so it is accepted and loads as an empty region.
  return !IsSplit(record) || (IsLoadable(*record.Child0, depth + 1) && IsLoadable(*record.Child1, depth + 1));
}

// A stored ratio is outside input too: the layout handed out holds a share, whatever the store held. (One that is
// not a finite number does not read at all.)
float LoadRatio(float ratio) { return std::clamp(ratio, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<PersistentLayoutInfo> SaveRegion(const Region& region) {
  auto record = std::make_shared<PersistentLayoutInfo>();
  Save(region, *record);
  return record;
}

bool IsLoadable(const PersistentLayoutInfo& record) { return IsLoadable(record, 1); }

std::shared_ptr<LayoutInfo> LoadRecord(const PersistentLayoutInfo& record,
                                       const std::function<void(LayoutInfo& window)>& makeWindow) {
  auto node = std::make_shared<LayoutInfo>();
  if (!record.WindowType.empty()) {
    makeWindow(*node);
    node->SetCanDrag(record.CanDrag);
    node->SetCanClose(record.CanClose);
    node->SetCanMaximize(record.CanMaximize);
    node->IsHeaderVisible = record.IsHeaderVisible;
  } else if (IsTabGroup(record)) {
    for (const auto& entry : *record.TabGroup) node->TabGroup.push_back(LoadRecord(*entry, makeWindow));
  } else if (IsSplit(record)) {
    node->IsVertical = record.IsVertical;
    node->Ratio = LoadRatio(record.Ratio);
    node->Child0 = LoadRecord(*record.Child0, makeWindow);
    node->Child1 = LoadRecord(*record.Child1, makeWindow);
  }
  return node;
}

}  // namespace Arbelt::UIControls::DockPanels
