#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {
namespace {
VornEngine::SceneObject* ParentObject(const VornEngine::SceneObject& object) {
  VornEngine::Transform* parent = object.Transform()->Parent();
  return parent ? parent->SceneObject() : nullptr;
}

Canvas* EnabledCanvasOn(const VornEngine::SceneObject& object) {
  for (Component* c : object.GetComponents()) {
    if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->IsActiveAndEnabled()) return canvas;
  }
  return nullptr;
}

bool Exactly(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

// ---- Placement ----

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == m_renderMode) return;
  m_renderMode = mode;
  if (!CoversScreen()) {
    if (auto* rect = dynamic_cast<RectTransform*>(Transform())) rect->ClearDriven(this);
  }
  UpdateRootPlacement();
  TellHierarchy();
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  return root == this ? m_scaleFactor : root->ScaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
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

void Canvas::UpdateRootPlacement() {
  if (!IsActiveAndEnabled() || !IsRootCanvas() || !CoversScreen()) return;
  auto* rect = dynamic_cast<RectTransform*>(Transform());
  if (!rect) return;
  float width = static_cast<float>(Screen::Width());
  float height = static_cast<float>(Screen::Height());
  float s = m_scaleFactor;
  rect->SetDriven(this, DrivenTransformProperties::All);
  // Each value is written only when it differs, so a steady screen leaves the transform unchanged.
  if (!Exactly(rect->LocalScale(), {s, s, s})) rect->SetLocalScale({s, s, s});
  if (!(rect->LocalRotation() == Quaternion::identity)) rect->SetLocalRotation(Quaternion::identity);
  rect->SetAnchorMin(Vector2::zero);
  rect->SetAnchorMax(Vector2::zero);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({width / s, height / s});
  Vector3 centre{width / 2.0f, height / 2.0f, 0.0f};
  if (!Exactly(rect->Position(), centre)) rect->SetPosition(centre);
}

void Canvas::TellHierarchy() { UIBehaviour::SendCanvasHierarchyChanged(*SceneObject()); }

}  // namespace VornEngine::UI
