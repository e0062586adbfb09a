/*
 * Turns and sizes a text label each frame for the active Scene camera. OnLateUpdate looks the
 * camera up anew, derives a font size from the screen scale at the text's position, and hides the
 * label when no usable size results; OnCreate hides it until the first successful pass.
 */
#include "tools/measurement/MeasureToolText.h"

#include <cmath>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "handles/HandrelComponent.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/TextLabel3D.h"

namespace Arbelt::DaRevadi {

namespace {

VornEngine::Camera* ActiveSceneCamera() {
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  QvCommon::RuntimeWindow* window = editor ? editor->ActiveWindow() : nullptr;
  if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene) return nullptr;
  return window->Camera();
}

}  // namespace

void MeasureToolText::OnCreate() {
  // A label takes no size of 0: hidden means switched off.
  if (auto* label = GetComponent<VornEngine::UI::TextLabel3D>()) label->SetEnabled(false);
}

void MeasureToolText::OnLateUpdate() {
  auto* label = GetComponent<VornEngine::UI::TextLabel3D>();
  if (!label) return;
  VornEngine::Camera* camera = ActiveSceneCamera();
  // With m_fontSize at 14, a screen scale of 10 gives 14 and a scale of 5 gives 7; without a
  // camera the size is 0.
  const float size =
      camera ? QvHandles::HandrelComponent::GetScreenScale(Transform()->Position(), *camera) / 10 * m_fontSize : 0;
  if (!(std::isfinite(size) && size > 0)) {
    label->SetEnabled(false);
    return;
  }
  // The camera is non-null here, since a size above 0 needs one. Its own forward direction keeps
  // the text parallel to the view plane.
  Transform()->SetRotation(VornEngine::Quaternion::LookRotation(camera->Transform()->Forward()));
  label->SetFontSize(size);
  label->SetEnabled(true);
}

}  // namespace Arbelt::DaRevadi
