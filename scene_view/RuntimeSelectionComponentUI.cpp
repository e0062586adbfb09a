/*
 * Feeds the toolkit's select and deselect callbacks, and direct calls of the setter, into one flag
 * whose changes raise the events.
 */
#include "scene_view/RuntimeSelectionComponentUI.h"

#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

void RuntimeSelectionComponentUI::SetIsSelected(bool value) {
  if (m_isSelected == value) return;
  // Stored before the event goes out, so a listener that reads IsSelected gets the new value and
  // one that sets it again returns early.
  m_isSelected = value;
  if (value)
    Selected.Raise();
  else
    Unselected.Raise();
}

void RuntimeSelectionComponentUI::OnSelect(VornEngine::UI::BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  SetIsSelected(true);
}

void RuntimeSelectionComponentUI::OnDeselect(VornEngine::UI::BaseEventData& eventData) {
  Selectable::OnDeselect(eventData);
  SetIsSelected(false);
}

// The image only makes the element hittable; the field stays unset.
void RuntimeSelectionComponentUI::OnCreate() {
  Selectable::OnCreate();
  if (!m_background) SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor(VornEngine::Color{0, 0, 0, 0});
}

}  // namespace Arbelt::QvCommon
