#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>
#include <array>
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
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VornEngine::UI {
namespace {
// Whether the point is on the screen (no camera) or inside the camera's viewport.
bool InsideView(const Camera* camera, Vector2 point) {
  if (camera) return camera->PixelRect().Contains(point);
  return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(Screen::Width()) &&
         point.y <= static_cast<float>(Screen::Height());
}

// A quick look at where the pointer's ray meets a graphic's plane, taken through the parent's world-to-local
// matrix (worked out once for all its children) and the graphic's own placement. It only rules out graphics the
// point is plainly outside of, by a margin far above the rounding of this or the exact test; all others take the
// graphic's own exact test, so a cast hits exactly what the exact test alone would. Degenerate placements (a
// zero scale, a ray along the plane) are never ruled out here.
class PlaneProbe {
 public:
  explicit PlaneProbe(const Ray& ray) : m_origin(ray.Origin()), m_direction(ray.Direction()) {}

  bool PlainlyMisses(const RectTransform& rect) {
    const Parent* parent = ParentOf(rect);
    if (!parent) return false;
    const Vector3& scale = rect.LocalScale();
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return false;
    // Into the parent's space, then by the inverse of the graphic's own rotation and scale.
    const Quaternion unturn = Quaternion::Inverse(rect.LocalRotation());
    const Vector3 origin = Vector3::Scale(unturn * (parent->worldToLocal.MultiplyPoint3x4(m_origin) - rect.LocalPosition()),
                                          Vector3(1.0f / scale.x, 1.0f / scale.y, 1.0f / scale.z));
    const Vector3 direction = Vector3::Scale(unturn * parent->worldToLocal.MultiplyVector(m_direction),
                                             Vector3(1.0f / scale.x, 1.0f / scale.y, 1.0f / scale.z));
    const float across = std::fabs(direction.x) + std::fabs(direction.y);
    if (!(std::fabs(direction.z) > 0.05f * across)) return false;
    const float enter = -origin.z / direction.z;
    const Vector2 local(origin.x + direction.x * enter, origin.y + direction.y * enter);
    // The size of the terms the point was summed from bounds the rounding of any way of summing them.
    const float terms = 1.0f + parent->size * (Extent(m_origin) + std::fabs(enter) * Extent(m_direction) + 1.0f) /
                                   std::min({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}) +
                        Extent(rect.LocalPosition()) + Extent(origin) + std::fabs(enter) * Extent(direction);
    const float margin = 1e-4f * terms;
    const VornEngine::Rect r = rect.Rect();
    // Written so that a NaN anywhere rules nothing out.
    return local.x < r.XMin() - margin || local.x > r.XMax() + margin || local.y < r.YMin() - margin ||
           local.y > r.YMax() + margin;
  }

 private:
  struct Parent {
    const VornEngine::Transform* transform = nullptr;
    Matrix4x4 worldToLocal;
    float size = 0;  // the largest entry of the matrix, translation included
  };

  static float Extent(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

  // Siblings come in turn and a few parents alternate (a button's image, then its label), so a few are kept.
  const Parent* ParentOf(const RectTransform& rect) {
    const VornEngine::Transform* transform = rect.Parent();
    if (!transform) return nullptr;
    for (const Parent& known : m_parents)
      if (known.transform == transform) return known.size > 0 ? &known : nullptr;
    Parent& slot = m_parents[m_next];
    m_next = (m_next + 1) % m_parents.size();
    slot.transform = transform;
    slot.worldToLocal = transform->WorldToLocalMatrix();
    slot.size = 0;
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 4; ++column) slot.size = std::max(slot.size, std::fabs(slot.worldToLocal(row, column)));
    // A singular parent inverts to zero, and an overflowing one to infinities: neither can rule anything out.
    if (!std::isfinite(slot.size)) slot.size = 0;
    return slot.size > 0 ? &slot : nullptr;
  }

  Vector3 m_origin;
  Vector3 m_direction;
  std::array<Parent, 4> m_parents{};
  std::size_t m_next = 0;
};

// Candidates of the canvas under the point, whatever their facing and distance. The group walk comes last: it is
// the dearest test and most graphics have failed the point test by then.
bool IsHit(const Graphic& graphic, Vector2 point, const Camera* camera, PlaneProbe& probe) {
  if (!graphic.RaycastTarget() || graphic.Depth() == -1 || !graphic.IsActive()) return false;
  if (const RectTransform* rect = graphic.RectTransform(); rect && probe.PlainlyMisses(*rect)) return false;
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

  PlaneProbe probe(RectTransformUtility::ScreenPointToRay(camera, point));
  m_hits.clear();
  for (const Ref<Graphic>& ref : graphics)
    if (const Graphic* graphic = ref.Get(); graphic && IsHit(*graphic, point, camera, probe)) m_hits.push_back(graphic);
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
