#pragma once
// Finds the editable object under the pointer in the active scene window and keeps its renderers in a renderers
// cache registered as "HighlightRenderers". It picks by a ray cast against colliders, or by colour ids through the
// window's box selection: one picture each time the camera comes to rest or the scene changes, decoded at every
// pointer move. Nothing is picked while the camera moves (and for 0.2 s after), while the pointer is over an axis of
// the current handle, or while box selection is the active tool; nothing is cast or decoded while neither the
// pointer, the camera nor the scene changed. The active scene window's camera draws the cache over the hovered
// renderers as a translucent tint in the selection colour, lighter than the selection outline.

#include <memory>
#include <optional>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "scene_view/IRuntimeHighlightComponent.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "scene_view/OutlineEffect.h"
#include "scene_view/SelectionPicker.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/RenderersCache.h"

namespace Arbelt::QvCommon {

class BoxSelection;
class RuntimeWindow;

class RuntimeHighlightComponent : public VornEngine::ScriptBehaviour, public IRuntimeHighlightComponent {
 public:
  // The name the highlight's cache is registered under in the service locator.
  static constexpr const char* kCacheName = "HighlightRenderers";
  // The selection outline's colour, a quarter strong: a wash over the hovered surfaces.
  static constexpr VornEngine::Color HighlightColor{OutlineEffect::DefaultOutlineColor.r,
                                                    OutlineEffect::DefaultOutlineColor.g,
                                                    OutlineEffect::DefaultOutlineColor.b, 0.25f};

  // ---- Trackers ----
  // The pointer moved since the last Track.
  class PointerMovementTracker {
   public:
    explicit PointerMovementTracker(IQvE* editor) : m_editor(editor) {}
    IQvE* Editor() const { return m_editor.Get(); }
    bool IsMoving() const { return m_isMoving; }
    void Track();

   private:
    VornEngine::Vector2 m_prevPointer{};
    InterfaceRef<IQvE> m_editor;
    bool m_isMoving = false;
  };

  // The active window's camera moved, the editor is viewing or the pointer left the window: counts as moving until
  // 0.2 s after the last such frame.
  class CameraMovementTracker {
   public:
    static constexpr float kCooldown = 0.2f;

    explicit CameraMovementTracker(IQvE* editor) : m_editor(editor) {}
    IQvE* Editor() const { return m_editor.Get(); }
    RuntimeWindow* ActiveWindow() const { return m_activeWindow.Get(); }
    // A different window's current ray becomes the stored one.
    void SetActiveWindow(RuntimeWindow* window);
    bool IsMoving() const { return m_isMoving; }
    // From the window camera's position along its forward direction.
    VornEngine::Ray Ray() const;
    // Nothing without an active window.
    void Track();

   private:
    VornEngine::Ray m_prevRay;
    VornEngine::Ref<RuntimeWindow> m_activeWindow;
    InterfaceRef<IQvE> m_editor;
    float m_cooldownTime = 0.0f;
    bool m_isMoving = false;
  };

  RuntimeHighlightComponent() = default;
  RuntimeHighlightComponent& operator=(const RuntimeHighlightComponent&) = delete;

  // ---- Scene settings ----
  // Ray casts against colliders when true, colour-id pictures when false.
  bool m_useColliders = true;

  // ---- IRuntimeHighlightComponent ----
  VornEngine::Event<>& HighlightChanged() override { return m_highlightChanged; }
  bool Enabled() const override { return Behaviour::Enabled(); }
  void SetEnabled(bool value) override { Behaviour::SetEnabled(value); }
  std::vector<VornEngine::Renderer*> Rendererers() const override;
  void Highlight(VornEngine::SceneObject* object) override;
  void ClearHighlight() override;
  // The cache made at the first frame; null before.
  RenderersCache* Cache() const { return m_cache.Get(); }
  // What draws the cache into the active scene window's camera; null without one.
  IQvECamera* DrawingCamera() const { return m_drawingCamera.Get(); }

 protected:
  // ---- Engine steps ----
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  using RendererRefs = std::vector<VornEngine::Ref<VornEngine::Renderer>>;

  // ---- Picking ----
  void RaycastStep();
  void ColourIdStep();
  void TakePicture();
  void TrackMovement();
  bool IsPickingBlocked() const;
  bool IsPointerOverHandle() const;
  bool IsBoxSelectionActiveTool() const;
  BoxSelection* GetBoxSelection() const;
  // Every renderer under the roots of the renderers' objects, each root once, when the selection mode is Root.
  std::vector<VornEngine::Renderer*> ExpandToRoots(const std::vector<VornEngine::Renderer*>& renderers) const;
  void ForgetPicked();
  void Replace(const std::vector<VornEngine::Renderer*>& renderers);

  // ---- Drawing ----
  // Moves the tint to the window's camera; none takes it away.
  void DrawIn(RuntimeWindow* window);

  // ---- Notifications ----
  void OnActiveWindowChanged();
  void BindToWindow(RuntimeWindow* window);
  void ForceUpdate() { m_updateRenderers = true; }

  VornEngine::Event<> m_highlightChanged;
  int m_raycastMask = 0;
  InterfaceRef<IQvE> m_editor;
  bool m_updateRenderers = false;
  bool m_allowPickRenderers = false;
  RendererRefs m_allRenderers;
  // In ray-cast mode exactly one slot.
  std::optional<RendererRefs> m_pickedRenderers;
  InterfaceRef<IRuntimeSelectionComponent> m_selectionComponent;
  std::unique_ptr<CameraMovementTracker> m_cameraTracker;
  std::unique_ptr<PointerMovementTracker> m_pointerMovementTracker;
  SelectionPicker::Pixels m_texPixels;
  SelectionPicker::TextureSize m_texSize;
  VornEngine::Ref<RenderersCache> m_cache;
  VornEngine::Ref<VornEngine::Material> m_tint;
  // Made by the graphics service for the window camera; owned, destroyed when the window changes.
  InterfaceRef<IQvECamera> m_drawingCamera;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::QvCommon
