/*
 * Finds the root of a nest of canvases by climbing the parents at each query, and keeps a
 * screen-covering root placed by writing its transform. The root is not cached, so a nested canvas
 * reads values such as the scale factor from whichever canvas is on top at that moment. Enabling
 * and changes of mode or parent recompute the placement first and then tell the hierarchy, while a
 * new camera, distance or scale factor only recomputes it. The canvas drives its rectangle under
 * its own name and lets it go when it is disabled, turned to world space or moved under another
 * canvas.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {
namespace {
VornEngine::SceneObject* ParentObject(const VornEngine::SceneObject& object) {
  VornEngine::Transform* parent = object.Transform()->Parent();
  return parent ? parent->SceneObject() : nullptr;
}

// Asked for every ancestor of every graphic that changes: the type's learned role, not a cast per component, which
// compares type names through each class hierarchy.
Canvas* EnabledCanvasOn(const VornEngine::SceneObject& object) {
  for (Component* c : object.GetComponents()) {
    // The role flag is what makes the static cast below sound. A disabled canvas is passed over
    // and the search goes on, so a second, enabled one on the same object is still found.
    if (!ComponentRoles::Of(*c).canvas) continue;
    if (auto* canvas = static_cast<Canvas*>(c); canvas->IsActiveAndEnabled()) return canvas;
  }
  return nullptr;
}

bool Exactly(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// Quaternion's own == is tolerant, which would let a canvas lag a slowly turning camera.
bool Exactly(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Where a screen-covering root goes: its world pose, uniform scale and rectangle size.
struct RootPlacement {
  Vector3 position;
  Quaternion rotation;
  float scale = 1.0f;
  Vector2 size;
};

// One world unit is one pixel here: on a 1920 by 1080 screen with factor 2 the rectangle is 960 by
// 540, scaled by 2, with its centre at (960, 540).
RootPlacement OverlayPlacement(float scaleFactor) {
  float width = static_cast<float>(Screen::Width());
  float height = static_cast<float>(Screen::Height());
  return {{width / 2.0f, height / 2.0f, 0.0f}, Quaternion::identity, scaleFactor,
          {width / scaleFactor, height / scaleFactor}};
}

// Filling the camera's viewport at the distance: the view's height there over the viewport's pixel height gives
// world units per pixel. Through the camera's own conversions, so a set projection matrix is honoured too. Empty
// when nothing can be filled: a plane not in front of the camera, an empty viewport.
std::optional<RootPlacement> CameraPlacement(const Camera& camera, float distance, float scaleFactor) {
  VornEngine::Rect pixels = camera.PixelRect();
  // Written as negated comparisons so that NaN, for which they are false, is refused along with
  // zero and negative values.
  if (!(distance > 0.0f && std::isfinite(distance)) || !(pixels.width > 0.0f && pixels.height > 0.0f)) {
    return std::nullopt;
  }
  Vector2 centre = pixels.Center();
  Vector3 middle = camera.ScreenToWorldPoint({centre.x, centre.y, distance});
  Vector3 top = camera.ScreenToWorldPoint({centre.x, pixels.YMax(), distance});
  // The two points are half a viewport apart, hence the halved height. With 1080 pixels and a view
  // 10 units tall, 5 / 540 is about 0.00926 units per pixel; at factor 2 the rectangle is 540 high
  // and its scale about 0.0185, which makes 10 units again.
  float unitsPerPixel = Vector3::Distance(middle, top) / (pixels.height / 2.0f);
  if (!std::isfinite(unitsPerPixel) || unitsPerPixel <= 0.0f || !std::isfinite(middle.x) ||
      !std::isfinite(middle.y) || !std::isfinite(middle.z)) {
    return std::nullopt;
  }
  return RootPlacement{middle, camera.Transform()->Rotation(), scaleFactor * unitsPerPixel,
                       {pixels.width / scaleFactor, pixels.height / scaleFactor}};
}
}  // namespace

Canvas& Canvas::operator=(const Canvas& other) = default;

// ---- Placement ----

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == m_renderMode) return;
  m_renderMode = mode;
  // UpdateRootPlacement returns early for a world canvas, so the hold on the rectangle has to be
  // released here.
  if (!CoversScreen()) {
    if (auto* rect = dynamic_cast<RectTransform*>(Transform())) rect->ClearDriven(this);
  }
  UpdateRootPlacement();
  TellHierarchy();
}

void Canvas::SetWorldCamera(Camera* camera) {
  m_worldCamera = camera;
  UpdateRootPlacement();
}

void Canvas::SetPlaneDistance(float distance) {
  if (distance == m_planeDistance) return;
  m_planeDistance = distance;
  UpdateRootPlacement();
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  // This goes one level deep at most, since the root has no enabled canvas above it and so is its
  // own root.
  return root == this ? m_scaleFactor : root->ScaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
  // The check precedes the root test, so a bad factor throws even on a nested canvas, where a good
  // one is ignored.
  if (!std::isfinite(factor) || factor <= 0.0f) {
    throw ArgumentException("A canvas scale factor must be finite and positive.", "scaleFactor");
  }
  if (!IsRootCanvas() || factor == m_scaleFactor) return;
  m_scaleFactor = factor;
  UpdateRootPlacement();
}

float Canvas::ReferencePixelsPerUnit() const {
  const Canvas* root = RootCanvas();
  return root == this ? m_referencePixelsPerUnit : root->ReferencePixelsPerUnit();
}

void Canvas::SetReferencePixelsPerUnit(float pixelsPerUnit) { m_referencePixelsPerUnit = pixelsPerUnit; }

VornEngine::Rect Canvas::PixelRect() const {
  const Canvas* root = RootCanvas();
  if (const Camera* camera = root->PlacingCamera()) return camera->PixelRect();
  if (root->CoversScreen()) {
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  }
  auto* rect = dynamic_cast<const RectTransform*>(root->Transform());
  return rect ? VornEngine::Rect{0.0f, 0.0f, rect->Rect().width, rect->Rect().height} : VornEngine::Rect::zero;
}

// ---- Sorting ----

void Canvas::SetSortingOrder(int order) { m_sortingOrder = std::clamp(order, -32768, 32767); }

int Canvas::RenderOrder() const {
  const Canvas* root = RootCanvas();
  return root == this ? m_renderOrder : root->RenderOrder();
}

// ---- Tree ----

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

// Starts with this canvas even when it is disabled and overwrites the result on the way up, so the
// last enabled canvas met, the topmost, wins. A disabled canvas in between does not cut the chain.
Canvas* Canvas::RootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (VornEngine::SceneObject* o = ParentObject(*SceneObject()); o; o = ParentObject(*o)) {
    if (Canvas* canvas = EnabledCanvasOn(*o)) root = canvas;
  }
  return root;
}

Canvas* Canvas::FindFor(const VornEngine::SceneObject& object) {
  for (const VornEngine::SceneObject* o = &object; o; o = ParentObject(*o)) {
    if (Canvas* canvas = EnabledCanvasOn(*o)) return canvas;
  }
  return nullptr;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

// ---- Hooks ----

void Canvas::OnEnable() {
  CanvasUpdateRegistry::AddCanvas(*this);
  UpdateRootPlacement();
  TellHierarchy();
}

void Canvas::OnDisable() {
  CanvasUpdateRegistry::RemoveCanvas(*this);
  if (auto* rect = dynamic_cast<RectTransform*>(Transform())) rect->ClearDriven(this);
  TellHierarchy();
}

void Canvas::OnParentChanged() {
  if (!IsRootCanvas()) {
    if (auto* rect = dynamic_cast<RectTransform*>(Transform())) rect->ClearDriven(this);
  }
  UpdateRootPlacement();
  TellHierarchy();
}

// ---- Internals ----

Camera* Canvas::PlacingCamera() const {
  // A camera set in another mode is kept but has no effect on placement until the mode changes.
  return m_renderMode == RenderMode::ScreenSpaceCamera ? m_worldCamera.Get() : nullptr;
}

void Canvas::UpdateRootPlacement() {
  if (!IsActiveAndEnabled() || !IsRootCanvas() || !CoversScreen()) return;
  auto* rect = dynamic_cast<RectTransform*>(Transform());
  if (!rect) return;
  float s = m_scaleFactor;
  std::optional<RootPlacement> inFront;
  if (const Camera* camera = PlacingCamera()) inFront = CameraPlacement(*camera, m_planeDistance, s);
  const RootPlacement placement = inFront ? *inFront : OverlayPlacement(s);
  const float k = placement.scale;
  rect->SetDriven(this, DrivenTransformProperties::All);
  // Each value is written only when it differs, so a steady screen and camera leave the transform unchanged.
  if (!Exactly(rect->LocalScale(), {k, k, k})) rect->SetLocalScale({k, k, k});
  if (!Exactly(rect->Rotation(), placement.rotation)) rect->SetRotation(placement.rotation);
  // With both anchors at the same point the size delta is the full size, and the centred pivot
  // makes the position written last the middle of the screen or view.
  rect->SetAnchorMin(Vector2::zero);
  rect->SetAnchorMax(Vector2::zero);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(placement.size);
  if (!Exactly(rect->Position(), placement.position)) rect->SetPosition(placement.position);
}

void Canvas::TellHierarchy() { UIBehaviour::SendCanvasHierarchyChanged(*SceneObject()); }

}  // namespace VornEngine::UI
