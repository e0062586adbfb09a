/*
 * Finds a control's label among its components, returning null when there is no text of either
 * kind.
 */
#include "platform/ui/TextLookup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Vesk_Text.h"

namespace VornEngine::UI {

// Queries the shared base Graphic so both kinds come in one sequence, and other graphics are
// skipped by the casts.
Graphic* TextLookup::FirstText(const VornEngine::SceneObject& object, bool includeInactive) {
  for (Graphic* graphic : object.GetComponentsInChildren<Graphic>(includeInactive)) {
    if (dynamic_cast<Text*>(graphic) || dynamic_cast<Vesk_Text*>(graphic)) return graphic;
  }
  return nullptr;
}

// Kind outranks position: a toolkit text is returned even if a package text comes before it.
Graphic* TextLookup::ToolkitTextElsePackageText(const VornEngine::SceneObject& object, bool includeInactive) {
  if (Text* text = object.GetComponentInChildren<Text>(includeInactive)) return text;
  return object.GetComponentInChildren<Vesk_Text>(includeInactive);
}

}  // namespace VornEngine::UI
