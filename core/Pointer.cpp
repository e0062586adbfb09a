#include "core/Pointer.h"

#include <limits>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::QvCommon {

void Pointer::OnCreate() { Init(); }

void Pointer::OnFirstFrame() { Init(); }

void Pointer::Init() {
  if (!m_window) m_window = GetComponent<RuntimeWindow>();
  m_editor = IOC::Resolve<IQvE>();
}

VornEngine::Vector2 Pointer::ScreenPoint() const {
  if (!m_editor) return {};
  const VornEngine::Vector3 position = m_editor->Input()->GetPointerXY(0);
  return {position.x, position.y};
}

VornEngine::Ray Pointer::Ray() const {
  VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr;
  if (!camera) return {};
  const VornEngine::Vector2 point = ScreenPoint();
  if (m_clampToCameraPixelRect && !camera->PixelRect().Contains(point)) {
    return VornEngine::Ray(VornEngine::Vector3::up * std::numeric_limits<float>::max(), VornEngine::Vector3::up);
  }
  return camera->ScreenPointToRay({point.x, point.y, 0.0f});
}

bool Pointer::WorldToScreenPoint(const VornEngine::Vector3&, const VornEngine::Vector3& point,
                                 VornEngine::Vector2& screenPoint) const {
  VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr;
  if (!camera) return true;
  const VornEngine::Vector3 projected = camera->WorldToScreenPoint(point);
  screenPoint = {projected.x, projected.y};
  return true;
}

bool Pointer::XY(const VornEngine::Vector3&, VornEngine::Vector2& screenPoint) const {
  screenPoint = ScreenPoint();
  return true;
}

bool Pointer::ToWorldMatrix(const VornEngine::Vector3&, VornEngine::Matrix4x4& matrix) const {
  if (VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr) matrix = camera->CameraToWorldMatrix();
  return true;
}

}  // namespace Arbelt::QvCommon
