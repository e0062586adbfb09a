#pragma once
// The rectangle the 2D UV view lays around the selected texture coordinates. Dragging its body moves them, one of
// eight grips resizes them (the corner grips scale both sides by the larger ratio about the opposite corner) and a
// ninth grip turns them. During a drag it raises OnUVHandleChanging every frame with the change since the drag
// began; on release, a second finger or a modal panel it raises OnUVHandleChanged once. It works in the handle
// frame: canvas units with the origin at the lower-left corner of the view's 512 × 512 panel. Grips and lines take
// no UI hits, so a press on them reaches the view image and is matched to a grip by distance.

#include <optional>

#include "mesh/model/UVHandleSizeChange.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::PlykitIntegration {

class UVResizeHandle : public VornEngine::ScriptBehaviour {
 public:
  using UVHandleSizeChange = PlykitIntegration::UVHandleSizeChange;
  // The handlers of the two events.
  using UVHandleChanging = VornEngine::Event<UVHandleSizeChange>::Handler;
  using UVHandleChanged = VornEngine::Event<UVHandleSizeChange>::Handler;
  using Rect = VornEngine::Ref<VornEngine::UI::RectTransform>;

  // Every frame of a drag, with the change since it began.
  VornEngine::Event<UVHandleSizeChange> OnUVHandleChanging;
  // Once when a drag ends.
  VornEngine::Event<UVHandleSizeChange> OnUVHandleChanged;

  // ---- Scene ----
  Rect ROT, TL, TM, TR, ML, MR, BL, BM, BR;
  Rect TopLine, BottomLine, LeftLine, RightLine, RotLine;
  // Parent of the grips and lines.
  Rect SelfRect;
  Rect uvRawImage;
  VornEngine::Ref<VornEngine::UI::Canvas> uvCanvas;
  // The view's content transform: its local position pans and its local scale zooms.
  VornEngine::Ref<VornEngine::Transform> CustomUvEditorOffset;
  VornEngine::Ref<VornEngine::UI::GraphicRaycaster> graphicRaycaster;
  VornEngine::Ref<VornEngine::UI::EventSystem> eventSystem;

  // ---- State ----
  // Lower-left corner, handle frame.
  VornEngine::Vector2 position{0, 0};
  float width = 100;
  float height = 100;
  float rotation = 0;
  VornEngine::Vector2 oldPosition;
  float oldWidth = 0;
  float oldHeight = 0;
  float oldRotation = 0;
  // The pointer in graph space when the drag began.
  VornEngine::Vector3 oldMousePosition;
  // The grabbed grip, or SelfRect for a move.
  Rect selectedHandle;
  bool clickStarted = false;
  Rect parentRect;
  // Set by the main screen while one of its modal panels is shown: input is ignored then.
  static inline bool ModalShown = false;

  // ---- Layout ----
  void UpdateSize(bool showRotationHandle);
  // From the view's panel frame; each side at least 60 about the same centre, no turn.
  void SetRectangle(VornEngine::Vector2 min, VornEngine::Vector2 max);
  void SetShowHandle(bool show);

  // ---- Grips ----
  bool InUse() const { return static_cast<bool>(selectedHandle); }
  bool IsTouchingHandle() const { return InUse(); }
  void ClearSelectedHandle() { selectedHandle = nullptr; }
  // The first grip within ROT's on-screen width of the pointer, in the order ROT, TL, TM, TR, ML, MR, BL, BM, BR.
  VornEngine::UI::RectTransform* GetTouchingHandle() const;
  // The pointer inside SelfRect as it stands, turn included.
  bool MousePointInsideControl() const;

  // ---- Typed values, in UV units (through the 2D UV view; zero and nothing without one) ----
  VornEngine::Vector2 GetUvCenterPosition() const;
  VornEngine::Vector2 GetUvScalePosition() const;
  float GetUvRotation() const { return rotation; }
  // One typed value at a time: a new centre, a new turn or a new size (kept about the same centre); applied through
  // the view as one transform of the selected coordinates.
  bool SetNewUvHandle(std::optional<VornEngine::Vector2> newPosition, std::optional<float> newRotation,
                      std::optional<VornEngine::Vector2> newSize);

  // ---- Pointer ----
  static VornEngine::Vector3 GetScreenPoint();
  VornEngine::Vector3 MousePointConverted() const { return GetMousePointConverted(GetScreenPoint()); }
  // The screen point in the view's graph space; zero before the component started.
  VornEngine::Vector3 GetMousePointConverted(VornEngine::Vector3 screenPoint) const;
  bool IsMouseOverUIElement(const VornEngine::SceneObject* element, bool onlyFirst) const;
  // Presses are allowed, one touch is down, and only one.
  static bool GetMouseButton();

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void ApplyGrip(VornEngine::Vector2 d);
  UVHandleSizeChange Change() const;
  VornEngine::Camera* CanvasCamera() const;
};

}  // namespace Arbelt::PlykitIntegration
