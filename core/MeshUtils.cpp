/*
 * Splits, welds, merges and re-centres meshes, and builds one object out of several. For a merge,
 * Separate cuts each mesh into pieces by submesh, PopulateMeshGroups sorts the pieces by material,
 * BuildCombineInstance joins each group, and CombineRenderMesh stacks the groups into one mesh
 * whose submeshes line up with the returned materials. Temporary meshes are freed by hand, by the
 * stage that has just combined them. Combine and CreateColliderMesh move their objects to the
 * scene root while they work and must call Restore afterwards.
 */
#include "core/MeshUtils.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "core/Vector3ToHash.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using VornEngine::CombineInstance;
using VornEngine::IndexFormat;
using VornEngine::Material;
using VornEngine::Matrix4x4;
using VornEngine::Mesh;
using VornEngine::Object;
using VornEngine::SceneObject;
using VornEngine::Transform;
using VornEngine::Vector3;

namespace Arbelt::QvCommon {
namespace {

std::string TopologyName(VornEngine::MeshTopology topology) {
  switch (topology) {
    case VornEngine::MeshTopology::Triangles: return "Triangles";
    case VornEngine::MeshTopology::Quads: return "Quads";
    case VornEngine::MeshTopology::Lines: return "Lines";
    case VornEngine::MeshTopology::LineStrip: return "LineStrip";
    case VornEngine::MeshTopology::Points: return "Points";
  }
  return "Unknown";
}

// The channel's entries picked by the old indices; an entry count other than the vertex count is logged and left
// out, an empty channel left out silently.
template <class V, class Set>
void CopyChannel(const std::vector<V>& source, int vertexCount, const std::vector<int>& oldIndices,
                 const char* warning, Set set) {
  if (source.empty()) return;
  // The check also keeps source[index] below in range, since the old indices are vertex numbers of
  // the source mesh.
  if (static_cast<int>(source.size()) != vertexCount) {
    VornEngine::Debug::LogWarning(warning);
    return;
  }
  std::vector<V> picked;
  picked.reserve(oldIndices.size());
  for (int index : oldIndices) picked.push_back(source[index]);
  set(picked);
}

// The channels welding and extraction carry, each read once from the source.
struct Channels {
  std::vector<VornEngine::Color> colors;
  std::vector<VornEngine::BoneWeight> boneWeights;
  std::vector<Vector3> normals;
  std::vector<VornEngine::Vector4> tangents;
  std::vector<VornEngine::Vector2> uv[4];

  explicit Channels(const Mesh& mesh)
      : colors(mesh.Colors()), boneWeights(mesh.BoneWeights()), normals(mesh.Normals()), tangents(mesh.Tangents()) {
    uv[0] = mesh.Uv();
    uv[1] = mesh.Uv2();
    uv[2] = mesh.Uv3();
    uv[3] = mesh.Uv4();
  }

  // Into the new mesh, in the order colours, bone weights, normals, tangents, uv to uv4. The engine keeps colours
  // and 32-bit colours as one channel, so copying the colours carries both.
  void CopyTo(Mesh& target, int vertexCount, const std::vector<int>& oldIndices, bool withBoneWeights) const {
    CopyChannel(colors, vertexCount, oldIndices, "colors.Length != vertices.Length",
                [&](const auto& v) { target.SetColors(v); });
    // Extraction carries the weights over; RemoveDoubles passes false, so a welded mesh has none.
    if (withBoneWeights)
      CopyChannel(boneWeights, vertexCount, oldIndices, "boneWeights.Length != vertices.Length",
                  [&](const auto& v) { target.SetBoneWeights(v); });
    CopyChannel(normals, vertexCount, oldIndices, "normals.Length != vertices.Length",
                [&](const auto& v) { target.SetNormals(v); });
    CopyChannel(tangents, vertexCount, oldIndices, "tangents.Length != vertices.Length",
                [&](const auto& v) { target.SetTangents(v); });
    const char* uvWarnings[4] = {"uv.Length != vertices.Length", "uv2.Length != vertices.Length",
                                 "uv3.Length != vertices.Length", "uv4.Length != vertices.Length"};
    for (int channel = 0; channel < 4; ++channel)
      CopyChannel(uv[channel], vertexCount, oldIndices, uvWarnings[channel],
                  [&](const auto& v) { target.SetUVs(channel, v); });
  }
};

Mesh* Copy(Mesh* mesh) { return Object::Instantiate(mesh); }

// With merge the pieces become one submesh; without it each piece keeps a submesh of its own, in
// list order. The index format is set before combining so that the combined indices fit. The
// caller owns the result.
Mesh* CombineInto(const std::vector<CombineInstance>& pieces, bool merge, IndexFormat format) {
  Mesh* mesh = Mesh::Create();
  mesh->SetIndexFormat(format);
  mesh->CombineMeshes(pieces, merge);
  return mesh;
}

// Use this only on pieces made for the combine, never on a mesh that an object still shows. The
// list holds dead pointers afterwards.
void DestroyMeshes(const std::vector<CombineInstance>& pieces) {
  for (const CombineInstance& piece : pieces) Object::DestroyImmediate(piece.mesh);
}

// Every object moved to the scene root for the combine, then put back where it was.
class Detached {
 public:
  // Once at the root, a listed object no longer sits below another listed one, so a search through
  // children does not collect its meshes twice. A listed target's local scale then also covers
  // what its parents contributed.
  explicit Detached(const std::vector<SceneObject*>& objects) : m_objects(objects) {
    for (SceneObject* object : objects) {
      m_parents.emplace_back(object->Transform()->Parent());
      object->Transform()->SetParent(nullptr, true);
    }
  }
  // No destructor does this, so each path that detaches objects has to call it.
  void Restore() {
    for (std::size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->Transform()->SetParent(m_parents[i].Get(), true);
  }

 private:
  std::vector<SceneObject*> m_objects;
  std::vector<VornEngine::Ref<Transform>> m_parents;
};

}  // namespace

// ---- Splitting and welding ----

std::vector<Mesh*> MeshUtils::Separate(Mesh* mesh) {
  // Even a mesh that needs no splitting is copied, so callers can destroy whatever they get back.
  if (mesh->SubMeshCount() <= 1) return {Copy(mesh)};
  std::vector<Mesh*> pieces;
  // Piece i comes from submesh i; PopulateMeshGroups relies on this to pair pieces with materials.
  for (int i = 0; i < mesh->SubMeshCount(); ++i) pieces.push_back(ExtractSubmesh(mesh, i));
  return pieces;
}

Mesh* MeshUtils::ExtractSubmesh(Mesh* mesh, int submeshIndex) {
  if (mesh->GetTopology(submeshIndex) != VornEngine::MeshTopology::Triangles) {
    VornEngine::Debug::LogWarning(fmt::format(
        "Extract Submesh method could handle triangle topology only. Current topology is {0}. Mesh name {1} "
        "submeshIndex {2}",
        TopologyName(mesh->GetTopology(submeshIndex)), mesh->Name(), submeshIndex));
    // A copy, never the mesh itself: callers destroy the pieces, and this mesh is still in use.
    return Copy(mesh);
  }
  std::vector<int> triangles = mesh->GetTriangles(submeshIndex);
  std::unordered_map<int, int> newIndexOf;
  std::vector<int> oldIndices;
  // Renumbers the vertices in order of first use, rewriting the list in place. Indices 7, 9, 4, 4,
  // 9, 8 become 0, 1, 2, 2, 1, 3, and oldIndices ends as 7, 9, 4, 8. Vertices this submesh does
  // not use are left behind.
  for (int& index : triangles) {
    auto [it, added] = newIndexOf.try_emplace(index, static_cast<int>(oldIndices.size()));
    if (added) oldIndices.push_back(index);
    index = it->second;
  }
  std::vector<Vector3> sourceVertices = mesh->Vertices();
  std::vector<Vector3> vertices;
  vertices.reserve(oldIndices.size());
  for (int index : oldIndices) vertices.push_back(sourceVertices[index]);

  Mesh* result = Mesh::Create();
  // The piece has no more vertices than the source, so the source's index format is wide enough.
  result->SetIndexFormat(mesh->IndexFormat());
  result->SetVertices(vertices);
  // The count passed is that of the source mesh, because the channels still hold one entry per
  // source vertex at this point.
  Channels(*mesh).CopyTo(*result, mesh->VertexCount(), oldIndices, true);
  result->SetTriangles(triangles, 0);
  return result;
}

Mesh* MeshUtils::RemoveDoubles(Mesh* mesh) {
  std::vector<int> triangles = mesh->Triangles();
  std::vector<Vector3> sourceVertices = mesh->Vertices();
  std::unordered_map<Vector3ToHash, int> newIndexOf;
  std::vector<int> oldIndices;
  // Same renumbering as in ExtractSubmesh, but keyed by position. The first vertex met at a
  // position supplies the normal, colour and uv for the others there: a cube with 24 vertices,
  // four to a face, comes down to 8, each with the normal of one face.
  for (int& index : triangles) {
    auto [it, added] = newIndexOf.try_emplace(Vector3ToHash(sourceVertices[index]), static_cast<int>(oldIndices.size()));
    if (added) oldIndices.push_back(index);
    index = it->second;
  }
  std::vector<Vector3> vertices;
  vertices.reserve(oldIndices.size());
  for (int index : oldIndices) vertices.push_back(sourceVertices[index]);

  Mesh* result = Mesh::Create();
  result->SetIndexFormat(IndexFormat::UInt32);
  result->SetVertices(vertices);
  Channels(*mesh).CopyTo(*result, mesh->VertexCount(), oldIndices, false);
  // The triangles all go into submesh 0, so a division into submeshes is not kept.
  result->SetTriangles(triangles, 0);
  return result;
}

// ---- Grouping and combining ----

std::vector<Mesh*> MeshUtils::GetColliderMeshes(SceneObject* gameObject) {
  std::vector<Mesh*> meshes;
  auto* filter = gameObject->GetComponent<VornEngine::MeshFilter>();
  for (VornEngine::Collider* collider : gameObject->GetComponents<VornEngine::Collider>()) {
    Mesh* source = nullptr;
    if (auto* meshCollider = dynamic_cast<VornEngine::MeshCollider*>(collider)) {
      source = meshCollider->SharedMesh();
    } else if (filter) {
      // Other colliders have no mesh of their own, so the object's rendered mesh stands in for
      // their shape. It is added once for each such collider.
      source = filter->SharedMesh();
    }
    if (!source) continue;
    // The pieces belong to the caller; Combine passes them on to CombineColliderPieces, which
    // destroys them.
    for (Mesh* piece : Separate(source)) meshes.push_back(piece);
  }
  return meshes;
}

void MeshUtils::PopulateMeshGroups(MeshGroups& groups, SceneObject* gameObject, Mesh* mesh) {
  std::vector<Mesh*> pieces = Separate(mesh);
  std::vector<Material*> materials;
  if (auto* renderer = gameObject->GetComponent<VornEngine::Renderer>()) materials = renderer->SharedMaterials();
  // Gives each piece exactly one material slot: surplus materials are dropped and missing ones
  // become null, which forms a group of its own.
  materials.resize(pieces.size(), nullptr);
  Matrix4x4 placement = gameObject->Transform()->LocalToWorldMatrix();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    VornEngine::Ref<Material> key(materials[i]);
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
    // New groups go to the end, so the order in which materials are first met fixes the order of
    // the final submeshes.
    if (group == groups.end()) group = groups.insert(groups.end(), {key, {}});
    group->second.emplace_back(pieces[i], placement);
  }
}

bool MeshUtils::BuildCombineInstance(const Matrix4x4& targetToLocal, const std::vector<VornEngine::MeshFilter*>& filters,
                                     const std::vector<VornEngine::SkinnedMeshRenderer*>& skinned,
                                     std::vector<CombineInstance>& pieces, std::vector<Material*>& materials) {
  pieces.clear();
  materials.clear();
  MeshGroups groups;
  for (VornEngine::MeshFilter* filter : filters)
    if (filter->SharedMesh()) PopulateMeshGroups(groups, filter->SceneObject(), filter->SharedMesh());
  // Skinned renderers contribute their shared mesh, without the current pose of the bones.
  for (VornEngine::SkinnedMeshRenderer* renderer : skinned)
    if (renderer->SharedMesh()) PopulateMeshGroups(groups, renderer->SceneObject(), renderer->SharedMesh());

  bool singleSubmeshes = true;
  for (const auto& [material, transforms] : groups) {
    std::vector<CombineInstance> instances;
    int vertexCount = 0;
    bool wide = false;
    for (const MeshTransform& piece : transforms) {
      // Read from right to left: the piece's own space to the world, then the world to the
      // target's local space.
      instances.push_back({piece.Mesh.Get(), 0, targetToLocal * piece.Transform});
      vertexCount += piece.Mesh->VertexCount();
      wide = wide || piece.Mesh->IndexFormat() == IndexFormat::UInt32;
      singleSubmeshes = singleSubmeshes && piece.Mesh->SubMeshCount() < 2;
    }
    // A 16-bit index cannot number a large mesh: a group of 65534 vertices stays narrow, one of
    // 65535 goes wide. One wide piece is enough to make the whole group wide.
    Mesh* mesh = CombineInto(instances, true, wide || vertexCount > 65534 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    // The separated pieces were made here for this combine only.
    DestroyMeshes(instances);
    // Identity, because the joined vertices are already in the target's space.
    pieces.push_back({mesh, 0, Matrix4x4::identity});
    // Pushed together with the piece, so entry i of both lists belongs to the same group.
    materials.push_back(material.Get());
  }
  // True tells the caller to merge into one submesh, which is allowed only while a single material
  // is in use. With no groups at all it is also true, and the combined mesh comes out empty.
  return singleSubmeshes && materials.size() < 2;
}

Mesh* MeshUtils::CombineRenderMesh(const Matrix4x4& targetToLocal, const Matrix4x4& rotation,
                                   const std::vector<VornEngine::MeshFilter*>& filters,
                                   const std::vector<VornEngine::SkinnedMeshRenderer*>& skinned,
                                   const std::string& name, std::vector<Material*>& materials) {
  std::vector<CombineInstance> groups;
  const bool merge = BuildCombineInstance(targetToLocal, filters, skinned, groups, materials);
  // Without merging, each material group becomes a submesh, in the order of the materials list.
  Mesh* perMaterial = CombineInto(groups, merge, IndexFormat::UInt32);
  DestroyMeshes(groups);
  // RemoveRotation returns a new mesh on both of its paths, so perMaterial can be destroyed below.
  Mesh* mesh = RemoveRotation(perMaterial, rotation, merge);
  mesh->SetName(name);
  Object::DestroyImmediate(perMaterial);
  return mesh;
}

Mesh* MeshUtils::RemoveRotation(Mesh* mesh, const Matrix4x4& rotation, bool merge) {
  // Nothing to turn and nothing to merge: a copy is the same mesh, without splitting it apart and back.
  if (!merge && rotation == Matrix4x4::identity) {
    Mesh* copy = Copy(mesh);
    copy->RecalculateBounds();
    return copy;
  }
  // Each submesh with its own vertices: a piece naming a submesh of the whole mesh would bring every vertex along.
  std::vector<CombineInstance> pieces;
  // The matrix is applied to the vertices, so the object that shows the mesh can do without that
  // rotation and scale.
  for (Mesh* piece : Separate(mesh)) pieces.push_back({piece, 0, rotation});
  Mesh* result = CombineInto(pieces, merge, mesh->IndexFormat());
  DestroyMeshes(pieces);
  result->RecalculateBounds();
  return result;
}

Mesh* MeshUtils::CombineColliderPieces(const std::vector<CombineInstance>& pieces, const Matrix4x4& rotation,
                                       const std::string& name) {
  // Null means that there was nothing to collide with, and Combine then adds no collider.
  if (pieces.empty()) return nullptr;
  Mesh* combined = CombineInto(pieces, true, IndexFormat::UInt32);
  // Takes over the pieces: callers must not use or destroy them after this call.
  DestroyMeshes(pieces);
  // A second pass applies the rotation to the joined mesh, whose vertices are in the reference
  // object's local space until then.
  Mesh* result = CombineInto({CombineInstance{combined, 0, rotation}}, true, IndexFormat::UInt32);
  result->SetName(name + "Collider");
  Object::DestroyImmediate(combined);
  return result;
}

CombineResult MeshUtils::Combine(const std::vector<SceneObject*>& gameObjects, SceneObject* target) {
  if (gameObjects.empty()) throw VornEngine::ArgumentNullException("Value cannot be null.", "gameObjects");
  if (!target) target = gameObjects[0];
  // Has to come before the clone and the matrices below, which read the target's transform as it
  // stands at the root.
  Detached detached(gameObjects);

  SceneObject* clone = Object::Instantiate(target);
  // The clone serves as a shell that keeps the target's other components; its copied children and
  // colliders are removed to make room for the combined ones.
  DestroyChildren(clone);
  for (VornEngine::Collider* collider : clone->GetComponents<VornEngine::Collider>()) Object::DestroyImmediate(collider);

  Transform* targetTransform = target->Transform();
  // Puts back the target's rotation and scale, which worldToLocal divides out. With a scale of 2,
  // a corner 2 units from the target becomes 1 in local space and 2 again here, which is right for
  // a clone whose scale is 1.
  Matrix4x4 rotation = Matrix4x4::TRS(Vector3::zero, targetTransform->Rotation(), targetTransform->LocalScale());
  Matrix4x4 worldToLocal = targetTransform->WorldToLocalMatrix();
  std::vector<VornEngine::MeshFilter*> filters;
  std::vector<VornEngine::SkinnedMeshRenderer*> skinned;
  std::vector<CombineInstance> colliderPieces;
  for (SceneObject* object : gameObjects) {
    // Render meshes are gathered from the children as well, while GetColliderMeshes below looks at
    // the listed object alone.
    for (auto* filter : object->GetComponentsInChildren<VornEngine::MeshFilter>()) filters.push_back(filter);
    for (auto* renderer : object->GetComponentsInChildren<VornEngine::SkinnedMeshRenderer>())
      skinned.push_back(renderer);
    Matrix4x4 placement = worldToLocal * object->Transform()->LocalToWorldMatrix();
    for (Mesh* mesh : GetColliderMeshes(object)) colliderPieces.push_back({mesh, 0, placement});
  }

  if (Mesh* colliderMesh = CombineColliderPieces(colliderPieces, rotation, target->Name())) {
    auto* collider = clone->AddComponent<VornEngine::MeshCollider>();
    collider->SetSharedMesh(colliderMesh);
    auto* body = clone->GetComponent<VornEngine::Rigidbody>();
    if (body && !body->IsKinematic()) collider->SetConvex(true);
  }

  std::vector<Material*> materials;
  Mesh* mesh = CombineRenderMesh(worldToLocal, rotation, filters, skinned, target->Name(), materials);

  // Rotation and scale are now part of the vertices; leaving them on the clone would apply them
  // twice.
  clone->Transform()->SetRotation(VornEngine::Quaternion::identity);
  clone->Transform()->SetLocalScale(Vector3::one);
  // Must precede the parent lookup below, since a listed target has no parent while detached.
  detached.Restore();
  for (SceneObject* object : gameObjects) object->SetActive(false);
  // Checked after the sources were switched off: if the parent is one of them or lies below one,
  // the clone stays at the root instead of being hidden along with it.
  if (Transform* parent = targetTransform->Parent(); parent && parent->SceneObject()->ActiveInHierarchy())
    clone->Transform()->SetParent(parent, true);

  auto* filter = clone->GetComponent<VornEngine::MeshFilter>();
  if (!filter) filter = clone->AddComponent<VornEngine::MeshFilter>();
  filter->SetSharedMesh(mesh);
  auto* renderer = clone->GetComponent<VornEngine::MeshRenderer>();
  if (!renderer) renderer = clone->AddComponent<VornEngine::MeshRenderer>();
  // Material i is drawn on submesh i, as both follow the group order.
  renderer->SetSharedMaterials(materials);
  return CombineResult(clone, mesh);
}

Mesh* MeshUtils::CreateColliderMesh(const std::vector<SceneObject*>* gameObjects) {
  if (!gameObjects) throw VornEngine::ArgumentNullException("Value cannot be null.", "gameObjects");
  // An empty list gives null here, whereas Combine throws for it.
  if (gameObjects->empty()) return nullptr;
  Detached detached(*gameObjects);
  Transform* first = (*gameObjects)[0]->Transform();
  Matrix4x4 rotation = Matrix4x4::Rotate(first->Rotation());
  Matrix4x4 worldToLocal = first->WorldToLocalMatrix();
  std::vector<CombineInstance> pieces;
  for (SceneObject* object : *gameObjects) {
    auto* filter = object->GetComponent<VornEngine::MeshFilter>();
    // Objects without a mesh are skipped; if none has one, the piece list stays empty and the
    // result is null.
    if (!filter || !filter->SharedMesh()) continue;
    Matrix4x4 placement = worldToLocal * object->Transform()->LocalToWorldMatrix();
    for (Mesh* piece : Separate(filter->SharedMesh())) pieces.push_back({piece, 0, placement});
  }
  Mesh* result = CombineColliderPieces(pieces, rotation, (*gameObjects)[0]->Name());
  detached.Restore();
  return result;
}

// ---- Pivots ----

Mesh* MeshUtils::EditPivot(Mesh* mesh, const Vector3& offset) {
  std::vector<Mesh*> pieces = Separate(mesh);
  std::vector<CombineInstance> instances;
  // Shifting the vertices by the offset moves the pivot the opposite way relative to the shape.
  for (Mesh* piece : pieces) instances.push_back({piece, 0, Matrix4x4::Translate(offset)});
  // Merging is limited to a mesh with fewer than two submeshes; otherwise the submeshes stay apart
  // and keep matching the renderer's materials.
  Mesh* result = CombineInto(instances, mesh->SubMeshCount() < 2, mesh->IndexFormat());
  result->SetName(mesh->Name());
  DestroyMeshes(instances);
  return result;
}

Mesh* MeshUtils::EditPivot(Transform* transform, const Vector3& worldOffset,
                           const std::vector<VornEngine::Collider*>& colliders) {
  Vector3 localOffset = transform->InverseTransformDirection(worldOffset);
  // Old meshes go only after every user was moved over: a collider often shares the filter's mesh.
  std::vector<VornEngine::Ref<Mesh>> replaced;
  // Stays null when the transform has no filter with a mesh; the colliders are moved all the same.
  Mesh* result = nullptr;
  if (auto* filter = transform->GetComponent<VornEngine::MeshFilter>(); filter && filter->SharedMesh()) {
    replaced.emplace_back(filter->SharedMesh());
    result = EditPivot(filter->SharedMesh(), localOffset);
    filter->SetSharedMesh(result);
  }
  for (VornEngine::Collider* collider : colliders) {
    if (auto* meshCollider = dynamic_cast<VornEngine::MeshCollider*>(collider)) {
      if (Mesh* old = meshCollider->SharedMesh()) {
        replaced.emplace_back(old);
        // A collider that shares the filter's mesh gets a shifted copy of its own, not the
        // returned one.
        meshCollider->SetSharedMesh(EditPivot(old, localOffset));
      }
    } else if (auto* box = dynamic_cast<VornEngine::BoxCollider*>(collider)) {
      // Boxes, spheres and capsules have no vertices to shift, so their centre moves by the same
      // local offset.
      box->SetCenter(box->Center() + localOffset);
    } else if (auto* sphere = dynamic_cast<VornEngine::SphereCollider*>(collider)) {
      sphere->SetCenter(sphere->Center() + localOffset);
    } else if (auto* capsule = dynamic_cast<VornEngine::CapsuleCollider*>(collider)) {
      capsule->SetCenter(capsule->Center() + localOffset);
    }
  }
  for (const VornEngine::Ref<Mesh>& old : replaced) Object::DestroyImmediate(old.Get());
  return result;
}

Mesh* MeshUtils::SetPivot(Mesh* mesh, const Vector3& position) {
  // Brings the centre of the bounds to the given local position: with the centre at (1,0,0) and
  // position zero, the vertices move by (-1,0,0).
  return EditPivot(mesh, position - BoundsCenter(mesh));
}

Mesh* MeshUtils::SetPivot(Transform* transform, Mesh* mesh, const Vector3& position) {
  Vector3 offset = position - BoundsCenter(mesh);
  // Moves the transform against the offset so that the shape stays in place once the returned mesh
  // is assigned. At scale 2, an offset of (-1,0,0) moves the object by +2 and the vertices back by
  // 2 in world units.
  transform->SetPosition(transform->Position() - transform->TransformVector(offset));
  return EditPivot(mesh, offset);
}

// ---- Centres ----

Vector3 MeshUtils::CenterOfMass(Mesh* mesh) {
  const std::vector<Vector3>& vertices = mesh->VertexData();
  std::vector<int> triangles = mesh->Triangles();
  Vector3 weighted;
  float volume = 0;
  // Each triangle forms a tetrahedron with the origin. The volumes are signed, so for a closed
  // mesh with consistent winding the parts outside the shape cancel out.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector3& a = vertices[triangles[i]];
    const Vector3& b = vertices[triangles[i + 1]];
    const Vector3& c = vertices[triangles[i + 2]];
    float tetrahedron = Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
    // The fourth corner is the origin, hence the division by 4. Corners (1,0,0), (0,1,0) and
    // (0,0,1) give a volume of 1/6 and a centre of (0.25, 0.25, 0.25).
    weighted += (a + b + c) / 4.0f * tetrahedron;
    volume += tetrahedron;
  }
  // A flat or empty mesh can sum to zero volume; the zero vector then replaces a division by zero.
  return volume == 0 ? Vector3::zero : weighted / volume;
}

Vector3 MeshUtils::CenterOfMass(SceneObject* gameObject) {
  auto* filter = gameObject->GetComponent<VornEngine::MeshFilter>();
  // Without a mesh the local centre is zero, so the result is the object's own position.
  Vector3 local = filter && filter->SharedMesh() ? CenterOfMass(filter->SharedMesh()) : Vector3::zero;
  return gameObject->Transform()->TransformPoint(local);
}

Vector3 MeshUtils::BoundsCenter(Mesh* mesh) {
  // Refreshes the stored bounds first, so the call changes the mesh it measures.
  mesh->RecalculateBounds();
  return mesh->Bounds().center;
}

Vector3 MeshUtils::BoundsCenter(SceneObject* gameObject) {
  auto* filter = gameObject->GetComponent<VornEngine::MeshFilter>();
  Vector3 local = filter && filter->SharedMesh() ? BoundsCenter(filter->SharedMesh()) : Vector3::zero;
  return gameObject->Transform()->TransformPoint(local);
}

// ---- Objects ----

void MeshUtils::DestroyChildren(SceneObject* gameObject) {
  Transform* transform = gameObject->Transform();
  // The index moves on after each Destroy, so the loop depends on a child staying in the list
  // until the loop has ended.
  for (int i = 0; i < transform->ChildCount(); ++i) Object::Destroy(transform->GetChild(i)->SceneObject());
}

}  // namespace Arbelt::QvCommon
