#include "ui_controls/MultiTogglePanel.h"

#include "core/Tapwell.h"
#include "ui_controls/MultiToggle.h"

namespace Arbelt::UIControls {

void MultiTogglePanel::Hide() {
  SceneObject()->SetActive(false);
  if (MultiToggle* owner = Toggle.Get()) Transform()->SetParent(owner->Transform(), true);
  m_isPointerOver = false;
}

void MultiTogglePanel::OnUpdate() {
  if (QvCommon::Tapwell::anyKey && !m_isPointerOver) Hide();
}

}  // namespace Arbelt::UIControls
