/*
 * Builds, colours and hit-tests the meshes of the rotate handle. CreateTemplate makes the part
 * objects; AwakeOverride gives the instance meshes of its own, and Rebuild fills them from the
 * current sizes. Shapes are generated at radius 1 and sized through the part's local scale. Names,
 * filters, colliders, meshes and hit results share the index order of Part, so a change of that
 * order has to reach each of them.
 */
#include "handles/RotationHandleModel.h"

#include <cmath>
#include <string>
#include <vector>

#include "handles/BillboardFacingCamera.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/RaycastHit.h"

namespace Arbelt::QvHandles {

using VornEngine::Mathf;
using VornEngine::Mesh;
using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// With 6 sides a ring has 48 * 6 = 288 vertices and as many quads, which become 1152 triangles
// with both windings.
constexpr int kSegments = 48;
constexpr int kSides = 6;
const char* const kPartNames[] = {"X", "Y", "Z", "Inner Circle", "Outer Circle"};

// Both windings, so that rays and the camera meet the part from either side.
void AddTwoSided(std::vector<int>& triangles, int a, int b, int c) {
  triangles.insert(triangles.end(), {a, b, c, a, c, b});
}

// A ring of radius 1 in the xy plane around the z axis, its tube of the given radius.
void AppendTorus(std::vector<Vector3>& vertices, std::vector<int>& triangles, float tube) {
  // Indices count from here, so that several shapes can share one vertex list.
  const int first = static_cast<int>(vertices.size());
  for (int i = 0; i < kSegments; ++i) {
    const float u = 2 * Mathf::PI * static_cast<float>(i) / kSegments;
    const Vector3 centre{std::cos(u), std::sin(u), 0};
    for (int j = 0; j < kSides; ++j) {
      const float v = 2 * Mathf::PI * static_cast<float>(j) / kSides;
      // The tube's angle moves the point outwards and along z: with a tube of 0.0075, j = 0 lies
      // 1.0075 from the axis and j = 3 lies 0.9925 from it.
      vertices.push_back(centre * (1 + tube * std::cos(v)) + Vector3::forward * (tube * std::sin(v)));
    }
  }
  for (int i = 0; i < kSegments; ++i) {
    for (int j = 0; j < kSides; ++j) {
      const int a = first + i * kSides + j;
      // The modulo joins segment 47 back to segment 0, closing the ring without a duplicate row of
      // vertices.
      const int b = first + ((i + 1) % kSegments) * kSides + j;
      const int c = first + ((i + 1) % kSegments) * kSides + (j + 1) % kSides;
      const int d = first + i * kSides + (j + 1) % kSides;
      AddTwoSided(triangles, a, b, c);
      AddTwoSided(triangles, a, c, d);
    }
  }
}

// A disc of radius 1 in the xy plane.
void AppendDisc(std::vector<Vector3>& vertices, std::vector<int>& triangles) {
  const int centre = static_cast<int>(vertices.size());
  vertices.push_back(Vector3::zero);
  for (int i = 0; i < kSegments; ++i) {
    const float u = 2 * Mathf::PI * static_cast<float>(i) / kSegments;
    vertices.push_back({std::cos(u), std::sin(u), 0});
  }
  // Rim vertices follow the centre, hence the + 1; the last triangle joins rim vertex 47 to rim
  // vertex 0.
  for (int i = 0; i < kSegments; ++i) AddTwoSided(triangles, centre, centre + 1 + i, centre + 1 + (i + 1) % kSegments);
}

// Rebuilds the mesh in place: one submesh per shape list.
void Fill(Mesh* mesh, const std::vector<Vector3>& vertices, const std::vector<std::vector<int>>& submeshes) {
  if (!mesh) return;
  mesh->Clear();
  mesh->SetVertices(vertices);
  mesh->SetSubMeshCount(static_cast<int>(submeshes.size()));
  for (std::size_t i = 0; i < submeshes.size(); ++i) mesh->SetTriangles(submeshes[i], static_cast<int>(i));
}

void FillRing(Mesh* mesh, float tube) {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  AppendTorus(vertices, triangles, tube);
  Fill(mesh, vertices, {triangles});
}

void FillDisc(Mesh* mesh) {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  AppendDisc(vertices, triangles);
  Fill(mesh, vertices, {triangles});
}

}  // namespace

// ---- Template ----

RotationHandleModel* RotationHandleModel::CreateTemplate() {
  VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate("RotationHandleModel");
  auto* model = root->AddComponent<RotationHandleModel>();
  // The ring mesh lies around z, so a quarter turn about y puts it around x and one about x puts
  // it around y. Only the axis rings have an entry here.
  const Quaternion turns[] = {Quaternion::Euler(0, 90, 0), Quaternion::Euler(90, 0, 0), Quaternion::identity};
  for (int part = 0; part < kPartCount; ++part) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::CreateTemplate(kPartNames[part]);
    object->Transform()->SetParent(root->Transform(), false);
    if (part < InnerCircle) object->Transform()->SetLocalRotation(turns[part]);
    if (part >= InnerCircle) object->AddComponent<BillboardFacingCamera>();
    model->m_filters[part] = object->AddComponent<VornEngine::MeshFilter>();
    auto* renderer = object->AddComponent<VornEngine::MeshRenderer>();
    std::vector<VornEngine::Material*> materials;
    // One material per submesh: the inner circle has a border and a fill.
    for (int i = 0; i < (part == InnerCircle ? 2 : 1); ++i) {
      materials.push_back(VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/QvHandles/Shape")));
    }
    renderer->SetSharedMaterials(materials);
    model->m_colliders[part] = object->AddComponent<VornEngine::MeshCollider>();
  }
  return model;
}

// Found through the filter, because CreateTemplate puts both components on the same object. Null
// when the part has no filter.
VornEngine::MeshRenderer* RotationHandleModel::PartRenderer(Part part) const {
  return m_filters[part] ? m_filters[part]->GetComponent<VornEngine::MeshRenderer>() : nullptr;
}

// ---- BaseHandleModel ----

void RotationHandleModel::UpdateModel() {
  Rebuild();
  SetColors();
  BaseHandleModel::UpdateModel();
}

void RotationHandleModel::SetLock(std::shared_ptr<QvCommon::LockObject> lock) {
  // The base takes the lock first, since SetColors reads it back through LockObj(); Select keeps
  // the same order for SelectedAxis().
  BaseHandleModel::SetLock(std::move(lock));
  SetColors();
}

void RotationHandleModel::Select(RuntimeHandleAxis axis) {
  BaseHandleModel::Select(axis);
  SetColors();
}

RuntimeHandleAxis RotationHandleModel::HitTest(const VornEngine::Ray& ray, float& distance) {
  // A miss leaves the distance infinite and the result None.
  distance = Mathf::Infinity;
  RuntimeHandleAxis result = RuntimeHandleAxis::None;
  if (!m_useColliders) return result;
  const RuntimeHandleAxis parts[] = {RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z,
                                     RuntimeHandleAxis::Free, RuntimeHandleAxis::Screen};
  VornEngine::RaycastHit hit;
  for (int part = 0; part < kPartCount; ++part) {
    VornEngine::MeshCollider* collider = m_colliders[part].Get();
    if (!collider) continue;
    // Switched on for this test only, so the rings never stand in the way of other ray casts.
    collider->SetEnabled(true);
    // On a tie the earlier part stays. Hits on X at 5, Free at 4.2 and Screen at 4.6 give Free at
    // 4.2. The disc of Free goes through the centre facing the viewer, so a ring's near half is
    // met before it, while the far half loses to it.
    if (collider->Raycast(ray, hit, Mathf::Infinity) && hit.Distance() < distance) {
      distance = hit.Distance();
      result = parts[part];
    }
    collider->SetEnabled(false);
  }
  return result;
}

// ---- Engine steps ----

void RotationHandleModel::AwakeOverride() {
  BaseHandleModel::AwakeOverride();
  for (int part = 0; part < kPartCount; ++part) {
    // The copy's meshes are its own: rebuilding never touches the template's.
    m_meshes[part] = Mesh::Create();
    m_meshes[part]->SetName(std::string("RotationHandleModel ") + kPartNames[part]);
    m_colliderMeshes[part] = Mesh::Create();
    if (m_filters[part]) m_filters[part]->SetSharedMesh(m_meshes[part].Get());
    if (m_colliders[part]) m_colliders[part]->SetEnabled(false);
  }
  Rebuild();
  SetColors();
}

void RotationHandleModel::OnDestroyOverride() {
  for (int part = 0; part < kPartCount; ++part) {
    // Made in AwakeOverride for this instance, which therefore has to release them; the references
    // are still empty if that step never ran.
    if (m_meshes[part]) VornEngine::Object::Destroy(m_meshes[part].Get());
    if (m_colliderMeshes[part]) VornEngine::Object::Destroy(m_colliderMeshes[part].Get());
  }
}

// ---- Parts ----

void RotationHandleModel::Rebuild() {
  // The part's scale multiplies the tube as well, so dividing by the radius cancels it: at
  // MajorRadius 2 the tube is 0.00375 in the mesh and 0.0075 once scaled by 2. The lower bound
  // prevents a division by zero.
  const float thickness = MinorRadius / Mathf::Max(MajorRadius, 0.01f);
  // Wider than the drawn tube, so a thin ring can be hit without exact aim: at a margin of 1 it is
  // 0.0075 * 1 * 10 = 0.075 in mesh units.
  const float colliderThickness = MinorRadius * SelectionMargin() * 10;
  for (int part = 0; part < kPartCount; ++part) {
    if (!m_filters[part] || !m_meshes[part]) continue;
    if (part == InnerCircle) {
      std::vector<Vector3> vertices;
      std::vector<int> border;
      std::vector<int> fill;
      // Ring and disc share one vertex list, so the disc's indices begin at 288. Border before
      // fill matches kInnerCircleBorder and kInnerCircleFill.
      AppendTorus(vertices, border, thickness);
      AppendDisc(vertices, fill);
      Fill(m_meshes[part].Get(), vertices, {border, fill});
      // A full disc, so a ray anywhere inside the circle meets it; the selection margin plays no
      // part here.
      FillDisc(m_colliderMeshes[part].Get());
    } else {
      FillRing(m_meshes[part].Get(), thickness);
      FillRing(m_colliderMeshes[part].Get(), colliderThickness);
    }
    const float radius = part == OuterCircle ? OuterRadius : MajorRadius;
    m_filters[part]->Transform()->SetLocalScale(Vector3::one * (radius * ModelScale()));
    if (m_colliders[part]) m_colliders[part]->SetSharedMesh(m_colliderMeshes[part].Get());
  }
}

void RotationHandleModel::SetColors() {
  const QvHColors colors = *Colors();
  const QvCommon::LockObject& lock = *LockObj();
  const bool locked[] = {lock.RotationX(), lock.RotationY(), lock.RotationZ()};
  const VornEngine::Color32 axisColors[] = {colors.XColor, colors.YColor, colors.ZColor};
  const RuntimeHandleAxis axisParts[] = {RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
  const RuntimeHandleAxis selected = SelectedAxis();
  for (int part = XRing; part <= ZRing; ++part) {
    const std::vector<VornEngine::Material*> m = OwnMaterials(PartRenderer(static_cast<Part>(part)));
    if (m.empty()) continue;
    // Base colour first, selection over it, so each pass also clears an earlier highlight. A
    // locked ring is not highlighted even while selected.
    PaintAxisPart(m[0], axisColors[part], locked[part], colors);
    if (selected == axisParts[part] && !locked[part]) Paint(m[0], colors.SelectionColor);
  }
  if (const std::vector<VornEngine::Material*> m = OwnMaterials(PartRenderer(OuterCircle)); !m.empty()) {
    PaintAxisPart(m[0], colors.AltColor, lock.RotationScreen(), colors);
    if (selected == RuntimeHandleAxis::Screen && !lock.RotationScreen()) Paint(m[0], colors.SelectionColor);
  }
  if (VornEngine::MeshRenderer* inner = PartRenderer(InnerCircle)) {
    const std::vector<VornEngine::Material*> m = OwnMaterials(inner);
    const bool freeLocked = lock.RotationFree();
    for (VornEngine::Material* material : m) PaintAxisPart(material, colors.AltColor2, freeLocked, colors);
    if (selected == RuntimeHandleAxis::Free && !freeLocked && m.size() > kInnerCircleFill) {
      Paint(m[kInnerCircleBorder], colors.SelectionColor);
      Paint(m[kInnerCircleFill], colors.SelectionAltColor);
    }
    // A locked circle whose disabled colour is fully transparent is switched off altogether. Each
    // pass decides anew, so the circle returns once it is unlocked and repainted.
    inner->SceneObject()->SetActive(!(freeLocked && colors.DisabledColor.a == 0));
  }
}

}  // namespace Arbelt::QvHandles
