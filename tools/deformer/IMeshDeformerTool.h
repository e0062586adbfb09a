#pragma once
// The scene-wide service behind the deformer window: adds deformers to meshes, picks and drags their control points
// in the scene window, subdivides deformed meshes and removes deformers, each change one undo step.

#include "platform/engine/Event.h"
#include "platform/engine/Vector2.h"
#include "tools/deformer/MeshExtensions.h"

namespace VornEngine {
class Camera;
}  // namespace VornEngine

namespace Arbelt::MeshDeformer3 {

// Object: normal selection, curves hidden. ControlPoint: curves shown, taps in the scene pick their points. Settings:
// as ControlPoint in the scene, the window shows the deformer's settings.
enum class MeshDeformerToolMode { Object = 0, ControlPoint = 1, Settings = 2 };

class IMeshDeformerTool {
 public:
  virtual ~IMeshDeformerTool() = default;

  // After the picked point changed.
  virtual VornEngine::Event<>& SelectionChanged() = 0;
  virtual VornEngine::Event<>& ModeChanged() = 0;
  virtual MeshDeformerToolMode Mode() const = 0;
  virtual void SetMode(MeshDeformerToolMode value) = 0;

  // ---- Settings of the selected deformer (false, 0 and nothing without one) ----
  virtual bool ShowTerminalPoints() const = 0;
  virtual void SetShowTerminalPoints(bool value) = 0;
  virtual int PointsPerSegment() const = 0;
  virtual void SetPointsPerSegment(int value) = 0;
  virtual bool ShowOriginal() const = 0;
  virtual void SetShowOriginal(bool value) = 0;

  // ---- Scene input ----
  // A tap at a screen point: picks a control point, or selects the deformer whose bent copy is under it.
  virtual void SelectControlPoint(const VornEngine::Camera& camera, const VornEngine::Vector2& point) = 0;
  // Called every frame outside taps; true while the position handle drags the picked point. With extend the point
  // is duplicated first.
  virtual bool DragControlPoint(bool extend) = 0;

  // ---- Commands, each with its enabled check ----
  virtual bool CanDeform() const = 0;
  virtual void DeformAxis(Axis axis) = 0;
  virtual bool CanSubdivide() const = 0;
  virtual void Subdivide() = 0;
  virtual bool CanAppend() const = 0;
  virtual void Append() = 0;
  virtual bool CanRemove() const = 0;
  virtual void Remove() = 0;
  virtual bool CanDestroy() const = 0;
  virtual void Destroy() = 0;
};

}  // namespace Arbelt::MeshDeformer3
