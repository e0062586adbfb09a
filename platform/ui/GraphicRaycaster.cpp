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
#include "platform/ui/ComponentRoles.h"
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

// Facts about the parents of the graphics of one cast. Siblings come in turn and a few parents alternate (a
// button's image, then its label), so a few are kept; they hold for one cast only.
class ParentFacts {
 public:
  explicit ParentFacts(const Ray& ray) : m_origin(ray.Origin()), m_direction(ray.Direction()) {}

  // A quick look at where the pointer's ray meets a graphic's plane, from the ray taken once into its parent's
  // space and the graphic's own placement. It only rules out graphics the point is plainly outside of, by a margin
  // far above the rounding of this or the exact test; all others take the graphic's own exact test, so a cast hits
  // exactly what the exact test alone would. Degenerate placements (a zero scale, a ray along the plane) are never
  // ruled out here.
  bool PlainlyMisses(const RectTransform& rect) {
    const Parent* parent = Of(rect);
    if (!parent || !parent->probe) return false;
    const Vector3& scale = rect.LocalScale();
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return false;
    // By the inverse of the graphic's own rotation and scale.
    const Vector3 inverseScale(1.0f / scale.x, 1.0f / scale.y, 1.0f / scale.z);
    Vector3 origin = parent->origin - rect.LocalPosition();
    Vector3 direction = parent->direction;
    if (const Quaternion& turn = rect.LocalRotation(); !IsIdentity(turn)) {
      const Quaternion unturn = Quaternion::Inverse(turn);
      origin = unturn * origin;
      direction = unturn * direction;
    }
    origin = Vector3::Scale(origin, inverseScale);
    direction = Vector3::Scale(direction, inverseScale);
    const float across = std::fabs(direction.x) + std::fabs(direction.y);
    if (!(std::fabs(direction.z) > 0.05f * across)) return false;
    const float enter = -origin.z / direction.z;
    const Vector2 local(origin.x + direction.x * enter, origin.y + direction.y * enter);
    // The size of the terms the point was summed from bounds the rounding of any way of summing them.
    const float terms = 1.0f + (parent->originTerms + std::fabs(enter) * parent->directionTerms) /
                                   std::min({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}) +
                        Extent(rect.LocalPosition()) + Extent(origin) + std::fabs(enter) * Extent(direction);
    const float margin = 1e-4f * terms;
    // The graphic's rectangle in its own space, as its anchors place it in the parent's.
    const Vector2 size = Vector2::Scale(parent->rectSize, rect.AnchorMax() - rect.AnchorMin()) + rect.SizeDelta();
    const float xMin = -rect.Pivot().x * size.x;
    const float yMin = -rect.Pivot().y * size.y;
    // Written so that a NaN anywhere rules nothing out.
    return local.x < xMin - margin || local.x > xMin + size.x + margin || local.y < yMin - margin ||
           local.y > yMin + size.y + margin;
  }

  // The groups above a graphic, as CanvasGroup::AllowsRaycasts gives them: an object without a group of its own
  // is allowed what its parent is, which is asked once for all its children.
  bool GroupsAllow(const VornEngine::SceneObject& object) {
    for (const Component* component : object.GetComponents())
      if (ComponentRoles::Of(*component).canvasGroup) return CanvasGroup::AllowsRaycasts(object);
    const VornEngine::Transform* transform = object.Transform()->Parent();
    if (!transform) return true;
    Parent* parent = Of(*transform);
    if (parent->groups == Groups::Unknown)
      parent->groups = CanvasGroup::AllowsRaycasts(*transform->SceneObject()) ? Groups::Allow : Groups::Block;
    return parent->groups == Groups::Allow;
  }

 private:
  enum class Groups { Unknown, Allow, Block };
  struct Parent {
    const VornEngine::Transform* transform = nullptr;
    bool probe = false;  // whether its space can rule anything out
    Vector3 origin;      // the ray in the parent's space
    Vector3 direction;
    // The rounding scale of the ray's passage into the parent's space, before the graphic's own scale and the
    // distance along the ray.
    float originTerms = 0;
    float directionTerms = 0;
    Vector2 rectSize;  // zero when the parent is no rectangle
    Groups groups = Groups::Unknown;
  };

  static float Extent(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
  static bool IsIdentity(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f; }

  const Parent* Of(const RectTransform& rect) {
    const VornEngine::Transform* transform = rect.Parent();
    return transform ? Of(*transform) : nullptr;
  }

  Parent* Of(const VornEngine::Transform& transform) {
    for (Parent& known : m_parents)
      if (known.transform == &transform) return &known;
    Parent& slot = m_parents[m_next];
    m_next = (m_next + 1) % m_parents.size();
    slot = Parent{};
    slot.transform = &transform;
    const Matrix4x4 worldToLocal = transform.WorldToLocalMatrix();
    float size = 0;  // the largest entry of the matrix, translation included
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 4; ++column) size = std::max(size, std::fabs(worldToLocal(row, column)));
    // A singular parent inverts to zero, and an overflowing one to infinities: neither can rule anything out.
    slot.probe = std::isfinite(size) && size > 0;
    slot.origin = worldToLocal.MultiplyPoint3x4(m_origin);
    slot.direction = worldToLocal.MultiplyVector(m_direction);
    slot.originTerms = size * (Extent(m_origin) + 1.0f);
    slot.directionTerms = size * Extent(m_direction);
    if (const RectTransform* parentRect = ComponentRoles::AsRect(&transform)) slot.rectSize = parentRect->Rect().Size();
    return &slot;
  }

  Vector3 m_origin;
  Vector3 m_direction;
  std::array<Parent, 4> m_parents{};
  std::size_t m_next = 0;
};

// Candidates of the canvas under the point, whatever their facing and distance. The group walk comes last: it is
// the dearest test and most graphics have failed the point test by then.
bool IsHit(const Graphic& graphic, Vector2 point, const Camera* camera, ParentFacts& parents) {
  if (!graphic.RaycastTarget() || graphic.Depth() == -1 || !graphic.IsActive()) return false;
  if (const RectTransform* rect = graphic.RectTransform(); rect && parents.PlainlyMisses(*rect)) return false;
  return graphic.Raycast(point, camera) && parents.GroupsAllow(*graphic.SceneObject());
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

  // Built once for the cast: every graphic's own test asks for this ray.
  const RectTransformUtility::SharedRay pointRay(camera, point);
  const Ray& ray = pointRay.Get();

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

  ParentFacts parents(ray);
  m_hits.clear();
  for (const Ref<Graphic>& ref : graphics)
    if (const Graphic* graphic = ref.Get(); graphic && IsHit(*graphic, point, camera, parents)) m_hits.push_back(graphic);
  std::sort(m_hits.begin(), m_hits.end(), [](const Graphic* a, const Graphic* b) { return a->Depth() > b->Depth(); });

  // The canvas's order and the camera's placement are the same for every hit.
  const int sortingLayer = canvas->SortingLayerValue();
  const int sortingOrder = canvas->SortingOrder();
  Vector3 cameraPosition;
  Vector3 nearPlaneOffset;
  if (camera) {
    cameraPosition = camera->Transform()->Position();
    nearPlaneOffset = camera->Transform()->Forward() * camera->NearClipPlane();
  }
  for (const Graphic* graphic : m_hits) {
    const VornEngine::Transform& transform = *graphic->Transform();
    const Vector3 forward = transform.Forward();
    const Vector3 position = transform.Position();
    if (m_ignoreReversedGraphics) {
      const bool facing = camera ? Vector3::Dot(position - cameraPosition - nearPlaneOffset, forward) >= 0.0f
                                 : Vector3::Dot(Vector3(0, 0, 1), forward) > 0.0f;
      if (!facing) continue;
    }
    float distance = 0.0f;
    Vector3 worldPosition(point.x, point.y, position.z);
    if (camera) {
      distance = Vector3::Dot(forward, position - ray.Origin()) / Vector3::Dot(forward, ray.Direction());
      if (!(distance >= 0.0f)) continue;  // behind the camera, or the ray runs along the plane
      worldPosition = ray.Origin() + ray.Direction() * distance;
    }
    if (distance >= hitDistance) continue;

    // Built whole in place: filling a value-initialised result field by field cost more than the fields.
    resultAppendList.push_back({.sceneObject = graphic->SceneObject(),
                                .module = this,
                                .distance = distance,
                                .index = static_cast<float>(resultAppendList.size()),
                                .depth = graphic->Depth(),
                                .sortingLayer = sortingLayer,
                                .sortingOrder = sortingOrder,
                                .worldPosition = worldPosition,
                                .worldNormal = -forward,
                                .screenPosition = point});
  }
  m_hits.clear();
}

}  // namespace VornEngine::UI
