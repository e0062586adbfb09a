/*
 * Keeps two objects in opposite states, one active while the other is not; an unset one is passed
 * over.
 */
#include "inspector/Expander.h"

namespace Arbelt::DaRevadi {

void Expander::SetIsExpanded(bool value) {
  m_isExpanded = value;
  if (VornEngine::SceneObject* expanded = Expanded.Get()) expanded->SetActive(value);
  if (VornEngine::SceneObject* collapsed = Collapsed.Get()) collapsed->SetActive(!value);
}

}  // namespace Arbelt::DaRevadi
