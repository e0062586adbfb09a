#pragma once
// A uniform Catmull-Rom curve (tension one half). An open curve's first and last points only shape its ends: it runs
// from point 1 to point N - 2 over max(N - 3, 0) segments; a looping curve runs through all N points over N
// segments. While terminal points are hidden on an open curve, moving a point next to an end mirrors that end so
// the end's shape follows.

#include "tools/deformer/BaseSpline.h"

namespace Arbelt::Spline3 {

class CatmullRomSpline : public BaseSpline {
 public:
  // ---- Scene settings ----
  std::vector<VornEngine::Vector3> m_controlPoints;
  std::vector<ControlPointSettings> m_settings;
  bool m_showTerminalPoints = false;
  bool m_isLooping = true;
  bool m_isSelectable = true;

  const std::vector<VornEngine::Vector3>& LocalControlPoints() const override { return m_controlPoints; }
  void SetLocalControlPoints(std::vector<VornEngine::Vector3> points) override { m_controlPoints = std::move(points); }
  const std::vector<ControlPointSettings>& Settings() const override { return m_settings; }
  void SetSettings(std::vector<ControlPointSettings> settings) override { m_settings = std::move(settings); }
  int ControlPointCount() const override { return static_cast<int>(m_controlPoints.size()); }
  int SegmentsCount() const override;

  bool IsLooping() const override { return m_isLooping; }
  void SetIsLooping(bool value) override;
  bool IsSelectable() const override { return m_isSelectable; }
  void SetIsSelectable(bool value) override { m_isSelectable = value; }
  bool ShowTerminalPoints() const override { return m_showTerminalPoints; }
  void SetShowTerminalPoints(bool value) override;

  int Insert(int segmentIndex, float offset) override;
  void Append(float distance) override;
  void Prepend(float distance) override;
  void Remove(int index) override;

  VornEngine::Vector3 GetPosition(float t) const override;
  VornEngine::Vector3 GetPosition(int segmentIndex, float t) const override;
  VornEngine::Vector3 GetLocalPosition(float t) const override;
  VornEngine::Vector3 GetLocalPosition(int segmentIndex, float t) const override;
  VornEngine::Vector3 GetTangent(float t) const override;
  VornEngine::Vector3 GetTangent(int segmentIndex, float t) const override;
  VornEngine::Vector3 GetLocalTangent(float t) const override;
  VornEngine::Vector3 GetLocalTangent(int segmentIndex, float t) const override;
  VornEngine::Vector3 GetDirection(float t) const override;
  VornEngine::Vector3 GetDirection(int segmentIndex, float t) const override;
  VornEngine::Vector3 GetLocalDirection(float t) const override;
  VornEngine::Vector3 GetLocalDirection(int segmentIndex, float t) const override;

  void SetControlPoint(int index, const VornEngine::Vector3& position) override;
  void SetLocalControlPoint(int index, const VornEngine::Vector3& position) override;
  void SetSettings(int index, const ControlPointSettings& settings) override;

  float GetT(int segmentIndex) const override;
  int GetSegmentIndex(float& t) const override;

  VornEngine::Vector3 GetControlPoint(int index) const override;
  VornEngine::Vector3 GetLocalControlPoint(int index) const override;
  const ControlPointSettings& GetSettings(int index, bool useSegmentIndex) const override;

  std::unique_ptr<BaseSplineState> GetState() const override;
  void SetState(const BaseSplineState& state) override;

 protected:
  void OnCreate() override;

 private:
  // The four points of a segment, in local space or mapped to world space.
  struct SegmentPoints {
    VornEngine::Vector3 p0, p1, p2, p3;
  };
  // Wraps -1, N and N + 1 to N - 1, 0 and 1; nothing else.
  int ClampIndex(int index) const;
  int SegmentBase(int segmentIndex) const;
  SegmentPoints Points(int segmentIndex, bool world) const;
  VornEngine::Vector3 Position(int segmentIndex, float t, bool world) const;
  VornEngine::Vector3 Tangent(int segmentIndex, float t, bool world) const;
  // Evaluates at a global t through the segment it falls in.
  template <typename Eval>
  VornEngine::Vector3 AtGlobal(float t, Eval eval) const;
  void CheckIndex(int index, const char* operation) const;
};

}  // namespace Arbelt::Spline3
