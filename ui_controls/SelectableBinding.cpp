/*
 * Looks up the Selectable while the kept reference is empty, so a lookup that found nothing is
 * repeated at the next call.
 */
#include "ui_controls/SelectableBinding.h"

namespace Arbelt::UIControls {

VornEngine::Object* SelectableBinding::TargetControl() {
  if (!m_selectable) m_selectable = GetComponent<VornEngine::UI::Selectable>();
  return m_selectable.Get();
}

}  // namespace Arbelt::UIControls
