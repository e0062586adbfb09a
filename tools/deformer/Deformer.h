#pragma once
// Bends its object's mesh along a curve without changing the mesh: the object's own renderer and collider are hidden
// and generated children ("Segment", never saved) show bent copies instead, one copy per PointsPerSegment() + 1
// curve segments, laid end to end. Every curve operation goes to an inner open Catmull-Rom curve on the same object;
// structural edits and state restores rebuild the copies, a moved point re-bends only the copies it shapes.

#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "tools/deformer/BaseSpline.h"
#include "tools/deformer/MeshExtensions.h"

namespace VornEngine {
class Mesh;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
}  // namespace VornEngine

namespace Arbelt::MeshDeformer3 {

class Segment;

// A saved deformer, for undo: the curve's and the axis.
class DeformerState : public Spline3::BaseSplineState {
 public:
  DeformerState(std::vector<VornEngine::Vector3> controlPoints,
                const std::vector<Spline3::ControlPointSettings>& settings, bool isSelectable, bool isLooping,
                MeshDeformer3::Axis axis)
      : BaseSplineState(std::move(controlPoints), settings, isSelectable, isLooping), Axis(axis) {}

  MeshDeformer3::Axis Axis;
};

class Deformer : public Spline3::BaseSpline {
 public:
  // ---- Class-wide events ----
  static VornEngine::Event<Deformer*>& Created();
  static VornEngine::Event<Deformer*>& Destroyed();
  // At the end of every rebuild and re-bend.
  static VornEngine::Event<Deformer*>& Refreshed();
  static VornEngine::Event<Deformer*>& OriginalMeshVisibilityChanged();

  // ---- Scene settings ----
  MeshDeformer3::Axis m_axis = MeshDeformer3::Axis::Z;
  // Slice intervals per copy, shared among the curve segments it spans.
  int m_approximation = 50;
  bool m_isSelectable = true;
  int m_pointsPerSegment = 0;
  bool m_isOriginalVisible = false;

  // ---- Mesh and copies ----
  // The object's own render mesh (the undeformed source), or null.
  VornEngine::Mesh* Mesh() const;
  VornEngine::Mesh* ColliderMesh() const;
  const std::vector<Contact>& Contacts() const { return m_contacts; }
  const std::vector<Contact>& ColliderContacts() const { return m_colliderContacts; }
  // The live copies, in curve order.
  std::vector<Segment*> Segments() const;

  // ---- Settings (none of them rebuilds: callers refresh) ----
  MeshDeformer3::Axis Axis() const { return m_axis; }
  void SetAxis(MeshDeformer3::Axis axis) { m_axis = axis; }
  int Approximation() const { return m_approximation; }
  int PointsPerSegment() const { return m_pointsPerSegment; }
  // Stores max(value, 0).
  void SetPointsPerSegment(int value);
  bool IsOriginalMeshVisible() const { return m_isOriginalVisible; }
  // Shown: the object's own renderer and collider on, the copies destroyed; hidden: those off, the copies rebuilt.
  void SetIsOriginalMeshVisible(bool value);

  // Full rebuild (wrapAndDeform) or re-bend: of every copy for controlPointIndex -1, else of those the point shapes.
  void Refresh(bool wrapAndDeform, int controlPointIndex);
  using BaseSpline::Refresh;

  // ---- The curve (forwarded to the inner curve) ----
  const std::vector<VornEngine::Vector3>& LocalControlPoints() const override;
  void SetLocalControlPoints(std::vector<VornEngine::Vector3> points) override;
  const std::vector<Spline3::ControlPointSettings>& Settings() const override;
  void SetSettings(std::vector<Spline3::ControlPointSettings> settings) override;
  int ControlPointCount() const override;
  int SegmentsCount() const override;
  bool IsLooping() const override;
  void SetIsLooping(bool value) override;
  // The deformer's own flag: the inner curve is never offered to the picker.
  bool IsSelectable() const override { return m_isSelectable; }
  void SetIsSelectable(bool value) override { m_isSelectable = value; }
  bool ShowTerminalPoints() const override;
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
  void SetSettings(int index, const Spline3::ControlPointSettings& settings) override;

  float GetT(int segmentIndex) const override;
  int GetSegmentIndex(float& t) const override;
  VornEngine::Vector3 GetControlPoint(int index) const override;
  VornEngine::Vector3 GetLocalControlPoint(int index) const override;
  const Spline3::ControlPointSettings& GetSettings(int index, bool useSegmentIndex) const override;

  // ---- Undo ----
  // A DeformerState.
  std::unique_ptr<Spline3::BaseSplineState> GetState() const override;
  // Needs a DeformerState (anything else throws InvalidCastException before anything changes); restores the curve,
  // the selectable flag and the axis, then rebuilds.
  void SetState(const Spline3::BaseSplineState& state) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Spline3::BaseSpline& Curve() const;
  // Lays the curve's one segment straight through the mesh along the axis.
  void Initialize();
  void Rebuild();
  void Rebend(int controlPointIndex);
  void SlerpContacts();
  void ApplySourceVisibility(bool visible);
  void DestroySegments();

  VornEngine::Ref<Spline3::BaseSpline> m_spline;
  VornEngine::Ref<VornEngine::MeshFilter> m_filter;
  VornEngine::Ref<VornEngine::MeshCollider> m_collider;
  VornEngine::Ref<VornEngine::MeshRenderer> m_meshRenderer;
  std::vector<Contact> m_contacts;
  std::vector<Contact> m_colliderContacts;
  std::vector<VornEngine::Ref<Segment>> m_segments;
  bool m_initialize = false;
};

}  // namespace Arbelt::MeshDeformer3
