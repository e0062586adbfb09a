/*
 * Lets the user place a rectangular area on a selected terrain, resize or move it by five points
 * and lift the ground inside it along Y. A tap places the area through ChangePosition; after that
 * HitTest picks the Y axis or a point, and OnBeginDrag, OnDrag and OnDrop carry the drag through,
 * with an undo record for lifts. The conversion methods snap positions to heightmap samples.
 * SetPosition and SetAreaResizerPositions write to every area handle, while the projector holds
 * the footprint's centre and size, which the lift and the drop read back.
 */
#include "terrain/TerrainAreaHandle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "scene_view/base/IQvECamera.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "handles/HandrelComponent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/physics/Physics.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/TerrainAreaHandleInput.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainToolServices.h"

namespace Arbelt::QvTerrain {
namespace {

using QvHandles::RuntimeHandleAxis;
using VornEngine::Vector3;

// Compared with squared distances, so drag steps shorter than 1e-5 units are ignored.
constexpr float kMoveEpsilon = 1e-10f;
// Floor for each horizontal side of the footprint, so an area whose corners coincide still has a
// size.
constexpr float kMinFootprint = 0.1f;
constexpr int kAlwaysZTest = 8;

// Halves to the even neighbour under the default rounding mode.
float RoundEven(float value) { return std::nearbyint(value); }
int RoundEvenInt(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// Before AwakeOverride there is no material and the value is only stored; AwakeOverride copies it
// into the new one.
void TerrainAreaHandle::SetHandleScale(float value) {
  if (m_handleScale == value) return;
  m_handleScale = value;
  if (VornEngine::Material* material = m_areaResizerMaterial.Get()) material->SetFloat("_Scale", value);
}

// ---- Conversions ----

const VornEngine::TerrainData* TerrainAreaHandle::Data() const {
  const VornEngine::Terrain* terrain = m_terrain.Get();
  return terrain ? terrain->TerrainData() : nullptr;
}

// Gives the sample column in x and the row in z, with y as a fraction of the terrain's height.
// With 513 samples over 1024 units, a point 5 units from the terrain's position is 5 * 512 / 1024
// = 2.5, which rounds to column 2. Nothing is clamped: off the terrain the index is negative or
// past the last one.
Vector3 TerrainAreaHandle::WorldToHeightMapPoint(const Vector3& p) const {
  const VornEngine::TerrainData* data = Data();
  if (!data) return p;
  const Vector3 t = m_terrain->Transform()->Position();
  const Vector3& size = data->Size();
  const float last = static_cast<float>(data->HeightmapResolution() - 1);
  const float height = size.y > 0 ? (p.y - t.y) / size.y : 0;
  return {RoundEven((p.x - t.x) * last / size.x), height, RoundEven((p.z - t.z) * last / size.z)};
}

// Ignores q.y and reads the height from the terrain. Only the lookup indices are clamped, so a
// point beyond the edge keeps its x and z and takes the height of the nearest edge sample.
Vector3 TerrainAreaHandle::HeightMapPointToWorld(const Vector3& q) const {
  const VornEngine::TerrainData* data = Data();
  if (!data) return q;
  const Vector3 t = m_terrain->Transform()->Position();
  const Vector3& size = data->Size();
  const int last = data->HeightmapResolution() - 1;
  const int column = std::clamp(RoundEvenInt(q.x), 0, last);
  const int row = std::clamp(RoundEvenInt(q.z), 0, last);
  const float h = data->GetHeight(column, row) * size.y;
  return {q.x * size.x / static_cast<float>(last) + t.x, h + t.y, q.z * size.z / static_cast<float>(last) + t.z};
}

// Converts a size, not a position, so the terrain's position plays no part. The sign survives,
// which GetArea needs for its half diagonal.
Vector3 TerrainAreaHandle::WorldScaleToHeightMap(const Vector3& s) const {
  const VornEngine::TerrainData* data = Data();
  if (!data) return s;
  const float last = static_cast<float>(data->HeightmapResolution() - 1);
  return {RoundEven(s.x * last / data->Size().x), 1, RoundEven(s.z * last / data->Size().z)};
}

Vector3 TerrainAreaHandle::HeightMapToWorldScale(const Vector3& s) const {
  const VornEngine::TerrainData* data = Data();
  if (!data) return s;
  const float last = static_cast<float>(data->HeightmapResolution() - 1);
  return {s.x * data->Size().x / last, 1, s.z * data->Size().z / last};
}

// The round trip moves x and z to the nearest sample and replaces y with the ground height there.
Vector3 TerrainAreaHandle::PointToGrid(const Vector3& p) const { return HeightMapPointToWorld(WorldToHeightMapPoint(p)); }

// Copies the whole heightmap, resolution squared values; empty when there is no data or the read
// fails.
std::vector<float> TerrainAreaHandle::GetHeightmap() const {
  const VornEngine::Terrain* terrain = m_terrain.Get();
  const VornEngine::TerrainData* data = Data();
  if (!data) return {};
  const int res = data->HeightmapResolution();
  return TerrainDataExt::GetHeights(*terrain, 0, 0, res, res).value_or(std::vector<float>{});
}

// ---- The area on every handle ----

std::vector<TerrainAreaHandle*> TerrainAreaHandle::AllAreaHandles() {
  std::vector<TerrainAreaHandle*> handles;
  for (const VornEngine::Ref<QvHandles::BaseHandle>& handle : AllHandles())
    if (auto* area = dynamic_cast<TerrainAreaHandle*>(handle.Get())) handles.push_back(area);
  return handles;
}

// The qualified BaseHandle call matters: handle->SetPosition would enter this loop again without
// end. A call also counts as placing the area, since m_initialized turns on drawing and hit tests.
void TerrainAreaHandle::SetPosition(const Vector3& position) {
  for (TerrainAreaHandle* handle : AllAreaHandles()) {
    handle->m_initialized = true;
    handle->BaseHandle::SetPosition(position);
    handle->TryRefreshCommandBuffer();
  }
}

void TerrainAreaHandle::SetAreaResizerPositions(const std::vector<Vector3>& points) {
  for (TerrainAreaHandle* handle : AllAreaHandles()) {
    handle->SetAreaResizerPositions_Own(points);
    handle->TryRefreshCommandBuffer();
  }
}

std::vector<Vector3> TerrainAreaHandle::AreaResizerPositions() const { return m_points; }

// Ignores a list of any other length, so m_points keeps its size. Points 0 and 1 are opposite
// corners, 2 and 3 form the other diagonal, and the last is the centre; GetArea depends on these
// pairs.
void TerrainAreaHandle::SetAreaResizerPositions_Own(const std::vector<Vector3>& points) {
  if (points.size() != kPointCount) return;
  m_points = points;
  if (VornEngine::Mesh* mesh = m_areaResizerMesh.Get()) {
    mesh->SetVertices(m_points);
    mesh->RecalculateBounds();
  }
}

void TerrainAreaHandle::SnapPointsOnAllHandles() {
  for (TerrainAreaHandle* handle : AllAreaHandles()) {
    std::vector<Vector3> points = handle->m_points;
    for (Vector3& point : points) point = handle->PointToGrid(point);
    handle->SetAreaResizerPositions_Own(points);
  }
}

void TerrainAreaHandle::RebuildMesh() {
  // Done before the mesh test so that m_points has its full length even without a mesh.
  m_points.assign(kPointCount, Vector3::zero);
  VornEngine::Mesh* mesh = m_areaResizerMesh.Get();
  if (!mesh) return;
  mesh->Clear();
  mesh->SetVertices(m_points);
  mesh->SetColors(std::vector<VornEngine::Color>(kPointCount, VornEngine::Color::white));
  mesh->SetIndices({0, 1, 2, 3, 4}, VornEngine::MeshTopology::Points, 0);
}

// Uses the first target that carries a Terrain and ignores the rest. A non-empty list without one
// clears m_terrain but leaves the base targets as they were; an empty list clears both. In each
// case the points return to zero.
void TerrainAreaHandle::SetTargets(const QvHandles::TransformArray& targets) {
  bool found = false;
  for (const VornEngine::Ref<VornEngine::Transform>& target : targets) {
    VornEngine::Transform* transform = target.Get();
    VornEngine::Terrain* terrain = transform ? transform->GetComponent<VornEngine::Terrain>() : nullptr;
    if (!terrain) continue;
    m_terrain = terrain;
    BaseHandle::SetTargets({VornEngine::Ref<VornEngine::Transform>(transform)});
    found = true;
    break;
  }
  if (!found) {
    m_terrain = nullptr;
    if (targets.empty()) BaseHandle::SetTargets({});
  }
  RebuildMesh();
}

// ---- Lifecycle ----

void TerrainAreaHandle::AwakeOverride() {
  BaseHandle::AwakeOverride();
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Hidden/QvHandles/PointBillboard"));
  material->SetFloat("_Scale", m_handleScale);
  material->SetInt("_HandleZTest", kAlwaysZTest);
  m_areaResizerMaterial = material;
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName("TerrainAreaHandleVertices");
  m_areaResizerMesh = mesh;
  RebuildMesh();
  m_lock = std::make_shared<QvCommon::LockObject>();
  // Locking X and Z leaves Y as the axis to drag; horizontal moves go through the resizer points
  // instead.
  m_lock->SetPositionX(true);
  m_lock->SetPositionZ(true);
  m_drawingSettings.DrawLocked = false;
}

void TerrainAreaHandle::FillAreaSettings() {
  FillDrawingSettings(m_drawingSettings, Position(), Rotation());
  // Set after the fill so that this handle's lock is the one in effect. HitTest and
  // RefreshCommandBuffer both come through here, so drawing and picking use the same settings.
  m_drawingSettings.LockObject = m_lock;
}

void TerrainAreaHandle::OnEnableOverride() {
  auto* input = GetComponent<TerrainAreaHandleInput>();
  // An input component already bound to this handle is kept, so enabling again does not stack up a
  // second one.
  if (!input || input->GetHandle() != this) {
    input = SceneObject()->AddComponent<TerrainAreaHandleInput>();
    input->SetHandle(this);
  }
  ResolveProjector();
  // Zero width and depth keep the footprint empty until the first tap gives it a size.
  if (m_projector) m_projector->SetScale({0, 1, 0});
  BaseHandle::OnEnableOverride();
}

void TerrainAreaHandle::OnDisableOverride() {
  BaseHandle::OnDisableOverride();
  // The next enable starts unplaced, so the area has to be put down with a tap again.
  m_initialized = false;
  m_projector = nullptr;
}

void TerrainAreaHandle::OnDestroyOverride() {
  BaseHandle::OnDestroyOverride();
  VornEngine::Object::Destroy(m_areaResizerMaterial.Get());
  VornEngine::Object::Destroy(m_areaResizerMesh.Get());
}

void TerrainAreaHandle::ResolveProjector() { m_projector = QvCommon::IOC::Resolve<ITerrainAreaProjector>(); }

// ---- Placing ----

bool TerrainAreaHandle::RaycastSelectedTerrain(const VornEngine::Ray& ray, Vector3& point) const {
  // Walks the hits in the order RaycastAll returns them and takes the first on a selected terrain,
  // so other objects along the ray do not block it. point is written only on success.
  QvCommon::IQvE* editor = Editor();
  QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  if (!selection) return false;
  for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(ray)) {
    auto* collider = dynamic_cast<VornEngine::TerrainCollider*>(hit.Collider());
    if (!collider || !selection->IsSelected(collider->SceneObject())) continue;
    point = hit.Point();
    return true;
  }
  return false;
}

void TerrainAreaHandle::ChangePosition() {
  VornEngine::Ray ray;
  Vector3 hit;
  if (!PointerRay(ray) || !RaycastSelectedTerrain(ray, hit) || !Data()) return;
  const Vector3 before = HandleObjectPosition();
  // The first tap lays out a square two samples wide around the hit: for column 10 and row 20 the
  // corners lie at columns 9 and 11 and rows 19 and 21. This must come before SetPosition, which
  // sets m_initialized and would cause it to be skipped.
  if (!m_initialized) {
    const Vector3 sample = WorldToHeightMapPoint(hit);
    const float c = sample.x;
    const float r = sample.z;
    std::vector<Vector3> points = {HeightMapPointToWorld({c + 1, 0, r - 1}), HeightMapPointToWorld({c - 1, 0, r + 1}),
                                   HeightMapPointToWorld({c - 1, 0, r - 1}), HeightMapPointToWorld({c + 1, 0, r + 1}),
                                   HeightMapPointToWorld({c, 0, r})};
    SetAreaResizerPositions_Own(points);
    ResolveProjector();
    SetProjector(m_points);
  }
  SetPosition(PointToGrid(hit));
  if (m_projector) {
    // The projector still stands at the old centre, so this difference carries the points and the
    // projector along with the handle and keeps the area's size.
    const Vector3 offset = HandleObjectPosition() - m_projector->Position();
    std::vector<Vector3> points = m_points;
    for (Vector3& point : points) point += offset;
    SetAreaResizerPositions(points);
    m_projector->SetPosition(m_projector->Position() + offset);
  }
  // The shifted points still have heights from their old places; this lays them on the ground at
  // the new ones.
  SnapPointsOnAllHandles();
  if ((HandleObjectPosition() - before).SqrMagnitude() > 0) TryRefreshCommandBuffer();
}

// ---- The area ----

Vector3 TerrainAreaHandle::GetArea(const std::vector<Vector3>& points, Vector3& scale) const {
  // The point last hit selects the diagonal, and the corner opposite the dragged one stays put:
  // dragging 1 holds 0, dragging 0 holds 1, and 2 and 3 pair up likewise. An index of -1 uses the
  // first pair.
  const bool firstPair = m_areaResizerIndex <= 1;
  const Vector3& first = points[firstPair ? 0 : 2];
  const Vector3& second = points[firstPair ? 1 : 3];
  // Half the diagonal is rounded to whole samples, so a side spans an even number of them. With
  // the fixed corner at column 10 and the dragged one at 17, half is 3.5 and rounds to 4, which
  // gives centre 14 and a side of 8 samples. The sign is kept, so a corner may be pulled past the
  // fixed one.
  const Vector3 half = HeightMapToWorldScale(WorldScaleToHeightMap((second - first) * 0.5f));
  const bool keepFirst = m_areaResizerIndex == 1 || m_areaResizerIndex == 3;
  const Vector3 centre = keepFirst ? first + Vector3(half.x, 0, half.z) : second - Vector3(half.x, 0, half.z);
  scale = {std::max(std::abs(2 * half.x), kMinFootprint), 1, std::max(std::abs(2 * half.z), kMinFootprint)};
  return centre;
}

Vector3 TerrainAreaHandle::SetProjector(const std::vector<Vector3>& points) {
  Vector3 scale;
  const Vector3 centre = GetArea(points, scale);
  if (m_projector) {
    m_projector->SetPosition(PointToGrid(centre));
    m_projector->SetScale(scale);
  }
  // Returned without snapping; PointDrag snaps it before moving the handle.
  return centre;
}

// ---- Hit test ----

RuntimeHandleAxis TerrainAreaHandle::HitTest(float& distance) {
  // A running drag keeps its axis. Leaving here also protects m_areaResizerIndex, which is reset
  // below and which PointDrag and GetArea need unchanged during the drag.
  if (IsDragging()) {
    distance = 0;
    return SelectedAxis();
  }
  VornEngine::Ray ray;
  VornEngine::Camera* camera = WindowCamera();
  QvHandles::HandrelComponent* appearance = Appearance.Get();
  QvCommon::RuntimeWindow* window = Window();
  // Nothing is drawn before the area is placed, so nothing can be hit: the first tap places it.
  if (!m_initialized || !camera || !appearance || !window || !window->Pointer() || !PointerRay(ray))
    return BaseHandle::HitTest(distance);
  FillAreaSettings();
  RuntimeHandleAxis result = appearance->HitTestPositionHandle(*camera, ray, m_drawingSettings, distance);
  const float margin = appearance->SelectionMargin() * appearance->SelectionMarginPixels();
  m_areaResizerIndex = -1;
  const VornEngine::Vector2 pointer = window->Pointer()->ScreenPoint();
  const Vector3 centreOnScreen = camera->WorldToScreenPoint(Position());
  // Near the handle's centre the points outrank the axis whatever its distance. Each point within
  // the margin then overwrites the one before, and the loop runs downwards, so on a tiny area a
  // corner wins over the centre and the area can still be enlarged. Elsewhere a point must be
  // strictly nearer than the best hit so far.
  const bool nearCentre = (VornEngine::Vector2(centreOnScreen.x, centreOnScreen.y) - pointer).Magnitude() <= margin;
  for (int index = kPointCount - 1; index >= 0; --index) {
    const Vector3 onScreen = camera->WorldToScreenPoint(m_points[static_cast<std::size_t>(index)]);
    const float d = (VornEngine::Vector2(onScreen.x, onScreen.y) - pointer).Magnitude();
    if (d <= margin && (nearCentre || d < distance)) {
      distance = d;
      m_areaResizerIndex = index;
      result = RuntimeHandleAxis::Custom;
    }
  }
  return result;
}

void TerrainAreaHandle::UpdateOverride() {
  if (TrySelectAxis()) TryRefreshCommandBuffer();
}

// ---- Dragging ----

bool TerrainAreaHandle::OnBeginDrag() {
  if (!BaseHandle::OnBeginDrag()) return false;
  VornEngine::Terrain* terrain = m_terrain.Get();
  const VornEngine::TerrainData* data = Data();
  if (!data) return false;
  const int res = data->HeightmapResolution();
  const RuntimeHandleAxis axis = SelectedAxis();
  if (axis == RuntimeHandleAxis::Y) {
    if (!m_projector) return false;
    const Vector3 footprint = WorldScaleToHeightMap(m_projector->Scale());
    // The footprint counts intervals between samples, so each side needs one sample more: 4
    // intervals have 5 samples.
    const int w = static_cast<int>(std::floor(footprint.x)) + 1;
    const int h = static_cast<int>(std::floor(footprint.z)) + 1;
    const Vector3 sample = WorldToHeightMapPoint(HandleObjectPosition());
    const float c = sample.x;
    const float r = sample.z;
    const float last = static_cast<float>(res - 1);
    // Samples that would hang over the edge, in the order low rows, low columns, high rows, high
    // columns. With w = 5 and the centre at column 1 the area would start at 1 - 2 = -1, so one
    // column is cut and the width becomes 4. If nothing is left, the drag is refused below.
    m_lift.paddings = {std::max(0, -RoundEvenInt(r - static_cast<float>(h / 2))),
                       std::max(0, -RoundEvenInt(c - static_cast<float>(w / 2))),
                       std::max(0, RoundEvenInt(r + static_cast<float>(h / 2) - last)),
                       std::max(0, RoundEvenInt(c + static_cast<float>(w / 2) - last))};
    m_lift.height = h - m_lift.paddings[0] - m_lift.paddings[2];
    m_lift.width = w - m_lift.paddings[1] - m_lift.paddings[3];
    if (m_lift.height <= 0 || m_lift.width <= 0) return false;
    // LiftDrag computes its write origin with the same formula and limits. The two must stay
    // alike, or the lifted heights would land beside the samples they were read from.
    const int x0 = std::clamp(RoundEvenInt(c - static_cast<float>(m_lift.width / 2)), 0, res - 1 - m_lift.width);
    const int y0 = std::clamp(RoundEvenInt(r - static_cast<float>(m_lift.height / 2)), 0, res - 1 - m_lift.height);
    std::optional<std::vector<float>> heights =
        TerrainDataExt::GetHeights(*terrain, x0, y0, m_lift.width, m_lift.height);
    if (!heights) return false;
    m_lift.beginHeights = std::move(*heights);
    m_heights.assign(m_lift.beginHeights.size(), 0);
    m_beginDragPoint = WorldToHeightMapPoint(HandleObjectPosition());
    SetDragPlane(GetDragPlane(Vector3::up));
  } else if (axis == RuntimeHandleAxis::Custom) {
    // This plane only supplies the starting m_prevPoint; PointDrag then follows hits on the
    // terrain.
    SetDragPlane(GetDragPlane(VornEngine::Matrix4x4::identity, Vector3::up));
  } else {
    return false;
  }
  VornEngine::Ray ray;
  if (!PointerRay(ray) || !GetPointOnDragPlane(ray, m_prevPoint)) return false;
  m_recordLift = false;
  QvCommon::IQvE* editor = Editor();
  QvCommon::IRuntimeUndo* undo = editor ? editor->Undo() : nullptr;
  // Only a lift changes the heightmap, so only a lift keeps a copy of it, taken here before
  // LiftDrag first writes to the terrain. Dragging a point leaves no undo record.
  if (axis == RuntimeHandleAxis::Y && EnableUndo && undo && undo->Enabled()) {
    m_oldHeights = GetHeightmap();
    m_oldResizerPositions = m_points;
    m_recordLift = true;
  }
  return true;
}

void TerrainAreaHandle::OnDrag() {
  if (!IsPointerOverWindow()) return;
  if (SelectedAxis() == RuntimeHandleAxis::Y) {
    LiftDrag();
  } else if (SelectedAxis() == RuntimeHandleAxis::Custom) {
    PointDrag();
  }
}

void TerrainAreaHandle::LiftDrag() {
  VornEngine::Terrain* terrain = m_terrain.Get();
  const VornEngine::TerrainData* data = Data();
  VornEngine::Ray ray;
  Vector3 p;
  if (!data || !PointerRay(ray) || !GetPointOnDragPlane(ray, p)) return;
  if ((p - m_prevPoint).SqrMagnitude() < kMoveEpsilon) return;
  // Only the vertical part of the pointer's move is used, so the area keeps its column and row
  // during a lift.
  const Vector3 lift(0, p.y - m_prevPoint.y, 0);
  for (TerrainAreaHandle* handle : AllAreaHandles()) handle->BaseHandle::SetPosition(handle->HandleObjectPosition() + lift);
  m_prevPoint.y = p.y;

  const Vector3 q = WorldToHeightMapPoint(HandleObjectPosition());
  // Measured from the start of the drag, not from the last step, and passed on with the heights
  // read at the start, so steps do not add up rounding errors. Raising the handle 10 units on a
  // terrain 200 high gives 0.05, however many steps it took.
  const float dh = q.y - m_beginDragPoint.y;
  // An opacity of 0.75 gives a threshold of 0.25; without a projector it is 0.
  const float threshold = 1 - (m_projector ? m_projector->BrushOpacity() : 1);
  VornEngine::Texture2D* brush = m_projector ? m_projector->Brush() : nullptr;
  LiftAreaHeights(m_lift, dh, brush, threshold, m_heights);
  const int res = data->HeightmapResolution();
  const int x = std::clamp(RoundEvenInt(q.x - static_cast<float>(m_lift.width / 2)), 0, res - (m_lift.width + 1));
  const int z = std::clamp(RoundEvenInt(q.z - static_cast<float>(m_lift.height / 2)), 0, res - (m_lift.height + 1));
  TerrainDataExt::SetHeights(*terrain, x, z, m_lift.width, m_heights);
  std::vector<Vector3> points = m_points;
  // Only the centre follows the lift; OnDrop lays the corners on the changed ground.
  points[kCentre] = HandleObjectPosition();
  SetAreaResizerPositions(points);
  HasMoved = true;
}

void TerrainAreaHandle::PointDrag() {
  VornEngine::Ray ray;
  Vector3 q = m_prevPoint;
  Vector3 hit;
  // Off the selected terrain q stays at the last point, and the distance test below ends the step.
  if (PointerRay(ray) && RaycastSelectedTerrain(ray, hit)) q = hit;
  if ((q - m_prevPoint).SqrMagnitude() < kMoveEpsilon || m_areaResizerIndex < 0) return;
  std::vector<Vector3> points = m_points;
  points[static_cast<std::size_t>(m_areaResizerIndex)] = q;
  SetAreaResizerPositions(points);
  m_prevPoint = q;
  // A corner resizes the area, so the handle and the centre point move to the new middle. The
  // other diagonal's corners stay behind until OnDrop rebuilds all four.
  if (m_areaResizerIndex < kCentre) {
    const Vector3 centre = SetProjector(m_points);
    BaseHandle::SetPosition(PointToGrid(centre));
    std::vector<Vector3> moved = m_points;
    moved[kCentre] = HandleObjectPosition();
    SetAreaResizerPositions_Own(moved);
  } else {
    // The centre point takes the handles and the projector with it, while the corners wait for
    // OnDrop.
    for (TerrainAreaHandle* handle : AllAreaHandles()) handle->BaseHandle::SetPosition(q);
    if (m_projector) m_projector->SetPosition(q);
  }
  HasMoved = true;
  TryRefreshCommandBuffer();
}

void TerrainAreaHandle::OnDrop() {
  BaseHandle::OnDrop();
  if (const VornEngine::TerrainData* data = Data()) {
    const float base = m_terrain->Transform()->Position().y;
    for (TerrainAreaHandle* handle : AllAreaHandles()) {
      Vector3 position = handle->HandleObjectPosition();
      position.y = std::clamp(position.y, base, base + data->Size().y);
      handle->BaseHandle::SetPosition(handle->PointToGrid(position));
    }
    // The corners are rebuilt from the projector's size around the handle, which restores a true
    // rectangle after a point drag: a 4 by 6 footprint at x 10, z 20 spans x 8 to 12 and z 17 to
    // 23. Without a projector the size is zero and all five points meet at the centre.
    const Vector3 footprint = m_projector ? m_projector->Scale() : Vector3::zero;
    const Vector3 c = HandleObjectPosition();
    const float fx = footprint.x / 2;
    const float fz = footprint.z / 2;
    SetAreaResizerPositions({{c.x - fx, c.y, c.z - fz}, {c.x + fx, c.y, c.z + fz}, {c.x - fx, c.y, c.z + fz},
                             {c.x + fx, c.y, c.z - fz}, c});
    SnapPointsOnAllHandles();
  }
  // Comes after the snap so that the recorded new state holds the final points.
  if (m_recordLift && SelectedAxis() == RuntimeHandleAxis::Y) EndRecord();
  m_recordLift = false;
}

// ---- Undo ----

void TerrainAreaHandle::ApplyState(const std::vector<float>& heights, const std::vector<Vector3>& points) {
  VornEngine::Terrain* terrain = m_terrain.Get();
  const VornEngine::TerrainData* data = Data();
  // The saved heights fit only the resolution they were taken at: 513 samples a side need 513 *
  // 513 = 263169 values. On a mismatch the ground is left alone, but the points, handles and
  // projector are still restored.
  if (data && heights.size() == static_cast<std::size_t>(data->HeightmapResolution()) *
                                    static_cast<std::size_t>(data->HeightmapResolution())) {
    TerrainDataExt::SetHeights(*terrain, 0, 0, data->HeightmapResolution(), heights);
    TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
  } else {
    VornEngine::Debug::LogWarning("The terrain area lift cannot be replayed: the terrain lost its data");
  }
  SetAreaResizerPositions(points);
  // The last point is the centre, so the handle's position needs no separate record.
  for (TerrainAreaHandle* handle : AllAreaHandles()) handle->BaseHandle::SetPosition(points.back());
  SetProjector(points);
}

void TerrainAreaHandle::EndRecord() {
  VornEngine::Terrain* terrain = m_terrain.Get();
  QvCommon::IQvE* editor = Editor();
  QvCommon::IRuntimeUndo* undo = editor ? editor->Undo() : nullptr;
  if (!terrain || !undo) return;
  TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
  // Both states are whole heightmaps. Shared pointers let the callbacks be copied without copying
  // the samples.
  auto oldHeights = std::make_shared<std::vector<float>>(std::move(m_oldHeights));
  auto oldPoints = std::make_shared<std::vector<Vector3>>(std::move(m_oldResizerPositions));
  auto newHeights = std::make_shared<std::vector<float>>(GetHeightmap());
  auto newPoints = std::make_shared<std::vector<Vector3>>(m_points);
  m_oldHeights.clear();
  m_oldResizerPositions.clear();
  // A record can outlive the handle, so it holds a Ref and tests it on replay; with the handle
  // gone nothing changes and the callback still returns true.
  VornEngine::Ref<TerrainAreaHandle> self = this;
  auto replay = [self](const std::shared_ptr<std::vector<float>>& heights,
                       const std::shared_ptr<std::vector<Vector3>>& points) {
    if (TerrainAreaHandle* handle = self.Get()) handle->ApplyState(*heights, *points);
    return true;
  };
  // The first callback brings back the state after the lift, the second the state before it.
  undo->CreateRecord([replay, newHeights, newPoints](QvCommon::Record&) { return replay(newHeights, newPoints); },
                     [replay, oldHeights, oldPoints](QvCommon::Record&) { return replay(oldHeights, oldPoints); });
}

// ---- Drawing ----

void TerrainAreaHandle::RefreshCommandBuffer(QvCommon::IQvECamera* camera) {
  BaseHandle::RefreshCommandBuffer(camera);
  QvHandles::HandrelComponent* appearance = Appearance.Get();
  if (!m_initialized || !appearance || !camera || !camera->Camera() || !camera->CommandBuffer()) return;
  VornEngine::Mesh* mesh = m_areaResizerMesh.Get();
  VornEngine::Material* material = m_areaResizerMaterial.Get();
  if (mesh && material) {
    // Colours are filled anew on each refresh, so a point that is no longer selected falls back to
    // the Y axis colour.
    const VornEngine::Color axis = appearance->Colors()->YColor;
    std::vector<VornEngine::Color> colors(kPointCount, axis);
    if (SelectedAxis() == RuntimeHandleAxis::Custom && m_areaResizerIndex >= 0)
      colors[static_cast<std::size_t>(m_areaResizerIndex)] = appearance->Colors()->SelectionColor;
    mesh->SetColors(colors);
    // The vertices are already world positions, hence the identity matrix.
    camera->CommandBuffer()->DrawMesh(mesh, VornEngine::Matrix4x4::identity, material);
  }
  FillAreaSettings();
  appearance->DoPositionHandle(*camera->CommandBuffer(), *camera->Camera(), m_drawingSettings, false);
}

}  // namespace Arbelt::QvTerrain
