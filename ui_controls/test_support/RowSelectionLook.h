#pragma once
// How a list's or tree's rows show whether they are selected, read from what their canvas draws: the graphic each
// row's selection toggle drives, in the colour it is drawn in now, whether it lies behind everything the row's
// item presenter draws (a highlight over the label would wash it out), and whether the presenter's opaque images
// leave any of it to be seen.

#include <ostream>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIPalette.h"
#include "testing/UiBox.h"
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
  Covered,      // drawn as the shell's, but the row's parts hide all of it
  Other,        // drawn some other way: another colour, half faded, or over the label
};

inline std::ostream& operator<<(std::ostream& out, RowLook look) {
  constexpr const char* names[] = {"NoRow", "NoHighlight", "Clear", "Highlighted", "Covered", "Other"};
  return out << names[static_cast<int>(look)];
}

// Whether some of the highlight lies outside every opaque image the presenter draws over it (a label's glyphs hide
// little, so texts do not count): tried on a grid over the highlight whose outer points lie just inside its edges,
// where a frame of gaps around the row's parts shows it.
inline bool ShowsPastParts(const VornEngine::UI::Graphic& highlight, const VornEngine::SceneObject& presenter) {
  std::vector<UiBox> parts;
  for (const VornEngine::UI::Graphic* part : presenter.GetComponentsInChildren<VornEngine::UI::Graphic>()) {
    const bool fill =
        dynamic_cast<const VornEngine::UI::Image*>(part) || dynamic_cast<const VornEngine::UI::RawImage*>(part);
    if (fill && part->IsActiveAndEnabled() && (part->Color() * part->CurrentTint()).a == 1.0f) {
      parts.push_back(UiBoxOf(*part));
    }
  }
  constexpr int kSteps = 32;
  const UiBox box = UiBoxOf(highlight);
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      const float x = box.left + 0.5f + (box.Width() - 1.0f) * static_cast<float>(i) / kSteps;
      const float y = box.bottom + 0.5f + (box.Height() - 1.0f) * static_cast<float>(j) / kSteps;
      bool hidden = false;
      for (const UiBox& part : parts) {
        hidden = hidden || (x >= part.left && x <= part.right && y >= part.bottom && y <= part.top);
      }
      if (!hidden) return true;
    }
  }
  return false;
}

// A row's look from its object and the object of its item presenter (null for a row without one).
inline RowLook RowLookOf(VornEngine::SceneObject& row, VornEngine::SceneObject* presenter) {
  VornEngine::UI::Toggle* toggle = Arbelt::UIControls::TreeViewExpander::SelectionToggleOf(row);
  VornEngine::UI::Graphic* highlight = toggle ? toggle->Graphic() : nullptr;
  VornEngine::UI::Canvas* canvas = highlight ? highlight->Canvas() : nullptr;
  if (!highlight || !highlight->IsActiveAndEnabled() || !canvas) return RowLook::NoHighlight;
  const VornEngine::Color drawn = highlight->Color() * highlight->CurrentTint();
  if (drawn.a == 0.0f) return RowLook::Clear;
  VornEngine::UI::GraphicRegistry::GetGraphicsForCanvas(*canvas);  // brings the draw order up to date
  bool behind = highlight->Depth() >= 0;
  if (presenter) {
    for (const VornEngine::UI::Graphic* part : presenter->GetComponentsInChildren<VornEngine::UI::Graphic>()) {
      if (part->Depth() >= 0 && part->Depth() < highlight->Depth()) behind = false;
    }
  }
  if (!behind || drawn != VornEngine::UI::UIPalette::kChosen) return RowLook::Other;
  return !presenter || ShowsPastParts(*highlight, *presenter) ? RowLook::Highlighted : RowLook::Covered;
}

inline RowLook RowLookOf(const Arbelt::UIControls::VirtualizingItemContainer& row) {
  return RowLookOf(*row.SceneObject(), row.ItemPresenterObject());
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
