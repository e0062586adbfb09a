/*
 * Holds a UI element's mesh, its tint and its link to a canvas. A vertex change sets a flag and
 * queues the element, and the PreRender step of the canvas update then runs UpdateGeometry, which
 * fills a helper, lets mesh effects alter it and copies the result into the members. A material
 * change only raises the version. Enabling the element or moving it in the hierarchy renews its
 * canvas registration, which Canvas() uses before searching upwards.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIMaterials.h"

namespace VornEngine::UI {

// ---- Appearance ----

void Graphic::SetColor(const VornEngine::Color& color) {
  if (m_color == color) return;
  m_color = color;
  SetVerticesDirty();
}

VornEngine::Material* Graphic::Material() const {
  if (VornEngine::Material* set = m_material.Get()) return set;
  return DefaultMaterial();
}

void Graphic::SetMaterial(VornEngine::Material* material) {
  // Compares with the assigned material, not the default one, so passing null when none is set
  // does nothing.
  if (m_material.Get() == material) return;
  m_material = material;
  SetMaterialDirty();
}

VornEngine::Material* Graphic::DefaultMaterial() const { return UIMaterials::Default(); }

// ---- Tint ----

namespace {
double Now(bool realTime) { return realTime ? static_cast<double>(Time::RealSinceStart()) : Time::SinceStartAsDouble(); }
}  // namespace

// Computed from the clock on each call, with no per-frame step. A fade that started at 10 s and
// lasts 2 s gives t = 0.25 at 10.5 s; past the end the clamp holds it at the target. The
// zero-duration case returns first, which avoids dividing by zero.
VornEngine::Color Graphic::CurrentTint() const {
  if (m_fade.duration <= 0) return m_fade.to;
  const double t = (Now(m_fade.realTime) - m_fade.start) / m_fade.duration;
  return VornEngine::Color::Lerp(m_fade.from, m_fade.to, static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

bool Graphic::IsFading() const {
  return m_fade.duration > 0 && Now(m_fade.realTime) - m_fade.start < m_fade.duration;
}

void Graphic::CrossFadeColor(const VornEngine::Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // Read before m_fade is replaced, so a fade begun in the middle of another goes on from the tint
  // now shown, without a jump.
  const VornEngine::Color from = CurrentTint();
  VornEngine::Color to = target;
  // Alpha is held at its current value, so an alpha fade still under way stops where it is.
  if (!useAlpha) to.a = from.a;
  // NaN and infinite durations become 0, and negative ones are raised to 0 below, so all of these
  // apply the target at once.
  if (!std::isfinite(duration)) duration = 0;
  // Canvases compare tints every frame, so a fade needs no rebuild.
  m_fade = Fade{from, to, Now(ignoreTimeScale), std::max(duration, 0.0f), ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The current red, green and blue become the target, so a colour fade under way stops at its
  // present colour.
  VornEngine::Color target = CurrentTint();
  target.a = alpha;
  CrossFadeColor(target, duration, ignoreTimeScale, true);
}

// ---- Placement ----

UI::RectTransform* Graphic::RectTransform() const { return ComponentRoles::AsRect(Transform()); }

UI::Canvas* Graphic::Canvas() const {
  if (UI::Canvas* registered = m_registeredCanvas.Get()) return registered;
  return SceneObject() ? UI::Canvas::FindFor(*SceneObject()) : nullptr;
}

VornEngine::Rect Graphic::GetPixelAdjustedRect() const {
  const UI::RectTransform* rect = RectTransform();
  if (!rect) return {};
  VornEngine::Rect r = rect->Rect();
  const UI::Canvas* canvas = Canvas();
  if (!canvas || !canvas->PixelPerfect() || canvas->GetRenderMode() == RenderMode::WorldSpace) return r;
  const float scale = canvas->ScaleFactor();
  // Rounds the edges rather than the size: at scale 2 an edge at 10.3 becomes 20.6, rounds to 21
  // and returns as 10.5. Rectangles in the same space that share an edge therefore still meet.
  const float xMin = std::round(r.XMin() * scale) / scale;
  const float yMin = std::round(r.YMin() * scale) / scale;
  const float xMax = std::round(r.XMax() * scale) / scale;
  const float yMax = std::round(r.YMax() * scale) / scale;
  return VornEngine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

// ---- Hits ----

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!IsActive()) return false;
  const UI::RectTransform* rect = RectTransform();
  if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) return false;
  return !IsClippedAt(screenPoint, eventCamera);
}

bool Graphic::IsClippedAt(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const { return false; }

// ---- Rebuild ----

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
  // Set even while inactive, so RebuildNow still brings the vertices up to date; only the queueing
  // waits for OnEnable.
  m_verticesDirty = true;
  if (IsActive()) CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
}

void Graphic::SetMaterialDirty() {
  // Nothing is queued, because the vertices do not depend on the material; the version alone tells
  // the canvas.
  ++m_version;
}

void Graphic::SetLayoutDirty() {
  if (!IsActive()) return;
  if (UI::RectTransform* rect = RectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::RebuildNow() {
  // UpdateGeometry clears the flag, so a rebuild still queued after a direct call finds nothing to
  // do.
  if (m_verticesDirty) UpdateGeometry();
}

void Graphic::Rebuild(CanvasUpdate executing) {
  if (executing == CanvasUpdate::PreRender) RebuildNow();
}

// The dirty flag is private and cleared only here, so an override has to call this version, or
// each later rebuild request runs again.
void Graphic::UpdateGeometry() {
  // One helper per thread serves every graphic, so OnPopulateMesh and the effects must not rebuild
  // another graphic: its Clear would wipe the mesh in progress.
  static thread_local VertexHelper helper;
  helper.Clear();
  if (RectTransform()) OnPopulateMesh(helper);
  // Effects run in the order GetComponents returns them, each working on the mesh the one before
  // it left.
  for (BaseMeshEffect* effect : SceneObject()->GetComponents<BaseMeshEffect>()) {
    if (effect->IsActive()) effect->ModifyMesh(helper);
  }
  m_vertices.assign(helper.Vertices().begin(), helper.Vertices().end());
  m_indices.assign(helper.Indices().begin(), helper.Indices().end());
  m_textureRanges.assign(helper.TextureRanges().begin(), helper.TextureRanges().end());
  m_verticesDirty = false;
  ++m_version;
}

void Graphic::OnPopulateMesh(VertexHelper& helper) {
  // A fully transparent quad draws nothing; it still takes its place and its hits.
  if (m_color == VornEngine::Color(0, 0, 0, 0)) return;
  helper.AddRectQuad(GetPixelAdjustedRect(), VornEngine::Rect(0, 0, 1, 1), m_color);
}

// ---- Lifecycle ----

void Graphic::OnEnable() {
  Register();
  SetAllDirty();
}

void Graphic::OnDisable() {
  Unregister();
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
  // Marks the layout directly, because SetLayoutDirty does nothing once the graphic counts as
  // inactive.
  if (UI::RectTransform* rect = RectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Harmless after OnDisable: the canvas reference is already null, so the registry is not called
// twice.
void Graphic::OnDestroy() { Unregister(); }

void Graphic::OnRectTransformDimensionsChange() {
  if (!IsActive()) return;
  SetVerticesDirty();
}

void Graphic::OnTransformParentChanged() {
  if (!IsActive()) return;
  Unregister();
  Register();
  SetAllDirty();
}

// Only the registration is renewed; unlike a change of parent, this marks nothing dirty.
void Graphic::OnCanvasHierarchyChanged() {
  if (!IsActive()) return;
  Unregister();
  Register();
}

// With no canvas above, the graphic stays unregistered and Canvas() searches again on each call.
void Graphic::Register() {
  UI::Canvas* canvas = SceneObject() ? UI::Canvas::FindFor(*SceneObject()) : nullptr;
  if (!canvas) return;
  m_registeredCanvas = canvas;
  GraphicRegistry::RegisterGraphicForCanvas(*canvas, *this);
}

// On a change of canvas this must run before Register, which overwrites m_registeredCanvas; the
// old canvas would otherwise keep its entry. The depth returns to -1 until a draw includes the
// graphic again.
void Graphic::Unregister() {
  UI::Canvas* canvas = m_registeredCanvas.Get();
  m_registeredCanvas = nullptr;
  m_depth = -1;
  if (canvas) GraphicRegistry::UnregisterGraphicForCanvas(*canvas, *this);
}

}  // namespace VornEngine::UI
