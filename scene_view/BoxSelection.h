#pragma once
// The rectangle a user drags over a scene window to select every object inside it. It draws itself as a sliced
// image on a canvas of its own, decides per object with the effective method whether it is inside (objects outside
// the camera's frustum are never projected), lets Filtering listeners veto single objects, and hands the result to
// Selection listeners or, when nobody listens, to the editor's selection. While a drag has a size it holds the
// tools' active tool, which keeps handles out.

#include <array>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/QvEComponent.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/IBoxSelection.h"
#include "scene_view/SelectionPicker.h"

namespace VornEngine {
class Camera;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class RuntimeTools;

class BoxSelection : public QvEComponent, public IBoxSelection {
 public:
  // The name the rectangle's sliced sprite is loaded by when Graphics is unset.
  static constexpr const char* kSpriteName = "QvH_BoxSelection";

  // ---- Events ----
  BeginBoxSelectionEvent& Begin() override { return m_begin; }
  BoxSelectionFilteringEvent& Filtering() override { return m_filtering; }
  BoxSelectionEvent& Selection() override { return m_selection; }

  // ---- State ----
  bool IsDragging() const override { return m_isDragging; }
  bool IsThresholdPassed() const override;
  VornEngine::Bounds SelectionBounds() const override { return m_selectionBounds; }
  VornEngine::UI::Canvas* Canvas() const override { return m_canvas.Get(); }
  BoxSelectionMethod MethodOverride() const override;
  void SetMethodOverride(BoxSelectionMethod value) override { m_methodOverride = value; }
  BoxSelectionMethod Method() const { return m_method; }
  void SetMethod(BoxSelectionMethod value) { m_method = value; }
  VornEngine::UI::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
  VornEngine::UI::Image* Image() const { return m_image.Get(); }

  // ---- Settings (read at creation) ----
  // Image of the rectangle; loaded by kSpriteName when unset.
  VornEngine::Ref<VornEngine::Sprite> Graphics;
  // Inset of the window rectangle the drag point is clamped to.
  VornEngine::Vector2 ScreenSpaceMargin{2, 2};
  // The canvas draws in the window camera's space and the pointer is the window pointer.
  bool UseCameraSpace = false;
  // A canvas set before creation is used instead of a new "BoxSelection" canvas.
  void SetCanvas(VornEngine::UI::Canvas* canvas) { m_canvas = canvas; }

  // ---- Dragging (called by BoxSelectionInput) ----
  void BeginSelect();
  void EndSelect();

  // ---- Colour-id picking, lent to the hover highlight ----
  SelectionPicker::Renderers Pick(const SelectionPicker::Renderers* renderers, bool filterObjects) const;
  SelectionPicker::Renderers Pick(const SelectionPicker::Renderers* renderers, const VornEngine::Bounds& bounds,
                                  bool filterObjects) const;
  SelectionPicker::Pixels BeginPick(SelectionPicker::TextureSize& textureSize,
                                    const SelectionPicker::Renderers* renderers) const;
  SelectionPicker::Renderers EndPick(const SelectionPicker::Pixels& pixels,
                                     const SelectionPicker::TextureSize& textureSize,
                                     const SelectionPicker::Renderers* renderers) const;

  // Makes the sliced sprite under kSpriteName on its first load; the shared start-up calls it.
  static void RegisterSprite();

 protected:
  // ---- Engine steps ----
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroyOverride() override;
  void OnWindowActivated() override;
  void OnWindowDeactivated() override;

 private:
  using Selected = std::vector<VornEngine::SceneObject*>;
  struct Pass {
    VornEngine::Rect rect;
    Selected objects;
    std::unordered_set<const VornEngine::SceneObject*> seen;
    FilteringArgs args;
  };

  // ---- Helpers ----
  // The pointer in the canvas's local space; false when it cannot be mapped.
  bool GetPoint(VornEngine::Vector2& point) const;
  VornEngine::Vector2 WindowPointerScreenPoint() const;
  void HitTest();
  void TrySelect(Pass& pass, const VornEngine::Camera& camera, const std::array<VornEngine::Plane, 6>& planes,
                 const VornEngine::Bounds& bounds, VornEngine::SceneObject* object);
  bool AnyVertexInside(const Pass& pass, const VornEngine::Camera& camera, VornEngine::SceneObject* object) const;
  void Offer(Pass& pass, VornEngine::SceneObject* object);
  void HideRectangle();
  void ReleaseActiveTool();
  RuntimeTools* Tools() const;

  BeginBoxSelectionEvent m_begin;
  BoxSelectionFilteringEvent m_filtering;
  BoxSelectionEvent m_selection;
  VornEngine::Ref<VornEngine::UI::Image> m_image;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_rectTransform;
  VornEngine::Ref<VornEngine::UI::Canvas> m_canvas;
  bool m_isDragging = false;
  VornEngine::Vector3 m_startMousePosition{};
  VornEngine::Vector2 m_startPt{};
  VornEngine::Vector2 m_endPt{};
  VornEngine::Ref<VornEngine::Camera> m_windowCanvasCamera;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_windowRectTransform;
  BoxSelectionMethod m_method = BoxSelectionMethod::Vertex;
  BoxSelectionMethod m_methodOverride = BoxSelectionMethod::Vertex;
  VornEngine::Bounds m_selectionBounds{};
  std::unique_ptr<SelectionPicker> m_selectionRenderer;
  VornEngine::Ref<RuntimeWindow> m_registeredWindow;
};

}  // namespace Arbelt::QvCommon
