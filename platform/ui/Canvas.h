#pragma once
// The root of a UI: where its rectangles are placed and in which order canvases draw. A root canvas on the screen
// covers it: its rectangle is the screen in pixels divided by the scale factor, scaled back up by the scale
// factor, so world coordinates below it are screen pixels, following resizes. A canvas inside another takes the
// root's scale factor and sorts with it unless it overrides sorting.
//
// A screen-space-camera root stands planeDistance in front of its camera, turned as the camera, filling its view:
// its rectangle is the camera's pixel size divided by the scale factor, scaled to the view's size at that distance.
// It follows the camera and its viewport every canvas update. Without a camera (none set, or destroyed), or when
// there is no view to fill (a plane distance not above 0, an empty viewport), it is placed as an overlay.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RenderMode.h"

namespace VornEngine {
class Camera;
}

namespace VornEngine::UI {

class RectTransform;

class Canvas : public Behaviour {
 public:
  Canvas() = default;
  // Copies every setting, the world camera included (as Instantiate does); defined where Camera is complete.
  Canvas& operator=(const Canvas& other);

  // ---- Placement ----
  RenderMode GetRenderMode() const { return m_renderMode; }
  void SetRenderMode(RenderMode mode);
  // The camera a screen-space-camera canvas stands in front of; null when none is set or it was destroyed.
  Camera* WorldCamera() const { return m_worldCamera.Get(); }
  void SetWorldCamera(Camera* camera);
  float PlaneDistance() const { return m_planeDistance; }
  void SetPlaneDistance(float distance);
  // A nested canvas reads its root's. Set on a root only (a nested canvas ignores it); not finite or not positive
  // is refused with ArgumentException, so nothing below can be divided by zero.
  float ScaleFactor() const;
  void SetScaleFactor(float factor);
  float ReferencePixelsPerUnit() const;
  void SetReferencePixelsPerUnit(float pixelsPerUnit);
  // The canvas's area on the screen in pixels (its camera's viewport in camera mode); for a world canvas its
  // rectangle's size at the origin.
  VornEngine::Rect PixelRect() const;

  // ---- Sorting ----
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order);  // clamped to -32768..32767
  bool OverrideSorting() const { return m_overrideSorting; }
  void SetOverrideSorting(bool value) { m_overrideSorting = value; }
  int SortingLayerID() const { return m_sortingLayerID; }
  void SetSortingLayerID(int id) { m_sortingLayerID = id; }
  const std::string& SortingLayerName() const { return m_sortingLayerName; }
  void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
  // Only the default layer exists, whose value is 0.
  int SortingLayerValue() const { return 0; }
  // Place of the root canvas among the root canvases drawn on the screen, by sorting layer, order, then
  // hierarchy; kept from the last canvas update.
  int RenderOrder() const;

  // ---- Tree ----
  bool IsRootCanvas() const;
  // The top canvas of the enabled canvases from here up, this one when it is the root.
  Canvas* RootCanvas() const;
  // The nearest enabled canvas on the object or above it, or null.
  static Canvas* FindFor(const VornEngine::SceneObject& object);
  // Runs the canvas update now: scalers, root rectangles, layouts and graphics.
  static void ForceUpdateCanvases();

  // ---- Stored settings ----
  bool OverridePixelPerfect() const { return m_overridePixelPerfect; }
  void SetOverridePixelPerfect(bool value) { m_overridePixelPerfect = value; }
  bool PixelPerfect() const { return m_pixelPerfect; }
  void SetPixelPerfect(bool value) { m_pixelPerfect = value; }
  int TargetDisplay() const { return m_targetDisplay; }
  void SetTargetDisplay(int display) { m_targetDisplay = display; }
  int AdditionalShaderChannels() const { return m_additionalShaderChannels; }
  void SetAdditionalShaderChannels(int channels) { m_additionalShaderChannels = channels; }
  float NormalizedSortingGridSize() const { return m_normalizedSortingGridSize; }
  void SetNormalizedSortingGridSize(float size) { m_normalizedSortingGridSize = size; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  friend class CanvasUpdateRegistry;
  bool CoversScreen() const { return m_renderMode != RenderMode::WorldSpace; }
  // The camera this canvas is placed in front of: set, alive, and in camera mode; else null (overlay).
  Camera* PlacingCamera() const;
  // A root covering the screen takes its size and drives its own rectangle; nothing otherwise.
  void UpdateRootPlacement();
  void TellHierarchy();

  RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> m_worldCamera;
  float m_planeDistance = 100.0f;
  float m_scaleFactor = 1.0f;
  float m_referencePixelsPerUnit = 100.0f;
  int m_sortingOrder = 0;
  bool m_overrideSorting = false;
  int m_sortingLayerID = 0;
  std::string m_sortingLayerName = "Default";
  int m_renderOrder = 0;
  bool m_overridePixelPerfect = false;
  bool m_pixelPerfect = false;
  int m_targetDisplay = 0;
  int m_additionalShaderChannels = 0;
  float m_normalizedSortingGridSize = 0.1f;
};

}  // namespace VornEngine::UI
