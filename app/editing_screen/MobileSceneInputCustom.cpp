#include "app/editing_screen/MobileSceneInputCustom.h"

namespace Arbelt::QvHandles {

void MobileSceneInputCustom::OnCreate() { Instance = this; }

void MobileSceneInputCustom::ToggleXray(bool on) {
  if (MobileSceneInputCustom* input = Instance.Get()) input->xRay = on;
}

}  // namespace Arbelt::QvHandles
