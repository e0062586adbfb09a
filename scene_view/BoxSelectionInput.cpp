/*
 * Turns the pointer button into BeginSelect and EndSelect calls on a box selection, taken from the
 * same object when none was set. m_pointerPressed pairs the two, so a release is passed on only
 * after a press that started a drag here.
 */
#include "scene_view/BoxSelectionInput.h"

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/BoxSelection.h"

namespace Arbelt::QvCommon {

void BoxSelectionInput::OnFirstFrame() {
  if (!m_boxSelection) m_boxSelection = SceneObject()->GetComponent<BoxSelection>();
  if (BoxSelection* boxSelection = m_boxSelection.Get()) m_editor = InterfaceRef<IQvE>(boxSelection->Editor());
}

void BoxSelectionInput::OnLateUpdate() {
  BoxSelection* boxSelection = m_boxSelection.Get();
  IQvE* editor = m_editor.Get();
  if (!boxSelection || !editor) return;
  IInput* input = editor->Input();
  // Checked before the window and tool tests below, so a drag still ends after its window went
  // inactive.
  if (!input->GetPointer(MouseButton) && m_pointerPressed) {
    m_pointerPressed = false;
    boxSelection->EndSelect();
  }
  if (!boxSelection->IsActiveAndEnabled() || !boxSelection->IsWindowActive()) return;
  VornEngine::Object* activeTool = editor->Tools()->ActiveTool();
  if (activeTool && activeTool != boxSelection) return;
  if (input->GetPointerDown(MouseButton)) {
    m_pointerPressed = true;
    boxSelection->BeginSelect();
  }
}

}  // namespace Arbelt::QvCommon
