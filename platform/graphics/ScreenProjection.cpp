#include "platform/graphics/ScreenProjection.h"

#include "platform/engine/Vector4.h"
#include "platform/graphics/Camera.h"

namespace VornEngine {

ScreenProjection::ScreenProjection(const Camera& camera)
    : m_worldToCamera(camera.WorldToCameraMatrix()),
      m_projection(camera.ProjectionMatrix()),
      m_pixels(camera.PixelRect()) {}

Vector3 ScreenProjection::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 view = m_worldToCamera.MultiplyPoint3x4(world);
  const Vector4 clip = m_projection * Vector4{view.x, view.y, view.z, 1};
  const float ndcX = clip.x / clip.w;
  const float ndcY = clip.y / clip.w;
  return {m_pixels.x + (ndcX + 1) / 2 * m_pixels.width, m_pixels.y + (ndcY + 1) / 2 * m_pixels.height, -view.z};
}

}  // namespace VornEngine
