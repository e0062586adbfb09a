#pragma once
// The curve contract of scene objects: control points in the object's own space, each with a settings record,
// evaluated by a global parameter t in 0..1 or by (segment, local t), in local or world space. A curve keeps a
// SplineRenderer beside it (found or added on creation, disabled until a tool shows it) and refreshes it after
// every edit: positions only after a point moved, in full after structural and flag changes.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "tools/deformer/ControlPointSettings.h"

namespace Arbelt::Spline3 {

class SplineRenderer;

// A saved curve, for undo. The point array is kept as given; the settings records are deep copies.
class BaseSplineState {
 public:
  BaseSplineState(std::vector<VornEngine::Vector3> controlPoints, const std::vector<ControlPointSettings>& settings,
                  bool isSelectable, bool isLooping)
      : ControlPoints(std::move(controlPoints)), Settings(settings), IsSelectable(isSelectable), IsLooping(isLooping) {}
  virtual ~BaseSplineState() = default;

  std::vector<VornEngine::Vector3> ControlPoints;
  std::vector<ControlPointSettings> Settings;
  bool IsSelectable = true;
  bool IsLooping = true;
};

class BaseSpline : public VornEngine::ScriptBehaviour {
 public:
  // ---- Points and records ----
  virtual const std::vector<VornEngine::Vector3>& LocalControlPoints() const = 0;
  virtual void SetLocalControlPoints(std::vector<VornEngine::Vector3> points) = 0;
  virtual const std::vector<ControlPointSettings>& Settings() const = 0;
  virtual void SetSettings(std::vector<ControlPointSettings> settings) = 0;
  virtual int ControlPointCount() const = 0;
  virtual int SegmentsCount() const = 0;

  // ---- Flags ----
  virtual bool IsLooping() const = 0;
  virtual void SetIsLooping(bool value) = 0;
  virtual bool IsSelectable() const = 0;
  virtual void SetIsSelectable(bool value) = 0;
  virtual bool ShowTerminalPoints() const = 0;
  virtual void SetShowTerminalPoints(bool value) = 0;

  // ---- Structural edits ----
  // Inserts the curve point at offset along the span starting at segmentIndex; answers the new point's index.
  virtual int Insert(int segmentIndex, float offset);
  virtual void Append(float distance) = 0;
  virtual void Prepend(float distance) = 0;
  // Throws ArgumentOutOfRangeException for an index outside the points.
  virtual void Remove(int index) = 0;

  // ---- Evaluation ----
  virtual VornEngine::Vector3 GetPosition(float t) const = 0;
  virtual VornEngine::Vector3 GetPosition(int segmentIndex, float t) const = 0;
  virtual VornEngine::Vector3 GetLocalPosition(float t) const = 0;
  virtual VornEngine::Vector3 GetLocalPosition(int segmentIndex, float t) const = 0;
  virtual VornEngine::Vector3 GetTangent(float t) const = 0;
  virtual VornEngine::Vector3 GetTangent(int segmentIndex, float t) const = 0;
  virtual VornEngine::Vector3 GetLocalTangent(float t) const = 0;
  virtual VornEngine::Vector3 GetLocalTangent(int segmentIndex, float t) const = 0;
  virtual VornEngine::Vector3 GetDirection(float t) const = 0;
  virtual VornEngine::Vector3 GetDirection(int segmentIndex, float t) const = 0;
  virtual VornEngine::Vector3 GetLocalDirection(float t) const = 0;
  virtual VornEngine::Vector3 GetLocalDirection(int segmentIndex, float t) const = 0;

  // ---- Point edits (out-of-range indexes throw ArgumentOutOfRangeException) ----
  virtual void SetControlPoint(int index, const VornEngine::Vector3& position) = 0;
  virtual void SetLocalControlPoint(int index, const VornEngine::Vector3& position) = 0;
  virtual void SetSettings(int index, const ControlPointSettings& settings) = 0;

  virtual void Refresh(bool positionsOnly);

  // ---- Parameters ----
  virtual float GetT(int segmentIndex) const = 0;
  // Turns t (clamped to 0..1) into the local parameter of the segment it falls in and answers that segment.
  virtual int GetSegmentIndex(float& t) const = 0;

  virtual VornEngine::Vector3 GetControlPoint(int index) const = 0;
  virtual VornEngine::Vector3 GetLocalControlPoint(int index) const = 0;
  virtual const ControlPointSettings& GetSettings(int index, bool useSegmentIndex) const = 0;

  // ---- Undo ----
  virtual std::unique_ptr<BaseSplineState> GetState() const = 0;
  // Restores points, records and the selectable flag; the looping flag stays as it is.
  virtual void SetState(const BaseSplineState& state) = 0;

  SplineRenderer* Renderer() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  VornEngine::Ref<SplineRenderer> m_renderer;
};

}  // namespace Arbelt::Spline3
