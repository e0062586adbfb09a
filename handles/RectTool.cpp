/*
 * Draws a rectangle with four corner points and a centre point around the selected objects, and
 * turns pointer drags on them into a resize or a move. A rebuild measures the targets, poses two
 * child objects (lines and points), picks the box plane that most faces the camera and fills both
 * meshes in the box's own space. Hovering stores either a point or an edge index, and a drag acts
 * on that stored pick. Drag results are always worked out from reference values saved at the start
 * of the drag, so that rounding does not build up over frames. Enabled tools share one list,
 * through which a drag in one window updates the rectangles in the others.
 */
#include "handles/RectTool.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/TransformExtensions.h"
#include "core/UnitsConverter.h"
#include "handles/HandleWindowRendering.h"
#include "handles/QvHColors.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel3D.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/IRenderersCache.h"

namespace Arbelt::QvHandles {

using QvCommon::GraphicsUtility;
using VornEngine::Bounds;
using VornEngine::Color;
using VornEngine::Mathf;
using VornEngine::Quaternion;
using VornEngine::Ref;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// Compared with the squared length of the extents, so a box whose extents vector is shorter than
// 1e-5 counts as empty.
constexpr float kZeroExtents = 1e-10f;
// Size of the points relative to the lines: a handle scale of 2 gives the lines a scale of 2 and
// the points 9.
constexpr float kPointScale = 4.5f;

// The enabled tools of all windows: a tool enters in OnEnableOverride and leaves in
// OnDisableOverride. The list is a function-local static, so it is built on first use whatever the
// order of static initialisation.
std::vector<Ref<RectTool>>& Connected() {
  static std::vector<Ref<RectTool>> tools;
  return tools;
}

// Null both for a null transform and for one that is not a RectTransform, so callers can use the
// result as a test.
VornEngine::UI::RectTransform* AsRect(VornEngine::Transform* t) {
  return dynamic_cast<VornEngine::UI::RectTransform*>(t);
}

// Replaces a component of about zero by 1e-9, so that the divisions in Flip and ApplyResize stay
// finite when the box is flat along an axis.
float NonZero(float v) { return Mathf::Approximately(v, 0) ? 1e-9f : v; }
Vector3 NonZero(const Vector3& v) { return {NonZero(v.x), NonZero(v.y), NonZero(v.z)}; }

// The direction is normalised (zero when shorter than 1e-5) before the projection.
Vector3 NearestPointOnLine(const Vector3& linePoint, const Vector3& direction, const Vector3& point) {
  const float length = direction.Magnitude();
  const Vector3 dir = length > 1e-5f ? direction / length : Vector3::zero;
  return linePoint + dir * Vector3::Dot(point - linePoint, dir);
}

// The clamp keeps the nearest point between the ends. For a = (0, 0), b = (10, 0) and p = (13, 4),
// t would be 1.3, becomes 1, and the result is 3 * 3 + 4 * 4 = 25. A segment of no length is
// measured as a point, which avoids a division by zero.
float SqrDistanceToSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
  const Vector2 ab = b - a;
  const float lengthSqr = ab.SqrMagnitude();
  if (lengthSqr == 0) return (p - a).SqrMagnitude();
  const float t = std::clamp(Vector2::Dot(p - a, ab) / lengthSqr, 0.0f, 1.0f);
  return (p - (a + ab * t)).SqrMagnitude();
}

// The indices 0 to count - 1, for meshes whose vertices are already listed in drawing order.
std::vector<int> Sequence(int count) {
  std::vector<int> indices(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) indices[static_cast<std::size_t>(i)] = i;
  return indices;
}

std::string FormatF2(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

Vector3 Mid(const Vector3& a, const Vector3& b) { return (a + b) * 0.5f; }

}  // namespace

// ---- Settings ----

void RectTool::SetMetric(bool value) {
  // An unchanged value returns early, so the labels are not formatted again for nothing.
  if (m_metric == value) return;
  m_metric = value;
  UpdateText();
}

const std::vector<Ref<RectTool>>& RectTool::ConnectedTools() { return Connected(); }

// ---- BaseHandle ----

void RectTool::SetTargets(const TransformArray& targets) {
  BaseHandle::SetTargets(targets);
  RecalculateBoundsAndRebuild();
  // The base puts the common centre at the centre of the bounds, which were still the previous targets' then: a
  // resize about a misplaced centre would move the targets apart. Placed again now that the bounds are known, and
  // the rectangle rebuilt after it because the base moves this object, and with it the rectangle, onto the centre.
  if (!CommonCenter().empty()) {
    BaseHandle::SetTargets(targets);
    RecalculateBoundsAndRebuild();
  }
  const TransformArray& active = ActiveRealTargets();
  // The mode needs at least one target, hence the test for empty: all_of alone is true for an
  // empty list. A single null or ordinary transform turns the mode off for the whole selection.
  m_isInRectTransformMode =
      !active.empty() && std::all_of(active.begin(), active.end(), [](const Ref<VornEngine::Transform>& t) {
        return t && AsRect(t.Get()) != nullptr;
      });
}

void RectTool::Refresh() {
  BaseHandle::Refresh();
  RecalculateBoundsAndRebuild();
}

// Null until AwakeOverride has made the child, so callers test it before use.
VornEngine::Transform* RectTool::LinesTransform() const {
  return m_linesRenderer ? m_linesRenderer->Transform() : nullptr;
}

VornEngine::Transform* RectTool::PointsTransform() const {
  return m_pointsRenderer ? m_pointsRenderer->Transform() : nullptr;
}

// ---- Engine steps ----

void RectTool::AwakeOverride() {
  BaseHandle::AwakeOverride();
  // Makes a child with its own empty mesh and its own material. Separate materials let the lines
  // and the points carry different _Scale values. The vertices are filled in later by BuildMeshes.
  const auto makeChild = [this](const char* name, const char* meshName, const char* shader, float scale,
                                Ref<VornEngine::Mesh>& mesh, Ref<VornEngine::MeshRenderer>& renderer) {
    VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
    child->Transform()->SetParent(Transform(), true);
    child->SetLayer(GraphicsLayer());
    mesh = VornEngine::Mesh::Create();
    mesh->SetName(meshName);
    child->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh.Get());
    VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find(shader));
    material->SetFloat("_Scale", scale);
    material->SetColor("_Color", Color{1, 1, 1, 1});
    material->SetFloat("_HandleZTest", 8);
    renderer = child->AddComponent<VornEngine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
  };
  makeChild("Lines", "RectToolLines", "Arbelt/QvCommon/LineBillboard", 1, m_lines, m_linesRenderer);
  makeChild("Points", "RectToolVertices", "Hidden/QvHandles/PointBillboard", kPointScale, m_points,
            m_pointsRenderer);
  RecalculateBoundsAndRebuild();
}

void RectTool::OnStartOverride() { AddToRenderersCache(); }

void RectTool::OnEnableOverride() {
  // The targets may have changed while the tool was disabled, so they are measured again before it
  // shows.
  RecalculateBoundsAndRebuild();
  Connected().emplace_back(this);
  AddToRenderersCache();
  const float handleScale = Appearance ? Appearance->HandleScale() : 1.0f;
  for (const Ref<VornEngine::UI::TextLabel3D>& label : {m_txtSize1, m_txtSize2}) {
    if (label) label->Transform()->SetLocalScale(Vector3::one * handleScale);
  }
  // Overwrites the scales set in AwakeOverride, because the appearance's handle scale is applied
  // at each enabling. Without an appearance the factor is 1.
  if (m_linesRenderer) m_linesRenderer->SharedMaterial()->SetFloat("_Scale", handleScale);
  if (m_pointsRenderer) m_pointsRenderer->SharedMaterial()->SetFloat("_Scale", kPointScale * handleScale);
}

void RectTool::OnDisableOverride() {
  // Also drops entries whose reference has become empty, so the shared list does not collect dead
  // tools.
  std::erase_if(Connected(), [this](const Ref<RectTool>& t) { return !t || t.Get() == this; });
  RemoveFromRenderersCache();
}

// ---- Rendering ----

std::vector<VornEngine::Renderer*> RectTool::OwnRenderers() const {
  // Passes true to the child search, which takes in inactive children too, so that adding and
  // removing cover the same set whatever is active at the time.
  return SceneObject()->GetComponentsInChildren<VornEngine::Renderer>(true);
}

QvCommon::IRenderersCache* RectTool::CameraRenderersCache() const {
  QvCommon::IQvECamera* camera = RenderingCamera();
  return camera ? camera->RenderersCache() : nullptr;
}

void RectTool::AddToRenderersCache() {
  QvCommon::IRenderersCache* cache = CameraRenderersCache();
  if (!cache) return;
  const std::vector<VornEngine::Renderer*> renderers = OwnRenderers();
  // The cache keeps every entry it is given: taking them out first keeps one entry each (and their saved enabled
  // state) when the enabled and first-frame steps both register.
  cache->Remove(renderers);
  cache->Add(renderers, false, true);
  cache->Refresh();
}

void RectTool::RemoveFromRenderersCache() {
  QvCommon::IRenderersCache* cache = CameraRenderersCache();
  if (!cache) return;
  cache->Remove(OwnRenderers());
  cache->Refresh();
}

void RectTool::OnLateUpdate() {
  BaseHandle::OnLateUpdate();
  // Done every frame because the camera can move without any change to the targets.
  UpdateFontSize();
}

int RectTool::GraphicsLayer() const {
  return HandleWindowRendering::GraphicsLayer(Editor(), Window(), "RectTool", m_layerErrorLogged);
}

// ---- Building ----

void RectTool::RecalculateBoundsAndRebuild() {
  // Starts from an identity pose and blank labels, so a return further down leaves no old size
  // text standing. The identity pose is also the one kept for a selection measured in world space,
  // where the vertices are then world positions.
  m_rotation = Quaternion::identity;
  m_position = Vector3::zero;
  m_localScale = Vector3::one;
  m_bounds = Bounds();
  for (const Ref<VornEngine::UI::TextLabel3D>& label : {m_txtSize1, m_txtSize2}) {
    if (label) label->SetText("");
  }
  if (RealTargets().empty()) return;

  const TransformArray& active = ActiveRealTargets();
  QvCommon::ExposeToEditor* exposed =
      active.size() == 1 && active.front() ? active.front()->GetComponent<QvCommon::ExposeToEditor>() : nullptr;
  // A single target with ExposeToEditor keeps its own box: the bounds stay in the target's space,
  // and the target's position, rotation and scale go to the children, so the rectangle turns with
  // the object. Any other selection is measured in world space and gets an axis-aligned box.
  if (exposed) {
    VornEngine::Transform* target = active.front().Get();
    m_bounds = exposed->Bounds();
    m_position = target->Position();
    m_rotation = target->Rotation();
    m_localScale = target->LossyScale();
    if (m_bounds.extents.SqrMagnitude() < kZeroExtents) {
      ClearMeshes();
      return;
    }
  } else {
    std::vector<Bounds> all;
    // Drops exact duplicates. They could not change the union, so this merely shortens the list.
    const auto add = [&all](const Bounds& b) {
      if (std::find(all.begin(), all.end(), b) == all.end()) all.push_back(b);
    };
    for (const Ref<VornEngine::Transform>& target : active) {
      if (!target) continue;
      for (VornEngine::Renderer* renderer : target->SceneObject()->GetComponentsInChildren<VornEngine::Renderer>()) {
        if (renderer->Enabled() && renderer->SceneObject()->ActiveInHierarchy()) add(renderer->Bounds());
      }
      // A rect element need not have a renderer, so its rectangle is measured in its own space and
      // carried into world space by its matrix. This keeps an element without a renderer from
      // counting as empty.
      if (AsRect(target.Get())) {
        add(QvCommon::TransformExtensions::TransformBounds(
            target->LocalToWorldMatrix(),
            QvCommon::TransformExtensions::CalculateRelativeRectTransformBounds(target.Get())));
      }
    }
    if (all.empty()) {
      ClearMeshes();
      return;
    }
    // Starts from a real box: growing the default one would stretch the result to take in the
    // world origin.
    m_bounds = all.front();
    for (const Bounds& b : all) m_bounds.Encapsulate(b);
  }

  VornEngine::Transform* lines = LinesTransform();
  VornEngine::Transform* points = PointsTransform();
  if (!lines && !points) return;
  for (VornEngine::Transform* child : {lines, points}) {
    if (!child) continue;
    // The mesh vertices are written in the space of m_bounds, and this pose carries them into the
    // world.
    child->SetPositionAndRotation(m_position, m_rotation);
    child->SetLocalScale(m_localScale);
  }
  // Must follow the posing above, since GetAxis reads the directions and the position of the
  // lines' transform, and must precede BuildMeshes, whose vertices and colours depend on the
  // plane. The call also stores the signed dot, which UpdateText uses to turn the labels.
  m_currentAxis = GetAxis(m_currentDot);
  BuildMeshes();
  const int layer = GraphicsLayer();
  for (const Ref<VornEngine::UI::TextLabel3D>& label : {m_txtSize1, m_txtSize2}) {
    if (label) label->SceneObject()->SetLayer(layer);
  }
  UpdateText();
  UpdateFontSize();
}

// Empties the meshes but leaves the colour arrays. The vertex counts then differ, so
// WritePointColors and WriteLineColors do nothing, and SelectPointOrEdge stops at the empty point
// mesh.
void RectTool::ClearMeshes() {
  if (m_points) m_points->Clear();
  if (m_lines) m_lines->Clear();
}

// Chooses the plane whose normal lies closest to the view direction, in either sense. With
// identity rotation and d = (0.6, 0, 0.8) the scores are XY 0.8, XZ 0 and YZ 0.6, so XY wins with
// dot = 0.8. Ties go to XY first, then to XZ. The dot returned keeps its sign, which tells the two
// sides of the plane apart.
RuntimeHandleAxis RectTool::GetAxis(float& dot) const {
  if (m_isInRectTransformMode) {
    dot = 1;
    return RuntimeHandleAxis::XY;
  }
  const VornEngine::Transform* lines = LinesTransform();
  const VornEngine::Camera* camera = WindowCamera();
  if (!lines || !camera) {
    dot = 1;
    return RuntimeHandleAxis::XY;
  }
  // An orthographic camera sees everything along its forward direction, while for a perspective
  // one the direction depends on where the rectangle stands.
  Vector3 d = camera->Transform()->Forward();
  if (!camera->Orthographic()) {
    const Vector3 toLines = lines->Position() - camera->Transform()->Position();
    const float length = toLines.Magnitude();
    d = length > 1e-5f ? toLines / length : Vector3::zero;
  }
  const auto score = [this, &d](RuntimeHandleAxis plane, const Vector3& normal) {
    // A locked plane gets a low score rather than none: it loses to a free plane that scores above
    // 0.1, but can still win when both others are seen nearly edge on. BuildMeshes then draws
    // nothing.
    return IsAxisLocked(plane) ? 0.1f : Mathf::Abs(Vector3::Dot(d, normal));
  };
  const float xy = score(RuntimeHandleAxis::XY, lines->Forward());
  const float xz = score(RuntimeHandleAxis::XZ, lines->Up());
  const float yz = score(RuntimeHandleAxis::YZ, lines->Right());
  if (xy >= xz && xy >= yz) {
    dot = Vector3::Dot(d, lines->Forward());
    return RuntimeHandleAxis::XY;
  }
  if (xz >= yz) {
    dot = Vector3::Dot(d, lines->Up());
    return RuntimeHandleAxis::XZ;
  }
  dot = Vector3::Dot(d, lines->Right());
  return RuntimeHandleAxis::YZ;
}

bool RectTool::IsAxisLocked(RuntimeHandleAxis plane) const {
  const std::shared_ptr<QvCommon::LockObject> lock = SharedLockObject();
  // Without a lock object nothing is locked, and neither is a value that names none of the three
  // planes.
  if (!lock) return false;
  switch (plane) {
    case RuntimeHandleAxis::XY: return lock->RectXY();
    case RuntimeHandleAxis::XZ: return lock->RectXZ();
    case RuntimeHandleAxis::YZ: return lock->RectYZ();
    default: return false;
  }
}

// Cuts the box through its centre: the four corners in order round the rectangle, then the centre
// at index 4. For centre 0 and extents (2, 1, 3) the XY corners are (2, 1, 0), (-2, 1, 0), (-2,
// -1, 0) and (2, -1, 0). Other methods rely on this order: corner i lies opposite corner (i + 2) %
// 4, and edge i runs from corner i to corner (i + 1) % 4. The result refers to a shared member
// that the next call overwrites.
const std::array<Vector3, 5>& RectTool::GetVertices(RuntimeHandleAxis plane, const Bounds& bounds) {
  const Vector3 c = bounds.center;
  const Vector3 e = bounds.extents;
  auto& r = m_getVertRes;
  switch (plane) {
    case RuntimeHandleAxis::XZ:
      r = {Vector3{c.x + e.x, c.y, c.z + e.z}, Vector3{c.x - e.x, c.y, c.z + e.z}, Vector3{c.x - e.x, c.y, c.z - e.z},
           Vector3{c.x + e.x, c.y, c.z - e.z}, c};
      break;
    case RuntimeHandleAxis::YZ:
      r = {Vector3{c.x, c.y + e.y, c.z + e.z}, Vector3{c.x, c.y - e.y, c.z + e.z}, Vector3{c.x, c.y - e.y, c.z - e.z},
           Vector3{c.x, c.y + e.y, c.z - e.z}, c};
      break;
    default:
      r = {Vector3{c.x + e.x, c.y + e.y, c.z}, Vector3{c.x - e.x, c.y + e.y, c.z}, Vector3{c.x - e.x, c.y - e.y, c.z},
           Vector3{c.x + e.x, c.y - e.y, c.z}, c};
      break;
  }
  return r;
}

// A plane takes the colour of the axis perpendicular to it, so XY is drawn in the Z colour. White
// stands in when there is no appearance or colour table.
Color RectTool::PlaneColor() const {
  if (!Appearance || !Appearance->Colors()) return Color{1, 1, 1, 1};
  const QvHColors& colors = *Appearance->Colors();
  switch (m_currentAxis) {
    case RuntimeHandleAxis::XZ: return colors.YColor;
    case RuntimeHandleAxis::YZ: return colors.XColor;
    default: return colors.ZColor;
  }
}

Color RectTool::SelectionColor() const {
  if (!Appearance || !Appearance->Colors()) return Color{1, 1, 1, 1};
  return Appearance->Colors()->SelectionColor;
}

void RectTool::BuildMeshes() {
  if (!m_points || !m_lines) return;
  // A locked plane is shown as empty meshes, which also keeps it from being picked.
  if (IsAxisLocked(m_currentAxis)) {
    ClearMeshes();
    return;
  }
  const std::array<Vector3, 5>& v = GetVertices();
  const std::vector<Vector3> points(v.begin(), v.end());
  const Color color = PlaneColor();
  const std::vector<Color> perPoint(5, color);
  m_points->Clear();
  GraphicsUtility::CreatePointBillboardMesh(points, Sequence(5), &perPoint, *m_points);
  // Read back from the mesh because a point takes up several vertices there: the hover code paints
  // four entries per point.
  m_pointColors = m_points->Colors();

  m_lines->Clear();
  // Corners are repeated so that edge i owns vertices 2i and 2i + 1. Each edge can then have its
  // own colour, and EdgeOffset can find its ends by index.
  m_lines->SetVertices({v[0], v[1], v[1], v[2], v[2], v[3], v[3], v[0]});
  m_lineColors.assign(8, color);
  m_lines->SetColors(m_lineColors);
  m_lines->SetIndices(Sequence(8), VornEngine::MeshTopology::Lines, 0);
}

// Moves the vertices and leaves colours and indices alone, so the highlight survives a drag. It
// relies on BuildMeshes having filled the meshes with the same number of vertices.
void RectTool::UpdateMeshes() {
  if (!m_points || !m_lines) return;
  if (IsAxisLocked(m_currentAxis)) {
    ClearMeshes();
    return;
  }
  const std::array<Vector3, 5>& v = GetVertices();
  GraphicsUtility::UpdatePointBillboardMeshVertices({v.begin(), v.end()}, *m_points);
  m_lines->SetVertices({v[0], v[1], v[1], v[2], v[2], v[3], v[3], v[0]});
}

void RectTool::WritePointColors() {
  // The counts differ after ClearMeshes. Writing is skipped then, as a colour array must match the
  // vertices.
  if (m_points && m_points->VertexCount() == static_cast<int>(m_pointColors.size())) m_points->SetColors(m_pointColors);
}

void RectTool::WriteLineColors() {
  if (m_lines && m_lines->VertexCount() == static_cast<int>(m_lineColors.size())) m_lines->SetColors(m_lineColors);
}

// Takes the box as given, without measuring the targets. UpdateConnectedTools uses it to show a
// drag in the other windows, where the plane drawn stays each tool's own choice.
void RectTool::SetBounds(const Bounds& bounds) {
  m_bounds = bounds;
  UpdateMeshes();
  UpdateText();
}

// ---- Hover ----

void RectTool::UpdateOverride() {
  const QvCommon::RuntimeTools* tools = Tools();
  // Hover picking stops during a drag, so the point or edge taken at the start stays the one being
  // dragged.
  if (!IsDragging() && !(tools && tools->IsViewing()) && IsPointerOverWindow()) SelectPointOrEdge();
}

// Needs a window camera and the points child; SelectPointOrEdge checks both before it picks.
Vector2 RectTool::Project(const Vector3& local) const {
  const Vector3 screen = WindowCamera()->WorldToScreenPoint(PointsTransform()->TransformPoint(local));
  return {screen.x, screen.y};
}

// The reach and the distances are squared pixels. With nothing inside the reach, the index is -1
// and the distance is the reach itself, which SelectPointOrEdge uses in its comparison. The
// corners must already be in m_getVertRes.
RectTool::PickResult RectTool::PickPoint(float reach) const {
  PickResult result{-1, reach};
  const Vector2 pointer = Window()->Pointer()->ScreenPoint();
  for (int i = 0; i < 5; ++i) {
    const float d = (Project(m_getVertRes[static_cast<std::size_t>(i)]) - pointer).SqrMagnitude();
    if (d < result.Distance) result = {i, d};
  }
  return result;
}

RectTool::PickResult RectTool::PickEdge(float reach) const {
  PickResult result{-1, reach};
  const Vector2 pointer = Window()->Pointer()->ScreenPoint();
  for (int i = 0; i < 4; ++i) {
    const Vector2 a = Project(m_getVertRes[static_cast<std::size_t>(i)]);
    // The modulo closes the rectangle: edge 3 runs from corner 3 back to corner 0.
    const Vector2 b = Project(m_getVertRes[static_cast<std::size_t>((i + 1) % 4)]);
    const float d = SqrDistanceToSegment(pointer, a, b);
    if (d < result.Distance) result = {i, d};
  }
  return result;
}

void RectTool::SelectPointOrEdge() {
  float dot = 0;
  const RuntimeHandleAxis axis = GetAxis(dot);
  // Turning the view to another plane rebuilds the meshes in plain plane colours, so the stored
  // picks are dropped along with their highlight.
  if (axis != m_currentAxis) {
    m_currentAxis = axis;
    RecalculateBoundsAndRebuild();
    m_selectedPointIndex = -1;
    m_selectedEdgeIndex = -1;
  }
  if (!m_points || m_points->VertexCount() == 0 || !WindowCamera() || !Window() || !Window()->Pointer() ||
      !PointsTransform()) {
    return;
  }
  // Pixels, squared below to match the picked distances: a selection margin of 1 gives 20 pixels
  // and a reach of 400.
  const float margin = 20 * (Appearance ? Appearance->SelectionMargin() : 1.0f);
  // Called for its effect on m_getVertRes, which both pick methods read.
  GetVertices();
  const PickResult point = PickPoint(margin * margin);
  const PickResult edge = PickEdge(margin * margin);
  const Color plane = PlaneColor();
  const Color selection = SelectionColor();
  const auto paintPoint = [this](int index, const Color& color) {
    if (index < 0) return;
    for (std::size_t k = 0; k < 4; ++k) {
      // Point i owns colours 4i to 4i + 3, so the centre, index 4, owns 16 to 19.
      const std::size_t at = static_cast<std::size_t>(index) * 4 + k;
      if (at < m_pointColors.size()) m_pointColors[at] = color;
    }
  };
  const auto paintEdge = [this](int index, const Color& color) {
    if (index < 0 || m_lineColors.size() < 8) return;
    m_lineColors[static_cast<std::size_t>(2 * index)] = color;
    m_lineColors[static_cast<std::size_t>(2 * index + 1)] = color;
  };
  // A point wins unless the edge is more than ten times closer: corners sit on the edges' ends.
  if (point.Distance * 0.1f < edge.Distance) {
    // The edge pick is cleared before a point is taken, and the other branch does the reverse, so
    // the two are not held together. With nothing in reach both distances are 400; as 40 < 400,
    // this branch runs with index -1 and removes any highlight.
    if (m_selectedEdgeIndex >= 0) {
      paintEdge(m_selectedEdgeIndex, plane);
      WriteLineColors();
      m_selectedEdgeIndex = -1;
    }
    // The same point as before needs no new colours, which spares a mesh write on every frame of
    // hovering.
    if (point.Index == m_selectedPointIndex) return;
    paintPoint(m_selectedPointIndex, plane);
    m_selectedPointIndex = point.Index;
    paintPoint(m_selectedPointIndex, selection);
    WritePointColors();
  } else if (edge.Distance < point.Distance * 0.1f) {
    if (m_selectedPointIndex >= 0) {
      paintPoint(m_selectedPointIndex, plane);
      WritePointColors();
      m_selectedPointIndex = -1;
    }
    if (edge.Index == m_selectedEdgeIndex) return;
    paintEdge(m_selectedEdgeIndex, plane);
    m_selectedEdgeIndex = edge.Index;
    paintEdge(m_selectedEdgeIndex, selection);
    WriteLineColors();
  }
}

// ---- Drag ----

bool RectTool::OnBeginDrag() {
  // Refuses the drag for an empty box, a locked plane, a pointer ray that misses the drag plane,
  // or no point or edge under the pointer. Nothing is saved for the targets until the first three
  // tests have passed.
  if (!BaseHandle::OnBeginDrag()) return false;
  if (m_bounds.extents.SqrMagnitude() < kZeroExtents || IsAxisLocked(m_currentAxis)) return false;
  // Picks again at the place of the press, as the pointer may have moved since the last hover
  // update.
  SelectPointOrEdge();
  VornEngine::Transform* lines = LinesTransform();
  VornEngine::Transform* points = PointsTransform();
  if (!lines || !points) return false;
  const Vector3 normal = m_currentAxis == RuntimeHandleAxis::XZ   ? lines->Up()
                         : m_currentAxis == RuntimeHandleAxis::YZ ? lines->Right()
                                                                  : lines->Forward();
  // The plane of the rectangle itself, through the world position of the box centre, so that
  // points on it convert to in-plane offsets.
  SetDragPlane(VornEngine::Plane(normal, points->TransformPoint(m_bounds.center)));
  // The divisor for the scale ratios in ApplyResize, fixed for the whole drag. Flat axes are
  // nudged off zero.
  m_referenceBounds = m_bounds;
  m_referenceBounds.extents = NonZero(m_bounds.extents);
  VornEngine::Ray ray;
  if (!PointerRay(ray) || !GetPointOnDragPlane(ray, m_beginDragPoint)) return false;

  if (m_selectedEdgeIndex >= 0) {
    StoreReferences();
    // The line vertices as they stand now, two per edge, which is the layout EdgeOffset indexes. A
    // corner drag stores the five points instead, as CornerOffset expects.
    m_referencePoints = m_lines->Vertices();
    // From here on the start point of an edge or corner drag is in the rectangle's space. For a
    // centre drag it stays in world space, because DragCentre subtracts world points.
    m_beginDragPoint = lines->InverseTransformPoint(m_beginDragPoint);
    Vector3 p0, p1;
    // The starting offset, kept so that Flip can tell by sign when the dragged side has crossed
    // the opposite one.
    m_beginDragOffset = NonZero(EdgeOffset(m_selectedEdgeIndex, m_beginDragPoint, p0, p1));
  } else if (m_selectedPointIndex >= 0) {
    StoreReferences();
    const std::array<Vector3, 5>& v = GetVertices();
    m_referencePoints.assign(v.begin(), v.end());
    if (m_selectedPointIndex < 4) {
      m_beginDragPoint = points->InverseTransformPoint(m_beginDragPoint);
      Vector3 opposite;
      m_beginDragOffset = NonZero(CornerOffset(m_selectedPointIndex, m_beginDragPoint, opposite));
    } else {
      // Measures the targets afresh, so that m_position, from which DragCentre starts, is current.
      RecalculateBoundsAndRebuild();
      UpdateConnectedTools();
    }
  } else {
    return false;
  }
  // Comes last because the centre branch has just rebuilt the meshes in the plane colour. During a
  // drag the whole rectangle shows the selection colour.
  std::fill(m_pointColors.begin(), m_pointColors.end(), SelectionColor());
  std::fill(m_lineColors.begin(), m_lineColors.end(), SelectionColor());
  WritePointColors();
  WriteLineColors();
  return true;
}

// Fills three parallel lists with one entry per active target. A null target gets placeholder
// values, so that index i means the same target in all of them and in the later loops.
void RectTool::StoreReferences() {
  m_referenceRectSizes.clear();
  m_referencePositions.clear();
  m_referenceScale.clear();
  for (const Ref<VornEngine::Transform>& target : ActiveTargets()) {
    VornEngine::Transform* t = target.Get();
    VornEngine::UI::RectTransform* rect = t ? AsRect(t) : nullptr;
    m_referenceRectSizes.push_back(rect ? rect->Rect().Size() : Vector2::zero);
    m_referencePositions.push_back(t ? t->Position() : Vector3::zero);
    m_referenceScale.push_back(t ? t->LocalScale() : Vector3::one);
  }
}

// Half the diagonal from the fixed opposite corner to the dragged one, both in the rectangle's
// space. Adding (dragged - m_beginDragPoint) keeps the gap between pointer and corner, so the
// corner does not jump at the start. With corners (2, 1, 0) and (-2, -1, 0) and a pointer move of
// (1, 0, 0), the result is (2.5, 1, 0).
Vector3 RectTool::CornerOffset(int corner, const Vector3& p, Vector3& opposite) const {
  opposite = m_referencePoints[static_cast<std::size_t>((corner + 2) % 4)];
  const Vector3 dragged = m_referencePoints[static_cast<std::size_t>(corner)];
  return (p + (dragged - m_beginDragPoint) - opposite) / 2;
}

// The full vector from the opposite edge, returned in p0 and p1, to the dragged one. Pointer
// movement along the edge cancels out. Take edge 3 at x = 2 with its opposite at x = -2: a grab at
// (2.1, 0.3, 0) dragged to (3.1, 0.3, 0) gives r = (2, 0.3, 0), q = (-2, 0.3, 0) and an offset of
// (5, 0, 0).
Vector3 RectTool::EdgeOffset(int edge, const Vector3& p, Vector3& p0, Vector3& p1) const {
  const std::size_t j = static_cast<std::size_t>((edge + 2) % 4);
  const std::size_t k = static_cast<std::size_t>(edge);
  p0 = m_referencePoints[2 * j];
  p1 = m_referencePoints[2 * j + 1];
  const Vector3 e0 = m_referencePoints[2 * k];
  const Vector3 e1 = m_referencePoints[2 * k + 1];
  const Vector3 q = NearestPointOnLine(p0, p1 - p0, p);
  const Vector3 r = NearestPointOnLine(e0, e1 - e0, m_beginDragPoint);
  return p + (r - m_beginDragPoint) - q;
}

// Whole multiples of step / scale, halves to the even multiple; an axis of about zero scale is left alone.
Vector3 RectTool::SnapOffset(const Vector3& offset, float step) const {
  const auto snap = [step](float o, float scale) {
    if (Mathf::Approximately(scale, 0)) return o;
    // The offset is in the rectangle's space but the step is in world units, hence the division.
    // With step 0.5 and scale 2 the unit is 0.25, so an offset of 0.6 becomes 0.5, which is 1 in
    // the world.
    const float unit = step / scale;
    return Mathf::Round(o / unit) * unit;
  };
  return {snap(offset.x, m_localScale.x), snap(offset.y, m_localScale.y), snap(offset.z, m_localScale.z)};
}

// Gives -1 on an in-plane axis where the offset now points the other way from the start: a start
// of 2 and a current -0.5 mean the side was pulled through its opposite. The axis normal to the
// plane stays 1. The starting offset went through NonZero, so the division is defined.
Vector3 RectTool::Flip(const Vector3& offset) const {
  const auto f = [](float o, float begin) { return o / begin >= 0 ? 1.0f : -1.0f; };
  Vector3 flip = Vector3::one;
  if (m_currentAxis != RuntimeHandleAxis::YZ) flip.x = f(offset.x, m_beginDragOffset.x);
  if (m_currentAxis != RuntimeHandleAxis::XZ) flip.y = f(offset.y, m_beginDragOffset.y);
  if (m_currentAxis != RuntimeHandleAxis::XY) flip.z = f(offset.z, m_beginDragOffset.z);
  return flip;
}

void RectTool::OnDrag() {
  BaseHandle::OnDrag();
  VornEngine::Ray ray;
  Vector3 p;
  if (!PointerRay(ray) || !GetPointOnDragPlane(ray, p)) return;
  VornEngine::Transform* points = PointsTransform();
  if (!points) return;
  const float u = EffectiveGridUnitSize;
  if (m_selectedPointIndex == 4) {
    DragCentre(p);
  } else if (m_selectedPointIndex >= 0) {
    Vector3 c;
    Vector3 o = CornerOffset(m_selectedPointIndex, points->InverseTransformPoint(p), c);
    // A corner offset is half the new size, so half a grid unit here changes the size by whole
    // units. The edge offset further down is the full size and snaps to u.
    if (u > 0.001f) o = SnapOffset(o, u / 2);
    const Vector3 e = m_bounds.extents;
    Bounds bounds;
    // The opposite corner stays put: with c = (-2, -1, 0) and o = (2.5, 1, 0) the centre is (0.5,
    // 0, 0), and the box still begins at x = -2.
    bounds.center = c + o;
    switch (m_currentAxis) {
      case RuntimeHandleAxis::XZ: bounds.extents = {Mathf::Abs(o.x), Mathf::Abs(e.y), Mathf::Abs(o.z)}; break;
      case RuntimeHandleAxis::YZ: bounds.extents = {Mathf::Abs(e.x), Mathf::Abs(o.y), Mathf::Abs(o.z)}; break;
      default: bounds.extents = {Mathf::Abs(o.x), Mathf::Abs(o.y), Mathf::Abs(e.z)}; break;
    }
    ApplyResize(bounds, Flip(o));
  } else if (m_selectedEdgeIndex >= 0) {
    Vector3 p0, p1;
    Vector3 o = EdgeOffset(m_selectedEdgeIndex, LinesTransform()->InverseTransformPoint(p), p0, p1);
    if (u > 0.001f) o = SnapOffset(o, u);
    Bounds bounds;
    // Half way between the middle of the fixed edge and that middle moved by o. For p0 = (-2, 1,
    // 0), p1 = (-2, -1, 0) and o = (5, 0, 0) the centre is (0.5, 0, 0) and the size below gives
    // extents (2.5, 1, 0).
    bounds.center = (p0 + p1 + o) / 2;
    const Vector3 size = (o + p1 - p0) / 2;
    bounds.extents = {Mathf::Abs(size.x), Mathf::Abs(size.y), Mathf::Abs(size.z)};
    // The normal axis keeps its extent; an edge moves one in-plane axis, so only that axis may flip.
    const Vector3 flipAll = Flip(o);
    Vector3 flip = Vector3::one;
    // The offset runs across the edge, so its larger component names the axis being resized.
    const float ax = Mathf::Abs(o.x), ay = Mathf::Abs(o.y), az = Mathf::Abs(o.z);
    switch (m_currentAxis) {
      case RuntimeHandleAxis::XZ:
        bounds.extents.y = m_bounds.extents.y;
        if (ax < az) {
          flip.z = flipAll.z;
        } else {
          flip.x = flipAll.x;
        }
        break;
      case RuntimeHandleAxis::YZ:
        bounds.extents.x = m_bounds.extents.x;
        if (ay < az) {
          flip.z = flipAll.z;
        } else {
          flip.y = flipAll.y;
        }
        break;
      default:
        bounds.extents.z = m_bounds.extents.z;
        if (ay > ax) {
          flip.y = flipAll.y;
        } else {
          flip.x = flipAll.x;
        }
        break;
    }
    ApplyResize(bounds, flip);
  }
  // Runs after the drag step, so that the other windows receive the new bounds and positions in
  // the same frame.
  UpdateConnectedTools();
}

void RectTool::DragCentre(const Vector3& p) {
  Vector3 d = p - m_beginDragPoint;
  VornEngine::Transform* lines = LinesTransform();
  VornEngine::Transform* points = PointsTransform();
  // Placed from the pose at the start plus the whole movement so far, not from the last frame's
  // place.
  lines->SetPosition(m_position + d);
  points->SetPosition(m_position + d);
  const float u = EffectiveGridUnitSize;
  if (u > 0.001f) {
    // The grid correction is worked out at the already moved place and then added to d, so the
    // targets shift by the same snapped amount as the rectangle.
    const Vector3 g = GetGridOffset(u, points->Position());
    lines->SetPosition(lines->Position() + g);
    points->SetPosition(points->Position() + g);
    d = d + g;
  }
  const TransformArray& active = ActiveTargets();
  for (std::size_t i = 0; i < active.size() && i < m_referencePositions.size(); ++i) {
    // One shared shift for all targets keeps the distances between them.
    if (active[i]) active[i]->SetPosition(m_referencePositions[i] + d);
  }
  UpdateText();
}

// Shows the new box, then gives the targets the ratio of the new extents to those saved at the
// start, with the sign from flip.
void RectTool::ApplyResize(const Bounds& bounds, const Vector3& flip) {
  m_bounds = bounds;
  UpdateMeshes();
  UpdateText();
  const Vector3 e = bounds.extents;
  const Vector3 e0 = m_referenceBounds.extents;
  const TransformArray& active = ActiveTargets();
  for (std::size_t i = 0; i < active.size() && i < m_referenceScale.size(); ++i) {
    VornEngine::Transform* target = active[i].Get();
    if (!target) continue;
    const Vector3 s = m_referenceScale[i];
    // With the X extent going from 2 to 2.5 and a starting scale of 3, the new scale is 3.75, or
    // -3.75 when flipped.
    const Vector3 scaled{flip.x * e.x / e0.x * s.x, flip.y * e.y / e0.y * s.y, flip.z * e.z / e0.z * s.z};
    // Rect elements change width and height and keep their scale. The starting scale is divided
    // out again, so a width of 100 with extents going from 2 to 2.5 becomes 125. An axis of about
    // zero scale keeps its size.
    if (VornEngine::UI::RectTransform* rect = AsRect(target)) {
      const Vector2 size = m_referenceRectSizes[i];
      const float width = Mathf::Approximately(s.x, 0) ? size.x : scaled.x / s.x * size.x;
      const float height = Mathf::Approximately(s.y, 0) ? size.y : scaled.y / s.y * size.y;
      rect->SetSizeWithCurrentAnchors(VornEngine::UI::RectTransform::Axis::Horizontal, width);
      rect->SetSizeWithCurrentAnchors(VornEngine::UI::RectTransform::Axis::Vertical, height);
    } else {
      target->SetLocalScale(scaled);
    }
    // A single target is moved too, so that the side opposite the drag stays in place. The pivot
    // need not be the box centre, so the centre's offset from it is taken off. This has to follow
    // the resize, because TransformVector applies the target's current scale.
    if (active.size() == 1) {
      Vector3 position = PointsTransform()->TransformPoint(bounds.center);
      if (auto* exposed = target->GetComponent<QvCommon::ExposeToEditor>()) {
        position = position + target->TransformVector(-exposed->Bounds().center);
      }
      target->SetPosition(position);
    }
  }
  HasMoved = true;
}

void RectTool::OnDrop() {
  BaseHandle::OnDrop();
  // A copy, so that SetTargets is not handed the very list it replaces. Setting the same targets
  // again measures them as the drag left them and places the common centre anew.
  const TransformArray real = RealTargets();
  SetTargets(real);
  for (const Ref<RectTool>& tool : Connected()) {
    // The other tools measure their own targets again, which replaces the bounds pushed to them
    // during the drag.
    if (tool && tool.Get() != this) tool->RecalculateBoundsAndRebuild();
  }
  // The saved values belong to one drag; the next fills them again in OnBeginDrag.
  m_referencePoints.clear();
  m_referenceScale.clear();
  m_referencePositions.clear();
  m_referenceRectSizes.clear();
}

// ---- Labels and other windows ----

void RectTool::UpdateText() {
  if ((!m_txtSize1 && !m_txtSize2) || !PointsTransform()) return;
  const bool locked = IsAxisLocked(m_currentAxis);
  for (const Ref<VornEngine::UI::TextLabel3D>& label : {m_txtSize1, m_txtSize2}) {
    if (label) label->SetEnabled(!locked);
  }
  if (locked) return;
  // A copy, since the array GetVertices returns is shared and gets overwritten.
  const std::array<Vector3, 5> v = GetVertices();
  const Vector3 size = m_bounds.Size();
  // The sign of the dot from GetAxis tells which side of the plane is seen, and picks the
  // rotations that turn the text to that side.
  const bool front = m_currentDot >= 0;
  // Local size times scale gives the world length: a size of 4 at scale 0.5 reads as 2.00 in
  // metric. The first value belongs to the edge between corners 0 and 1, the second to the edge
  // across it.
  float value1 = size.x * m_localScale.x;
  float value2 = size.y * m_localScale.y;
  Vector3 euler1 = front ? Vector3::zero : Vector3{0, 180, 0};
  Vector3 euler2 = front ? Vector3{0, 0, 90} : Vector3{180, 0, 90};
  Vector3 place2 = Mid(v[1], v[2]);
  switch (m_currentAxis) {
    case RuntimeHandleAxis::XZ:
      value2 = size.z * m_localScale.z;
      euler1 = front ? Vector3{270, 0, 180} : Vector3{90, 0, 0};
      euler2 = front ? Vector3{270, 0, 90} : Vector3{90, 0, 90};
      break;
    case RuntimeHandleAxis::YZ:
      // In this plane the edge from corner 0 to corner 1 runs along Y, so Y becomes the first
      // value.
      value1 = size.y * m_localScale.y;
      value2 = size.z * m_localScale.z;
      euler1 = front ? Vector3{180, -90, -90} : Vector3{0, -90, -90};
      euler2 = front ? Vector3{0, -270, 0} : Vector3{0, -90, 0};
      place2 = Mid(v[0], v[3]);
      break;
    default: break;
  }
  const auto text = [this](float value) {
    return m_metric ? FormatF2(value) : QvCommon::UnitsConverter::MetersToFeetInches(value);
  };
  const auto place = [this](VornEngine::UI::TextLabel3D* label, const Vector3& local, const Vector3& euler,
                            const std::string& str) {
    if (!label) return;
    label->Transform()->SetPosition(PointsTransform()->TransformPoint(local));
    // The angles are chosen for an unrotated box, and m_rotation then turns them with the target.
    label->Transform()->SetLocalRotation(m_rotation * Quaternion::Euler(euler));
    label->SetText(str);
  };
  place(m_txtSize1.Get(), Mid(v[0], v[1]), euler1, text(value1));
  place(m_txtSize2.Get(), place2, euler2, text(value2));
}

void RectTool::UpdateFontSize() {
  const VornEngine::Camera* camera = WindowCamera();
  if (!camera) return;
  for (const Ref<VornEngine::UI::TextLabel3D>& label : {m_txtSize1, m_txtSize2}) {
    // The font size follows the screen scale at the label's own position, so the two labels may
    // differ when one is further from the camera.
    if (label) label->SetFontSize(GraphicsUtility::GetScreenScale(label->Transform()->Position(), *camera) * 1.7f);
  }
}

// Copies the dragged box and the positions of the two children to every other enabled tool.
// Positions are sent separately because a centre drag moves the children while m_bounds stays the
// same.
void RectTool::UpdateConnectedTools() {
  VornEngine::Transform* lines = LinesTransform();
  VornEngine::Transform* points = PointsTransform();
  for (const Ref<RectTool>& tool : Connected()) {
    if (!tool || tool.Get() == this) continue;
    tool->SetBounds(m_bounds);
    if (lines && tool->LinesTransform()) tool->LinesTransform()->SetPosition(lines->Position());
    if (points && tool->PointsTransform()) tool->PointsTransform()->SetPosition(points->Position());
  }
}

}  // namespace Arbelt::QvHandles
