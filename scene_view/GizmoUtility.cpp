/*
 * Builds the meshes and materials that gizmos share and records their draws into a command buffer.
 * Accessors make a resource on first use and keep it in one process-wide set; the Draw methods
 * fetch from there and place unit-sized meshes with matrices, so one circle or arc serves many
 * sizes. Lines go through the line material, handle squares through the handle materials. The
 * handle scale is built into the meshes and the line scale is a material value, which is why the
 * two setters work differently.
 */
#include "scene_view/GizmoUtility.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/Shader.h"
#include "scene_view/base/GraphicsUtility.h"

namespace Arbelt::QvCommon {

using VornEngine::Material;
using VornEngine::Matrix4x4;
using VornEngine::Mesh;
using VornEngine::Quaternion;
using VornEngine::Ref;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr float kTwoPi = 6.2831855f;
// Edge of a handle square at a handle scale of 1; SetOffset then puts the corners at plus and
// minus 1.5.
constexpr float kHandleSquare = 3;

// The engine owns the resources; a torn-down engine empties these and the next use builds them again.
struct Resources {
  Ref<Material> lines;
  Ref<Material> handles;
  Ref<Material> selection;
  Ref<Mesh> cubeHandles;
  Ref<Mesh> coneHandles;
  Ref<Mesh> selectionHandle;
  Ref<Mesh> wireCircle;
  Ref<Mesh> wireCube;
  Ref<Mesh> wireCone;
  Ref<Mesh> wireCylinder;
  Ref<Mesh> wireArc1;
  Ref<Mesh> wireArc2;
  Ref<Mesh> wireCapsule;
};

// A static inside the function is built on the first call, so callers in other files do not depend
// on the order in which globals are initialised.
Resources& Shared() {
  static Resources resources;
  return resources;
}

template <class T, class Make>
T* Ensure(Ref<T>& slot, Make make) {
  // The maker runs only while the slot is empty; later callers share the object it returned.
  if (!slot) slot = make();
  return slot.Get();
}

Material* InstancedMaterial(const char* shader) {
  Material* material = Material::Create(VornEngine::Shader::Find(shader));
  material->SetEnableInstancing(true);
  return material;
}

// The indices are read in pairs, one separate segment per pair: {0, 1, 2, 3} draws 0-1 and 2-3 and
// nothing between 1 and 2.
Mesh* LineMesh(const std::vector<Vector3>& vertices, const std::vector<int>& lines) {
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetIndices(lines, VornEngine::MeshTopology::Lines, 0);
  return mesh;
}

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  return Matrix4x4::TRS(position, rotation, scale);
}

Matrix4x4 Turn(const Quaternion& rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }

Vector3 Uniform(float s) { return {s, s, s}; }

// The sign is dropped before comparing, so (-3, 1, 2) gives 3.
float MaxAbsComponent(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

void Line(VornEngine::CommandBuffer& commandBuffer, Mesh* mesh, const Matrix4x4& matrix,
          const VornEngine::MaterialPropertyBlock* properties) {
  GraphicsUtility::DrawMesh(commandBuffer, mesh, matrix, GizmoUtility::LinesMaterial(), properties);
}

void Record(VornEngine::CommandBuffer& commandBuffer, Mesh* mesh, Material* material, const Vector3& position,
            const Quaternion& rotation, const Vector3& scale, const VornEngine::MaterialPropertyBlock* properties) {
  commandBuffer.DrawMesh(mesh, TRS(position, rotation, scale), material, 0, 0, properties);
}

// The slot is emptied too, because Ensure builds only into an empty slot.
void DestroyMesh(Ref<Mesh>& mesh) {
  if (mesh) VornEngine::Object::Destroy(mesh.Get());
  mesh = nullptr;
}

}  // namespace

// ---- Scale factors ----

void GizmoUtility::SetHandleScale(float value) {
  // An unchanged value leaves the meshes alone and spares the rebuild.
  if (value == s_handleScale) return;
  s_handleScale = value;
  Resources& shared = Shared();
  // The square size is stored in these three meshes, so they have to be made anew, and
  // s_handleScale must be set before that. A mesh pointer fetched earlier from their accessors
  // must not be used after this call.
  DestroyMesh(shared.cubeHandles);
  DestroyMesh(shared.coneHandles);
  DestroyMesh(shared.selectionHandle);
  CubeHandles();
  ConeHandles();
  Selection();
}

void GizmoUtility::SetLineScale(float value) {
  if (value == s_lineScale) return;
  s_lineScale = value;
  // Without a material there is nothing to update, since LinesMaterial reads s_lineScale when it
  // makes one.
  if (Shared().lines) Shared().lines->SetFloat("_Scale", value);
}

// ---- Shared resources ----

Material* GizmoUtility::LinesMaterial() {
  return Ensure(Shared().lines, [] {
    Material* material = InstancedMaterial("Arbelt/QvCommon/LineBillboard");
    material->SetFloat("_Scale", s_lineScale);
    return material;
  });
}

Material* GizmoUtility::HandlesMaterial() {
  return Ensure(Shared().handles, [] { return InstancedMaterial("Arbelt/QvGizmos/Handles"); });
}

Material* GizmoUtility::SelectionMaterial() {
  // Uses the shader of HandlesMaterial but a material of its own, so the two values set here do
  // not reach the ordinary handles.
  return Ensure(Shared().selection, [] {
    Material* material = InstancedMaterial("Arbelt/QvGizmos/Handles");
    material->SetFloat("_Offset", 1);
    material->SetFloat("_MinAlpha", 1);
    return material;
  });
}

Mesh* GizmoUtility::CubeHandles() {
  return Ensure(Shared().cubeHandles, [] { return CreateCubeHandles(kHandleSquare * s_handleScale); });
}

Mesh* GizmoUtility::ConeHandles() {
  return Ensure(Shared().coneHandles, [] { return CreateConeHandles(kHandleSquare * s_handleScale); });
}

Mesh* GizmoUtility::Selection() {
  return Ensure(Shared().selectionHandle, [] {
    // A single square at the origin; the caller's matrix moves it onto the handle being dragged.
    return CreateHandlesMesh(kHandleSquare * s_handleScale, {Vector3::zero}, {Vector3::back});
  });
}

Mesh* GizmoUtility::WireCircle() {
  return Ensure(Shared().wireCircle, [] { return GraphicsUtility::CreateWireCircle(1, 64); });
}

Mesh* GizmoUtility::WireCube() {
  return Ensure(Shared().wireCube, [] { return GraphicsUtility::CreateWireCubeMesh(); });
}

Mesh* GizmoUtility::WireCone() {
  return Ensure(Shared().wireCone, [] {
    // Four lines from the apex at the origin to z = 1. The base circle is not part of this mesh;
    // DrawWireCone adds it from WireCircle.
    const float s = k_Sqrt05;
    return LineMesh({Vector3::zero, {s, s, 1}, {-s, s, 1}, {-s, -s, 1}, {s, -s, 1}}, {0, 1, 0, 2, 0, 3, 0, 4});
  });
}

Mesh* GizmoUtility::WireCylinder() {
  return Ensure(Shared().wireCylinder, [] { return GraphicsUtility::CreateWireCylinder(1, 1, 8, 0, kTwoPi); });
}

Mesh* GizmoUtility::WireArc1() {
  // Half a circle, with WireArc2 holding the other half. They are separate meshes so that
  // DrawCapsule2DGL can move the two caps apart.
  return Ensure(Shared().wireArc1,
                [] { return GraphicsUtility::CreateWireArc(Vector3::zero, 1, 32, 0, VornEngine::Mathf::PI); });
}

Mesh* GizmoUtility::WireArc2() {
  return Ensure(Shared().wireArc2, [] {
    return GraphicsUtility::CreateWireArc(Vector3::zero, 1, 32, VornEngine::Mathf::PI, kTwoPi);
  });
}

Mesh* GizmoUtility::WireCapsule() {
  // The two straight sides at x = 1 and x = -1, each running from y = 1 to y = -1. DrawCapsule2DGL
  // stretches them by the radius and half the height.
  return Ensure(Shared().wireCapsule,
                [] { return LineMesh({{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}}, {0, 1, 2, 3}); });
}

// ---- Handle sets ----

std::vector<Vector3> GizmoUtility::GetHandlesPositions() {
  // The place in this list is the handle's index, so positions and normals must keep the same
  // order.
  return {Vector3::up, Vector3::down, Vector3::right, Vector3::left, Vector3::forward, Vector3::back};
}

// Each position is a unit step from the origin along an axis, so it is also the outward direction
// at that handle.
std::vector<Vector3> GizmoUtility::GetHandlesNormals() { return GetHandlesPositions(); }

std::vector<Vector3> GizmoUtility::GetConeHandlesPositions() {
  const float s = k_Sqrt05;
  return {Vector3::zero, {s, s, 0}, {-s, s, 0}, {-s, -s, 0}, {s, -s, 0}};
}

std::vector<Vector3> GizmoUtility::GetConeHandlesNormals() {
  // The rim positions lie at z = 0 around the origin and so point outwards themselves. The centre
  // handle sits on the origin and has no direction of its own, so it gets +Z, the way the height
  // grows.
  std::vector<Vector3> normals = GetConeHandlesPositions();
  normals[0] = Vector3::forward;
  return normals;
}

// ---- Handle meshes ----

Mesh* GizmoUtility::CreateHandlesMesh(float size, const std::vector<Vector3>& positions,
                                      const std::vector<Vector3>& normals) {
  const int count = static_cast<int>(positions.size());
  // Every handle takes four vertices with the same position and normal; only the offsets in UV
  // channel 0 tell its corners apart. The normals list must be at least as long as the positions
  // list, because it is indexed without a check.
  std::vector<Vector3> vertices(4 * positions.size());
  std::vector<Vector3> vertexNormals(4 * positions.size());
  std::vector<Vector2> offsets(4 * positions.size());
  std::vector<int> triangles;
  triangles.reserve(6 * positions.size());
  for (int i = 0; i < count; ++i) {
    SetVertex(i, vertices, positions[i]);
    SetVertex(i, vertexNormals, normals[i]);
    SetOffset(i, offsets, size);
    const int v = 4 * i;
    // The corners go round the square, so both triangles share the diagonal from the first to the
    // third. For the second handle v is 4, which gives 4, 5, 6 and 4, 6, 7.
    triangles.insert(triangles.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetNormals(vertexNormals);
  mesh->SetUVs(0, offsets);
  mesh->SetTriangles(triangles);
  return mesh;
}

Mesh* GizmoUtility::CreateCubeHandles(float size) {
  return CreateHandlesMesh(size, GetHandlesPositions(), GetHandlesNormals());
}

Mesh* GizmoUtility::CreateConeHandles(float size) {
  return CreateHandlesMesh(size, GetConeHandlesPositions(), GetConeHandlesNormals());
}

void GizmoUtility::SetVertex(int index, std::vector<Vector3>& array, const Vector3& value) {
  // Index 2 fills elements 8 to 11. Nothing is resized here, so the array must already have room
  // for them.
  std::fill_n(array.begin() + 4 * index, 4, value);
}

void GizmoUtility::SetOffset(int index, std::vector<Vector2>& offsets, float size) {
  const float h = size / 2;
  offsets[4 * index] = {-h, -h};
  offsets[4 * index + 1] = {-h, h};
  offsets[4 * index + 2] = {h, h};
  offsets[4 * index + 3] = {h, -h};
}

// ---- Drawing ----

void GizmoUtility::DrawCubeHandles(VornEngine::CommandBuffer& commandBuffer, const Vector3& position,
                                   const Quaternion& rotation, const Vector3& scale,
                                   const VornEngine::MaterialPropertyBlock* properties) {
  Record(commandBuffer, CubeHandles(), HandlesMaterial(), position, rotation, scale, properties);
}

void GizmoUtility::DrawConeHandles(VornEngine::CommandBuffer& commandBuffer, const Vector3& position,
                                   const Quaternion& rotation, const Vector3& scale,
                                   const VornEngine::MaterialPropertyBlock* properties) {
  Record(commandBuffer, ConeHandles(), HandlesMaterial(), position, rotation, scale, properties);
}

void GizmoUtility::DrawSelection(VornEngine::CommandBuffer& commandBuffer, const Vector3& position,
                                 const Quaternion& rotation, const Vector3& scale,
                                 const VornEngine::MaterialPropertyBlock* properties) {
  Record(commandBuffer, Selection(), SelectionMaterial(), position, rotation, scale, properties);
}

void GizmoUtility::DrawWireCube(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Bounds& bounds,
                                const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                const VornEngine::MaterialPropertyBlock* properties) {
  // Only the extents, the half sizes, are taken from bounds. Its centre is not read, so the caller
  // must already have worked it into position.
  Record(commandBuffer, WireCube(), LinesMaterial(), position, rotation, Vector3::Scale(scale, bounds.extents),
         properties);
}

void GizmoUtility::DrawWireSphere(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera* camera,
                                  const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                  const VornEngine::MaterialPropertyBlock* properties) {
  // One scale for all axes keeps the sphere round: (1, -3, 2) draws it with radius 3. The rotation
  // is left out here and added per circle, so that the outline facing the camera can be turned in
  // world directions.
  const Matrix4x4 object = TRS(position, Quaternion::identity, Uniform(MaxAbsComponent(scale)));
  // The circle's own axis is Z; quarter turns about Y and X, and no turn at all, give three
  // circles at right angles to each other.
  Line(commandBuffer, WireCircle(), object * Turn(rotation * Quaternion::AngleAxis(-90, Vector3::up)), properties);
  Line(commandBuffer, WireCircle(), object * Turn(rotation * Quaternion::AngleAxis(-90, Vector3::right)),
       properties);
  Line(commandBuffer, WireCircle(), object * Turn(rotation), properties);
  if (!camera) return;

  const VornEngine::Transform* view = camera->Transform();
  // Parallel view rays see a full great circle as the outline, so it needs the camera's rotation
  // but no shift.
  if (camera->Orthographic()) {
    Line(commandBuffer, WireCircle(), object * Turn(view->Rotation()), properties);
    return;
  }
  const Vector3 d = view->Position() - position;
  const float dist = d.Magnitude();
  // Points from the sphere towards the camera. With the camera at the centre it becomes zero, the
  // dot product below is then 0, and the method returns before it can divide by dist.
  const Vector3 u = dist > 0.00001f ? d / dist : Vector3::zero;
  // The outline is drawn only for a sphere in front of the camera.
  if (Vector3::Dot(u, view->Forward()) >= 0) return;
  // In perspective the visible outline lies nearer to the camera than the centre does, and the
  // closer the camera, the larger that shift. A uniform scale of 1 seen from a distance of 10
  // moves the circle by 0.056.
  Line(commandBuffer, WireCircle(),
       object * TRS(u * 0.56f * scale.x / dist, Quaternion::LookRotation(u, view->Up()), Vector3::one), properties);
}

void GizmoUtility::DrawWireCone(VornEngine::CommandBuffer& commandBuffer, float height, float radius,
                                const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                const VornEngine::MaterialPropertyBlock* properties) {
  const Matrix4x4 object = TRS(position, rotation, scale);
  // Unit meshes are stretched to size: radius 0.5 and height 2 put a circle of radius 0.5 at z = 2
  // and end the slanted lines there too.
  Line(commandBuffer, WireCircle(), object * TRS(Vector3::forward * height, Quaternion::identity, Uniform(radius)),
       properties);
  Line(commandBuffer, WireCone(), object * TRS(Vector3::zero, Quaternion::identity, {radius, radius, height}),
       properties);
}

void GizmoUtility::DrawWireCapsule(VornEngine::CommandBuffer& commandBuffer, int axis, float height, float radius,
                                   const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                   const VornEngine::MaterialPropertyBlock* properties) {
  const float r = std::fabs(radius);
  // The height runs from end to end, so the caps are taken off to get the straight part. Height 5
  // with radius 1 leaves 3; height 1 with radius 1 leaves 0, and the caps meet as a sphere.
  const float h = std::fabs(height) >= 2 * r ? std::fabs(height) - 2 * r : 0;
  const Matrix4x4 object = TRS(position, rotation, scale);

  // A quarter turn about Y, used twice: as the ring rotation for the X axis and to set the second
  // outline at right angles to the first.
  const Quaternion t = Quaternion::AngleAxis(-90, Vector3::up);
  Vector3 direction;
  Quaternion ring;
  Quaternion first;
  // For each axis, ring turns the circle's Z onto it and first turns the flat outline's Y onto it.
  // The three values belong together, so a change to one case must keep them in agreement.
  switch (axis) {
    case 0:
      direction = Vector3::right;
      ring = t;
      first = Quaternion::AngleAxis(-90, Vector3::forward);
      break;
    case 1:
      direction = Vector3::up;
      ring = Quaternion::AngleAxis(-90, Vector3::right);
      first = Quaternion::identity;
      break;
    default:
      direction = Vector3::forward;
      ring = Quaternion::identity;
      first = Quaternion::AngleAxis(-90, Vector3::right);
      break;
  }
  Line(commandBuffer, WireCircle(), object * TRS(direction * (h / 2), ring, Uniform(r)), properties);
  Line(commandBuffer, WireCircle(), object * TRS(direction * (-h / 2), ring, Uniform(r)), properties);
  DrawCapsule2DGL(commandBuffer, object * Turn(first), r, h, properties);
  // The right-hand rotation acts first: t spins the outline about its own long axis, then first
  // lays it along the capsule's. In the other order the outline could leave that axis.
  DrawCapsule2DGL(commandBuffer, object * Turn(first * t), r, h, properties);
}

void GizmoUtility::DrawCapsule2DGL(VornEngine::CommandBuffer& commandBuffer, const Matrix4x4& matrix, float radius,
                                   float height, const VornEngine::MaterialPropertyBlock* properties) {
  // Radius 1 and height 3 move the arcs to y = 1.5 and y = -1.5, and the sides are stretched to
  // span exactly that gap. The height here is the straight part only, without the caps.
  Line(commandBuffer, WireArc1(), matrix * TRS(Vector3::up * (height / 2), Quaternion::identity, Uniform(radius)),
       properties);
  Line(commandBuffer, WireArc2(), matrix * TRS(Vector3::down * (height / 2), Quaternion::identity, Uniform(radius)),
       properties);
  Line(commandBuffer, WireCapsule(), matrix * TRS(Vector3::zero, Quaternion::identity, {radius, height / 2, 0}),
       properties);
}

void GizmoUtility::DrawDirectionalLight(VornEngine::CommandBuffer& commandBuffer, const VornEngine::Camera& camera,
                                        const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                        const VornEngine::MaterialPropertyBlock* properties) {
  // The factor goes into the outer matrix, so the ring and the rays grow together as the camera
  // moves away.
  const float k = GraphicsUtility::GetScreenScale(position, camera);
  const Matrix4x4 object = TRS(position, Quaternion::identity, scale * k);
  Line(commandBuffer, WireCircle(), object * TRS(Vector3::zero, rotation, Uniform(0.25f)), properties);
  // The width of 0.25 matches the ring's radius, which keeps the rays on the ring; 1.25 affects
  // only their length along the light's direction.
  Line(commandBuffer, WireCylinder(), object * TRS(Vector3::zero, rotation, {0.25f, 0.25f, 1.25f}), properties);
}

}  // namespace Arbelt::QvCommon
