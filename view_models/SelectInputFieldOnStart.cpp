/*
 * On its first frame gives one input field the focus, then removes its own component, even when
 * the touch check or a missing field skipped the selection.
 */
#include "view_models/SelectInputFieldOnStart.h"

#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::Views {

void SelectInputFieldOnStart::OnFirstFrame() {
  if (!(QvCommon::Tapwell::touchSupported && m_ignoreIfTouchInputSupported)) {
    VornEngine::UI::Vesk_InputField* field = m_inputField.Get();
    if (!field) field = SceneObject()->GetComponent<VornEngine::UI::Vesk_InputField>();
    if (field) field->Select();
  }
  Destroy(this);
}

}  // namespace Arbelt::DaRevadi::Views
