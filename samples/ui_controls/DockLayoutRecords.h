#pragma once
// The dock panel demo's stored layout: a built region tree read into layout records and records read back into a
// layout to build, windows named "ContentKey". Records come from the settings store, outside input: a record the
// panel cannot build is refused whole before any window is made.

#include <functional>
#include <memory>

#include "ui_controls/LayoutInfo.h"
#include "ui_controls/PersistentLayoutInfo.h"
#include "ui_controls/Region.h"

namespace Arbelt::UIControls::DockPanels {

// Deeper trees are refused: nobody lays out that many nested splits, and the loader recurses.
inline constexpr int kMaxLayoutDepth = 64;
inline constexpr const char* kWindowType = "ContentKey";

std::shared_ptr<PersistentLayoutInfo> SaveRegion(const Region& region);

// Whether the record can be built: no deeper than kMaxLayoutDepth, every tab group entry a window.
bool IsLoadable(const PersistentLayoutInfo& record);

// The layout of a loadable record; `makeWindow` gives each window node its tab and content. A record that is
// neither a window, a tab group nor a split of two halves is an empty region.
std::shared_ptr<LayoutInfo> LoadRecord(const PersistentLayoutInfo& record,
                                       const std::function<void(LayoutInfo& window)>& makeWindow);

}  // namespace Arbelt::UIControls::DockPanels
