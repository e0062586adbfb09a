#pragma once
// How a list's or tree's rows show whether they are selected, read from what their canvas draws: the graphic each
// row's selection toggle drives, in the colour it is drawn in now, and whether it lies behind everything the row's
// item presenter draws (a highlight over the label would wash it out).

#include <ostream>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/ItemList.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemsControl.h"

namespace Tavrin::Testing {

enum class RowLook {
  NoRow,        // the item has no row
  NoHighlight,  // no selection toggle, no graphic for it, or an inactive one
  Clear,        // the highlight is there but not drawn: an unselected row
  Highlighted,  // the shell's selected row: the chosen colour, opaque, behind the row's parts
  Other,        // drawn some other way: another colour, half faded, or over the label
};

inline std::ostream& operator<<(std::ostream& out, RowLook look) {
  constexpr const char* names[] = {"NoRow", "NoHighlight", "Clear", "Highlighted", "Other"};
  return out << names[static_cast<int>(look)];
}

inline RowLook RowLookOf(const Arbelt::UIControls::VirtualizingItemContainer& row) {
  VornEngine::UI::Toggle* toggle = Arbelt::UIControls::TreeViewExpander::SelectionToggleOf(*row.SceneObject());
  VornEngine::UI::Graphic* highlight = toggle ? toggle->Graphic() : nullptr;
  VornEngine::UI::Canvas* canvas = highlight ? highlight->Canvas() : nullptr;
  if (!highlight || !highlight->IsActiveAndEnabled() || !canvas) return RowLook::NoHighlight;
  const VornEngine::Color drawn = highlight->Color() * highlight->CurrentTint();
  if (drawn.a == 0.0f) return RowLook::Clear;
  VornEngine::UI::GraphicRegistry::GetGraphicsForCanvas(*canvas);  // brings the draw order up to date
  bool behind = highlight->Depth() >= 0;
  if (VornEngine::SceneObject* presenter = row.ItemPresenterObject()) {
    for (const VornEngine::UI::Graphic* part : presenter->GetComponentsInChildren<VornEngine::UI::Graphic>()) {
      if (part->Depth() >= 0 && part->Depth() < highlight->Depth()) behind = false;
    }
  }
  return behind && drawn == VornEngine::UI::UIPalette::kChosen ? RowLook::Highlighted : RowLook::Other;
}

// The looks of the items' rows, in the items' order.
inline std::vector<RowLook> RowLooks(const Arbelt::UIControls::VirtualizingItemsControl& list,
                                     const Arbelt::UIControls::ItemList& items) {
  std::vector<RowLook> looks;
  for (const Reflection::Value& item : items) {
    const Arbelt::UIControls::VirtualizingItemContainer* row = list.GetItemContainer(item);
    looks.push_back(row ? RowLookOf(*row) : RowLook::NoRow);
  }
  return looks;
}

}  // namespace Tavrin::Testing
