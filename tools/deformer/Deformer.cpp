/*
 * Lays bent copies of a mesh along an inner curve and keeps them in step with it. OnCreate finds
 * or adds the curve, OnFirstFrame looks up the mesh components and makes the first build, and from
 * then on edits pass through Curve() and end in Refresh. Refresh either rebuilds the copies from
 * the source mesh (Rebuild) or bends existing ones again (Rebend); both finish by joining
 * neighbours in SlerpContacts, using the contacts that the last rebuild found. The list of copies
 * is shared state: Rebuild fills it in curve order and Rebend picks from it by position.
 */
#include "tools/deformer/Deformer.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/MeshCollider.h"
#include "tools/deformer/CatmullRomSpline.h"
#include "tools/deformer/Segment.h"
#include "tools/deformer/SplineRenderer.h"

namespace Arbelt::MeshDeformer3 {

using Spline3::BaseSpline;
using Spline3::BaseSplineState;
using Spline3::ControlPointSettings;
using VornEngine::Vector3;

namespace {

// Used for the render mesh and the collider mesh alike, so the contacts of both are found under
// the same threshold.
constexpr float kSeamThreshold = 0.999f;

// Gives each copy a mesh of its own, so bending one changes neither the shared source nor the
// other copies. Null in gives null out.
VornEngine::Mesh* CopyOf(const VornEngine::Mesh* mesh) {
  if (!mesh) return nullptr;
  VornEngine::Mesh* copy = VornEngine::Object::Instantiate(mesh);
  copy->SetName(mesh->Name());
  copy->SetHideFlags(VornEngine::HideFlags::NotSaved);
  return copy;
}

}  // namespace

// The four events are function-local statics, built on first use, so another static initializer
// can subscribe without depending on initialization order. Each is shared by all deformers and
// passes the one concerned.
VornEngine::Event<Deformer*>& Deformer::Created() {
  static VornEngine::Event<Deformer*> event;
  return event;
}
VornEngine::Event<Deformer*>& Deformer::Destroyed() {
  static VornEngine::Event<Deformer*> event;
  return event;
}
VornEngine::Event<Deformer*>& Deformer::Refreshed() {
  static VornEngine::Event<Deformer*> event;
  return event;
}
VornEngine::Event<Deformer*>& Deformer::OriginalMeshVisibilityChanged() {
  static VornEngine::Event<Deformer*> event;
  return event;
}

// ---- Lifecycle ----

void Deformer::OnCreate() {
  // The curve and its renderer belong to the inner curve: the deformer only forwards, so it takes no renderer of
  // its own.
  for (BaseSpline* spline : SceneObject()->GetComponents<BaseSpline>()) {
    // The deformer is itself a BaseSpline and so turns up in this list; taking it as its own inner
    // curve would make every forwarded call recurse without end.
    if (spline != this) {
      m_spline = spline;
      break;
    }
  }
  if (!m_spline) {
    auto* curve = SceneObject()->AddComponent<Spline3::CatmullRomSpline>();
    curve->SetIsLooping(false);
    m_spline = curve;
    // Only noted here: laying the points needs the mesh bounds, and the mesh filter is not looked
    // up until OnFirstFrame.
    m_initialize = true;
  } else {
    // A curve that already has segments keeps its shape; only an empty one is laid out afresh.
    m_initialize = m_spline->SegmentsCount() == 0;
  }
  m_spline->SetIsSelectable(false);
  m_renderer = m_spline->Renderer();
}

// The component lookups come first because Mesh(), ColliderMesh() and ApplySourceVisibility read
// them. Created is raised ahead of the full build, so its listeners run before the copies of that
// build exist.
void Deformer::OnFirstFrame() {
  m_filter = SceneObject()->GetComponent<VornEngine::MeshFilter>();
  m_collider = SceneObject()->GetComponent<VornEngine::MeshCollider>();
  m_meshRenderer = SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  ApplySourceVisibility(m_isOriginalVisible);
  if (m_initialize) Initialize();
  Created().Raise(this);
  Refresh(true, -1);
}

// Takes the inner curve along, even one that was already on the object, and turns the source
// renderer and collider back on so that the object stays visible without its deformer. Destroyed
// is raised last, when Segments() is already empty.
void Deformer::OnDestroy() {
  if (BaseSpline* spline = m_spline.Get()) VornEngine::Object::Destroy(spline);
  m_isOriginalVisible = true;
  ApplySourceVisibility(true);
  // The copies may be going with the object itself: they leave at the end of the frame, never half-destroyed.
  for (Segment* segment : Segments()) VornEngine::Object::Destroy(segment->SceneObject());
  m_segments.clear();
  Destroyed().Raise(this);
}

// Lays four evenly spaced points along the axis, the middle two on the mesh's ends. With ends at
// -1 and 1 the points fall at -3, -1, 1 and 3; a Catmull-Rom segment runs between the middle two,
// and the even spacing keeps it straight, so the first copy starts out unbent.
void Deformer::Initialize() {
  Vector3 from;
  Vector3 to;
  MeshExtensions::GetBounds(Mesh(), m_axis, from, to);
  BaseSpline& curve = Curve();
  // A curve found without segments may hold fewer than the four points laid here.
  if (curve.ControlPointCount() != 4) {
    curve.SetLocalControlPoints(std::vector<Vector3>(4));
    // Resized together with the points so that each point keeps one settings record.
    curve.SetSettings(std::vector<ControlPointSettings>(4));
  }
  const Vector3 points[] = {2 * from - to, from, to, 2 * to - from};
  // This is the deformer's own setter, so each call also goes through Refresh. On the first frame
  // there are no copies to bend yet, but Refreshed is still raised for each point.
  for (int i = 0; i < 4; ++i) SetLocalControlPoint(i, points[i]);
}

// Every forwarded call comes through here, so using the deformer before OnCreate, or after its
// curve component was destroyed, throws instead of dereferencing null.
BaseSpline& Deformer::Curve() const {
  BaseSpline* spline = m_spline.Get();
  if (!spline) throw VornEngine::InvalidOperationException("the deformer's curve is gone");
  return *spline;
}

// ---- Mesh and copies ----

VornEngine::Mesh* Deformer::Mesh() const { return m_filter ? m_filter->SharedMesh() : nullptr; }

VornEngine::Mesh* Deformer::ColliderMesh() const { return m_collider ? m_collider->SharedMesh() : nullptr; }

// Skips copies that have been destroyed elsewhere. Rebend and SlerpContacts treat positions in
// this list as places along the curve, which holds as long as no single copy is removed on its
// own.
std::vector<Segment*> Deformer::Segments() const {
  std::vector<Segment*> segments;
  for (const VornEngine::Ref<Segment>& segment : m_segments) {
    if (Segment* live = segment.Get()) segments.push_back(live);
  }
  return segments;
}

// The lower bound keeps the segments per copy at 1 or more, as Rebuild and Rebend divide by that
// number.
void Deformer::SetPointsPerSegment(int value) { m_pointsPerSegment = std::max(value, 0); }

void Deformer::SetIsOriginalMeshVisible(bool value) {
  // Setting the current value again does no rebuild and raises no event.
  if (m_isOriginalVisible == value) return;
  m_isOriginalVisible = value;
  ApplySourceVisibility(value);
  if (value) {
    DestroySegments();
  } else {
    Refresh(true, -1);
  }
  OriginalMeshVisibilityChanged().Raise(this);
}

void Deformer::ApplySourceVisibility(bool visible) {
  if (VornEngine::MeshRenderer* renderer = m_meshRenderer.Get()) renderer->SetEnabled(visible);
  if (VornEngine::MeshCollider* collider = m_collider.Get()) collider->SetEnabled(visible);
}

void Deformer::DestroySegments() {
  std::vector<VornEngine::SceneObject*> objects;
  for (Segment* segment : Segments()) objects.push_back(segment->SceneObject());
  // The list is emptied before the objects go, so Segments() returns nothing while they are being
  // destroyed. They go at once rather than at the end of the frame, so old copies never overlap
  // the ones Rebuild adds next.
  m_segments.clear();
  VornEngine::Object::DestroyImmediate(objects);
}

// The index matters only for a re-bend; a rebuild ignores it. Refreshed is raised even when the
// rebuild found no mesh and made no copies.
void Deformer::Refresh(bool wrapAndDeform, int controlPointIndex) {
  if (wrapAndDeform) {
    Rebuild();
  } else {
    Rebend(controlPointIndex);
  }
  Refreshed().Raise(this);
}

void Deformer::Rebuild() {
  Curve().Refresh(false);
  DestroySegments();
  const VornEngine::Mesh* mesh = Mesh();
  if (!mesh) {
    // Nothing to bend: the object keeps showing what it has rather than going blank.
    VornEngine::Debug::LogWarning("Deformer on \"" + SceneObject()->Name() + "\": the object has no mesh to bend");
    ApplySourceVisibility(true);
    m_contacts.clear();
    m_colliderContacts.clear();
    return;
  }
  Vector3 from;
  Vector3 to;
  MeshExtensions::GetBounds(mesh, m_axis, from, to);
  m_contacts = MeshExtensions::FindContacts(*mesh, m_axis, kSeamThreshold);
  const VornEngine::Mesh* colliderMesh = ColliderMesh();
  // The ends come from the render mesh, not from the collider's own bounds, so both meshes are
  // matched at the same two planes.
  m_colliderContacts = colliderMesh ? MeshExtensions::FindContacts(*colliderMesh, from, to, m_axis, kSeamThreshold)
                                    : std::vector<Contact>{};
  const int perCopy = m_pointsPerSegment + 1;
  // Whole copies only: with two points per segment a copy spans 3 curve segments, so 7 segments
  // give 2 copies and the seventh carries none.
  const int copies = SegmentsCount() / perCopy;
  const std::vector<VornEngine::Material*> materials =
      m_meshRenderer ? m_meshRenderer->SharedMaterials() : std::vector<VornEngine::Material*>{};
  for (int c = 0; c < copies; ++c) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Segment");
    // Stays inactive until its components and meshes are in place, so it never becomes active
    // half-built.
    object->SetActive(false);
    object->SetHideFlags(VornEngine::HideFlags::NotSaved);
    object->Transform()->SetParent(Transform(), false);
    auto* segment = object->AddComponent<Segment>();
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials(materials);
    auto* holder = object->AddComponent<VornEngine::MeshFilter>();
    holder->SetSharedMesh(CopyOf(mesh));
    VornEngine::MeshCollider* collider = nullptr;
    if (colliderMesh) {
      collider = object->AddComponent<VornEngine::MeshCollider>();
      collider->SetSharedMesh(CopyOf(colliderMesh));
    }
    object->SetActive(true);
    std::vector<int> indices(static_cast<std::size_t>(perCopy));
    // Each copy takes the next run of curve segments: with 3 per copy, copy 1 gets 3, 4 and 5.
    for (int k = 0; k < perCopy; ++k) indices[static_cast<std::size_t>(k)] = c * perCopy + k;
    // Wrap comes before Deform because it hands the segment its meshes, axis and curve segments.
    // Deform also gets the undeformed sources, so bends do not have to build on earlier ones.
    segment->Wrap(holder, collider, m_axis, std::move(indices), m_approximation);
    segment->Deform(*this, mesh, colliderMesh);
    m_segments.emplace_back(segment);
  }
  // Needs the finished list, since each copy is joined to the one before it.
  SlerpContacts();
}

void Deformer::Rebend(int controlPointIndex) {
  const std::vector<Segment*> segments = Segments();
  const int count = static_cast<int>(segments.size());
  const VornEngine::Mesh* mesh = Mesh();
  const VornEngine::Mesh* colliderMesh = ColliderMesh();
  if (controlPointIndex < 0) {
    for (Segment* segment : segments) segment->Deform(*this, mesh, colliderMesh);
  } else {
    // Point p shapes curve segments p - 3 .. p: the copies holding them, nearest first on each side.
    const int perCopy = m_pointsPerSegment + 1;
    // With one curve segment per copy, point 5 gives a = 3 and b = 4, so copies 3, 2, 1, 4, 5 and
    // 6 are bent, which covers segments 2 to 5. With three per copy both are 1 and the list is 1,
    // 0, -1, 1, 2, 3.
    const int a = (controlPointIndex - 2) / perCopy;
    const int b = (controlPointIndex - 1) / perCopy;
    for (const int c : {a, a - 1, a - 2, b, b + 1, b + 2}) {
      // Near the ends of the curve some of the candidates do not exist; they are dropped here.
      if (c >= 0 && c < count) segments[static_cast<std::size_t>(c)]->Deform(*this, mesh, colliderMesh);
    }
  }
  SlerpContacts();
}

void Deformer::SlerpContacts() {
  const std::vector<Segment*> segments = Segments();
  // Starts at 1 because the first copy has no predecessor.
  for (std::size_t c = 1; c < segments.size(); ++c) segments[c]->SlerpContacts(*this, *segments[c - 1]);
  // A closed curve of one segment joins its only copy's ends.
  if (segments.size() == 1 && IsLooping() && SegmentsCount() == 1) segments[0]->SlerpContacts(*this, *segments[0]);
}

// ---- The curve ----

const std::vector<Vector3>& Deformer::LocalControlPoints() const { return Curve().LocalControlPoints(); }
// Unlike Insert, Append, Prepend and Remove, the plain setters here do not refresh, so the copies
// keep their shape until the caller does.
void Deformer::SetLocalControlPoints(std::vector<Vector3> points) { Curve().SetLocalControlPoints(std::move(points)); }
const std::vector<ControlPointSettings>& Deformer::Settings() const { return Curve().Settings(); }
void Deformer::SetSettings(std::vector<ControlPointSettings> settings) { Curve().SetSettings(std::move(settings)); }
int Deformer::ControlPointCount() const { return Curve().ControlPointCount(); }
int Deformer::SegmentsCount() const { return Curve().SegmentsCount(); }
bool Deformer::IsLooping() const { return Curve().IsLooping(); }
void Deformer::SetIsLooping(bool value) { Curve().SetIsLooping(value); }
bool Deformer::ShowTerminalPoints() const { return Curve().ShowTerminalPoints(); }
void Deformer::SetShowTerminalPoints(bool value) { Curve().SetShowTerminalPoints(value); }

// Adding or removing a point shifts which curve segments belong to which copy, so these four edits
// rebuild everything instead of bending again.
int Deformer::Insert(int segmentIndex, float offset) {
  const int index = Curve().Insert(segmentIndex, offset);
  Refresh(true, -1);
  return index;
}
void Deformer::Append(float distance) {
  Curve().Append(distance);
  Refresh(true, -1);
}
void Deformer::Prepend(float distance) {
  Curve().Prepend(distance);
  Refresh(true, -1);
}
void Deformer::Remove(int index) {
  Curve().Remove(index);
  Refresh(true, -1);
}

// The inner curve sits on the same object, so its local space is the deformer's and results pass
// through unconverted.
Vector3 Deformer::GetPosition(float t) const { return Curve().GetPosition(t); }
Vector3 Deformer::GetPosition(int segmentIndex, float t) const { return Curve().GetPosition(segmentIndex, t); }
Vector3 Deformer::GetLocalPosition(float t) const { return Curve().GetLocalPosition(t); }
Vector3 Deformer::GetLocalPosition(int segmentIndex, float t) const {
  return Curve().GetLocalPosition(segmentIndex, t);
}
Vector3 Deformer::GetTangent(float t) const { return Curve().GetTangent(t); }
Vector3 Deformer::GetTangent(int segmentIndex, float t) const { return Curve().GetTangent(segmentIndex, t); }
Vector3 Deformer::GetLocalTangent(float t) const { return Curve().GetLocalTangent(t); }
Vector3 Deformer::GetLocalTangent(int segmentIndex, float t) const { return Curve().GetLocalTangent(segmentIndex, t); }
Vector3 Deformer::GetDirection(float t) const { return Curve().GetDirection(t); }
Vector3 Deformer::GetDirection(int segmentIndex, float t) const { return Curve().GetDirection(segmentIndex, t); }
Vector3 Deformer::GetLocalDirection(float t) const { return Curve().GetLocalDirection(t); }
Vector3 Deformer::GetLocalDirection(int segmentIndex, float t) const {
  return Curve().GetLocalDirection(segmentIndex, t);
}

// Moving a point leaves the number of segments as it was, so the existing copies are kept and only
// those near the point are bent again.
void Deformer::SetControlPoint(int index, const Vector3& position) {
  Curve().SetControlPoint(index, position);
  Refresh(false, index);
}
void Deformer::SetLocalControlPoint(int index, const Vector3& position) {
  Curve().SetLocalControlPoint(index, position);
  Refresh(false, index);
}
// No refresh follows, as the records do not shape the curve.
void Deformer::SetSettings(int index, const ControlPointSettings& settings) { Curve().SetSettings(index, settings); }

float Deformer::GetT(int segmentIndex) const { return Curve().GetT(segmentIndex); }
// t goes on by reference, so a change the inner curve makes to it reaches the caller.
int Deformer::GetSegmentIndex(float& t) const { return Curve().GetSegmentIndex(t); }
Vector3 Deformer::GetControlPoint(int index) const { return Curve().GetControlPoint(index); }
Vector3 Deformer::GetLocalControlPoint(int index) const { return Curve().GetLocalControlPoint(index); }
const ControlPointSettings& Deformer::GetSettings(int index, bool useSegmentIndex) const {
  return Curve().GetSettings(index, useSegmentIndex);
}

// ---- Undo ----

std::unique_ptr<BaseSplineState> Deformer::GetState() const {
  const BaseSpline& curve = Curve();
  // Takes the deformer's own selectable flag, because the inner curve's is held at false and would
  // be restored wrongly.
  return std::make_unique<DeformerState>(curve.LocalControlPoints(), curve.Settings(), m_isSelectable,
                                         curve.IsLooping(), m_axis);
}

void Deformer::SetState(const BaseSplineState& state) {
  const auto* deformerState = dynamic_cast<const DeformerState*>(&state);
  if (!deformerState) {
    throw VornEngine::InvalidCastException("Deformer::SetState needs a DeformerState, not a plain curve state");
  }
  BaseSpline& curve = Curve();
  curve.SetState(state);
  // The record's selectable flag is the deformer's: the inner curve stays out of the picker's reach.
  m_isSelectable = deformerState->IsSelectable;
  curve.SetIsSelectable(false);
  // Must be set before the refresh: Rebuild measures the mesh and wraps the copies along this
  // axis.
  m_axis = deformerState->Axis;
  Refresh(true, -1);
}

}  // namespace Arbelt::MeshDeformer3
