#pragma once
// A drawn UI element: a coloured, textured mesh filled from its rectangle, drawn by the canvas above it in
// hierarchy order. Changes only mark the graphic dirty; the canvas update rebuilds its vertices once, before
// drawing. A graphic whose colour is (0, 0, 0, 0) adds no triangles but is still hit by ray casts.
//
// CrossFadeColor tints the graphic apart from its colour (selectables show their state with it); the tint is
// applied when the canvas is drawn, so fading never rebuilds vertices.

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ICanvasElement.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/VertexHelper.h"

namespace VornEngine {
class Camera;
}

namespace VornEngine::UI {

class RectTransform;

class Graphic : public UIBehaviour, public ICanvasElement {
 public:
  // ---- Appearance ----
  const VornEngine::Color& Color() const { return m_color; }
  void SetColor(const VornEngine::Color& color);
  // The material set, else the default one ("UI/Default"; "UI/Text" for texts).
  VornEngine::Material* Material() const;
  void SetMaterial(VornEngine::Material* material);
  // The material set, null when the default one is drawn: what a saved scene keeps.
  VornEngine::Material* AssignedMaterial() const { return m_material.Get(); }
  virtual VornEngine::Material* DefaultMaterial() const;
  // The texture sampled; null draws as plain white.
  virtual VornEngine::Texture* MainTexture() const { return nullptr; }

  // ---- Tint ----
  // Fades the tint from its current value to target over duration seconds (0: at once), in real time when
  // ignoreTimeScale. Without useAlpha only red, green and blue fade.
  void CrossFadeColor(const VornEngine::Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // The tint now, and whether a fade is still under way.
  VornEngine::Color CurrentTint() const;
  bool IsFading() const;

  // ---- Placement ----
  UI::RectTransform* RectTransform() const;
  // The nearest enabled canvas above; null when none.
  UI::Canvas* Canvas() const;
  // The place in its canvas's draw order, from 0; -1 when the last draw did not include it.
  int Depth() const { return m_depth; }
  // The rectangle in local space, snapped to whole pixels when its canvas asks for pixel-perfect drawing.
  VornEngine::Rect GetPixelAdjustedRect() const;

  // ---- Hits ----
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool value) { m_raycastTarget = value; }
  // True when the point (screen pixels) is inside the rectangle and not clipped away. The event camera is null
  // for overlay canvases. An override may narrow the hit area, never widen it: ray casters rule out points
  // plainly outside the rectangle before asking.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
  // True when the masks above cut the point away; graphics that masks leave alone are never clipped.
  virtual bool IsClippedAt(Vector2 screenPoint, const Camera* eventCamera = nullptr) const;

  // ---- Rebuild ----
  void SetAllDirty();
  void SetVerticesDirty();
  void SetMaterialDirty();
  void SetLayoutDirty();
  // Runs a pending vertex rebuild now (measurement calls need it at once).
  void RebuildNow();
  void Rebuild(CanvasUpdate executing) override;
  void LayoutComplete() override {}
  void GraphicUpdateComplete() override {}

  // ---- Drawn geometry ----
  // The result of the last rebuild, in the graphic's local space. The version grows with every change of
  // vertices, material or texture, so a canvas can tell when its buffers are stale.
  const std::vector<UIVertex>& Vertices() const { return m_vertices; }
  const std::vector<int>& Indices() const { return m_indices; }
  // Empty: every vertex samples MainTexture().
  const std::vector<TextureRange>& TextureRanges() const { return m_textureRanges; }
  std::uint64_t Version() const { return m_version; }
  // True when the vertices no longer match what they sample (a glyph atlas grew); the canvas rebuilds them.
  virtual bool IsGeometryStale() const { return false; }

 protected:
  Graphic() = default;
  explicit Graphic(const VornEngine::Color& color) : m_color(color) {}

  // Fills the mesh; by default one quad over the rectangle in the colour.
  virtual void OnPopulateMesh(VertexHelper& helper);
  virtual void UpdateGeometry();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;
  void OnCanvasHierarchyChanged() override;

 private:
  friend class CanvasBatcher;
  friend class GraphicRegistry;
  void Register();
  void Unregister();

  VornEngine::Color m_color = VornEngine::Color::white;
  Ref<VornEngine::Material> m_material;
  bool m_raycastTarget = true;
  bool m_verticesDirty = true;
  int m_depth = -1;
  Ref<UI::Canvas> m_registeredCanvas;
  std::vector<UIVertex> m_vertices;
  std::vector<int> m_indices;
  std::vector<TextureRange> m_textureRanges;
  std::uint64_t m_version = 1;

  struct Fade {
    VornEngine::Color from = VornEngine::Color::white;
    VornEngine::Color to = VornEngine::Color::white;
    double start = 0;
    float duration = 0;
    bool realTime = false;
  };
  Fade m_fade;
};

}  // namespace VornEngine::UI
