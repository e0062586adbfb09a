#pragma once
// The pieces the terrain panels are built of in code, in rows a finger's height from the top of their parent.

#include <cstddef>

#include "inspector/EditorsMapStorage.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain::TerrainPanelRows {

inline constexpr float kRow = 48;

// The editors map's slots of the editors the panels use.
enum Slot : std::size_t { kObject = 2, kBool = 3, kEnum = 4, kFloat = 9, kRange = 10, kVector2 = 11, kVector3 = 12,
                          kColor = 15, kRangeInt = 17 };

// A band `rows` high from `top` rows down, between the anchors' x.
VornEngine::UI::RectTransform* Band(const char* name, VornEngine::UI::RectTransform& parent, float top, float rows,
                                    float left = 0, float right = 1);
void Stretch(VornEngine::UI::RectTransform& rect, float inset = 0);
// A copy of the editors map's row in the slot filling the band; none without the map.
VornEngine::SceneObject* EditorRowObject(Slot slot, VornEngine::UI::RectTransform& band);
template <class Editor>
Editor* EditorRow(Slot slot, VornEngine::UI::RectTransform& band) {
  VornEngine::SceneObject* row = EditorRowObject(slot, band);
  return row ? row->GetComponent<Editor>() : nullptr;
}
// Buttons side by side in equal widths, one row at `top`.
VornEngine::UI::RectTransform* ButtonRow(const char* name, VornEngine::UI::RectTransform& parent, float top);
VornEngine::UI::Button* NamedButton(VornEngine::UI::RectTransform& row, const char* name, const char* label);
// A list whose rows show a large icon (an image, or a raw image for textures and previews), filling the band.
UIControls::VirtualizingTreeView* IconList(VornEngine::UI::RectTransform& band, bool rawImage);

}  // namespace Arbelt::QvTerrain::TerrainPanelRows
