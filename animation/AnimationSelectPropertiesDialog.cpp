/*
 * Ties the shared selection logic to a window's life: Attach runs after the base has awoken,
 * Detach before the base is torn down.
 */
#include "animation/AnimationSelectPropertiesDialog.h"

#include "core/RuntimeWindowType.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void AnimationSelectPropertiesDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::SelectAnimationProperties);
  RuntimeWindow::AwakeOverride();
  Attach(*SceneObject());
}

void AnimationSelectPropertiesDialog::OnDestroyOverride() {
  Detach();
  RuntimeWindow::OnDestroyOverride();
}

}  // namespace Arbelt::DaRevadi
