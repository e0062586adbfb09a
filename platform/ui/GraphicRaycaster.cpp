#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace VornEngine::UI {
namespace {
// Whether the point is on the screen (no camera) or inside the camera's viewport.
bool InsideView(const Camera* camera, Vector2 point) {
  if (camera) return camera->PixelRect().Contains(point);
  return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(Screen::Width()) &&
         point.y <= static_cast<float>(Screen::Height());
}

// Candidates of the canvas under the point, whatever their facing and distance. The group walk comes last: it is
// the dearest test and most graphics have failed the point test by then.
bool IsHit(const Graphic& graphic, Vector2 point, const Camera* camera) {
  if (!graphic.RaycastTarget() || graphic.Depth() == -1 || !graphic.IsActive()) return false;
  return graphic.Raycast(point, camera) && CanvasGroup::AllowsRaycasts(*graphic.SceneObject());
}
}  // namespace

GraphicRaycaster& GraphicRaycaster::operator=(const GraphicRaycaster& other) {
  BaseRaycaster::operator=(other);
  m_ignoreReversedGraphics = other.m_ignoreReversedGraphics;
  m_blockingObjects = other.m_blockingObjects;
  m_blockingMask = other.m_blockingMask;
  return *this;
}

Canvas* GraphicRaycaster::GetCanvas() const {
  Canvas* canvas = SceneObject()->GetComponent<Canvas>();
  return canvas && canvas->IsActiveAndEnabled() ? canvas : nullptr;
}

// A camera canvas whose root has no camera is placed as an overlay, so it is hit as one.
bool GraphicRaycaster::IsOverlay(const Canvas& canvas) const {
  switch (canvas.GetRenderMode()) {
    case RenderMode::ScreenSpaceOverlay:
      return true;
    case RenderMode::ScreenSpaceCamera:
      return canvas.RootCanvas()->WorldCamera() == nullptr;
    case RenderMode::WorldSpace:
      return false;
  }
  return true;
}

Camera* GraphicRaycaster::EventCamera() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas || IsOverlay(*canvas)) return nullptr;
  if (canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera) return canvas->RootCanvas()->WorldCamera();
  Camera* camera = canvas->WorldCamera();
  return camera ? camera : Camera::Main();
}

int GraphicRaycaster::SortOrderPriority() const {
  const Canvas* canvas = GetCanvas();
  return canvas && IsOverlay(*canvas) ? canvas->SortingOrder() : INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const {
  const Canvas* canvas = GetCanvas();
  return canvas && IsOverlay(*canvas) ? canvas->RootCanvas()->RenderOrder() : INT_MIN;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  Canvas* canvas = GetCanvas();
  if (!canvas) return;
  const std::vector<Ref<Graphic>>& graphics = GraphicRegistry::GetGraphicsForCanvas(*canvas);
  if (graphics.empty()) return;
  const Camera* camera = EventCamera();
  const Vector2 point = eventData.Position();
  if (!InsideView(camera, point)) return;

  Ray ray;
  if (camera) ray = camera->ScreenPointToRay(Vector3(point.x, point.y, 0.0f));

  // Colliders in front of the canvas hide what is behind them.
  float hitDistance = Mathf::Infinity;
  if (camera && (m_blockingObjects == BlockingObjects::ThreeD || m_blockingObjects == BlockingObjects::All)) {
    const float projection = ray.Direction().z;
    const float clipDistance = Mathf::Approximately(projection, 0.0f)
                                   ? Mathf::Infinity
                                   : std::fabs((camera->FarClipPlane() - camera->NearClipPlane()) / projection);
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, clipDistance, m_blockingMask)) hitDistance = hit.Distance();
  }

  m_hits.clear();
  for (const Ref<Graphic>& ref : graphics)
    if (const Graphic* graphic = ref.Get(); graphic && IsHit(*graphic, point, camera)) m_hits.push_back(graphic);
  std::sort(m_hits.begin(), m_hits.end(), [](const Graphic* a, const Graphic* b) { return a->Depth() > b->Depth(); });

  for (const Graphic* graphic : m_hits) {
    const VornEngine::Transform& transform = *graphic->Transform();
    const Vector3 forward = transform.Forward();
    if (m_ignoreReversedGraphics) {
      const bool facing =
          camera ? Vector3::Dot(transform.Position() - camera->Transform()->Position() -
                                    camera->Transform()->Forward() * camera->NearClipPlane(),
                                forward) >= 0.0f
                 : Vector3::Dot(Vector3(0, 0, 1), forward) > 0.0f;
      if (!facing) continue;
    }
    float distance = 0.0f;
    Vector3 worldPosition(point.x, point.y, transform.Position().z);
    if (camera) {
      distance = Vector3::Dot(forward, transform.Position() - ray.Origin()) / Vector3::Dot(forward, ray.Direction());
      if (!(distance >= 0.0f)) continue;  // behind the camera, or the ray runs along the plane
      worldPosition = ray.Origin() + ray.Direction() * distance;
    }
    if (distance >= hitDistance) continue;

    RaycastResult& result = resultAppendList.emplace_back();
    result.sceneObject = graphic->SceneObject();
    result.module = this;
    result.distance = distance;
    result.index = static_cast<float>(resultAppendList.size() - 1);
    result.depth = graphic->Depth();
    result.sortingLayer = canvas->SortingLayerValue();
    result.sortingOrder = canvas->SortingOrder();
    result.worldPosition = worldPosition;
    result.worldNormal = -forward;
    result.screenPosition = point;
  }
  m_hits.clear();
}

}  // namespace VornEngine::UI
