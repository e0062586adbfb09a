/*
 * OnCreate and OnUpdate both lead to UpdateScaling, which records the short side it worked from,
 * so a frame with an unchanged side costs one comparison.
 */
#include "handles/HandrelDynamicComponent.h"

#include <algorithm>

#include "core/DeviceTypeChecker.h"
#include "handles/HandrelComponent.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"

namespace Arbelt::QvHandles {

namespace {

int ShortSide() { return std::min(VornEngine::Screen::Width(), VornEngine::Screen::Height()); }

}  // namespace

void HandrelDynamicComponent::OnCreate() {
  if (rhc) UpdateScaling();
}

void HandrelDynamicComponent::OnUpdate() {
  if (rhc && ShortSide() != screenSize) UpdateScaling();
}

void HandrelDynamicComponent::UpdateScaling() {
  screenSize = ShortSide();
  // 1.75 up to 640 pixels, rising linearly to 4 at 2048 pixels.
  const float x =
      VornEngine::Mathf::Clamp((static_cast<float>(screenSize) - 640) / 1408 * 2.25f + 1.75f, 1.75f, 4.0f);
  rhc->SetHandleScale(x);
  rhc->SetSceneGizmoScale(x * 1.1f);
  // This second call replaces the first: a short side of 1080 gives x = 2.45, so 2.70 becomes
  // 1.84.
  if (QvCommon::DeviceTypeChecker::GetDeviceType() == QvCommon::ENUM_Device_Type::Tablet) {
    rhc->SetSceneGizmoScale(x * 0.75f);
  }
}

}  // namespace Arbelt::QvHandles
