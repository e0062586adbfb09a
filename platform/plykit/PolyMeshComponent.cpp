#include "platform/plykit/PolyMeshComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"

namespace Plykit {

using VornEngine::Material;
using VornEngine::MeshFilter;

namespace {

bool& MeshPropertySwitch() {
  static bool available = true;
  return available;
}

}  // namespace

PolyMeshComponent& PolyMeshComponent::operator=(const PolyMeshComponent& other) {
  Component::operator=(other);
  m_mesh = other.m_mesh.Copy();
  m_engineMesh = other.m_engineMesh;
  return *this;
}

// ---- Writing the engine mesh ----

VornEngine::Mesh* PolyMeshComponent::TargetMesh() {
  MeshFilter* filter = SceneObject() ? SceneObject()->GetComponent<MeshFilter>() : nullptr;
  VornEngine::Mesh* mesh = m_engineMesh.Get();
  if (!mesh && filter) mesh = filter->SharedMesh();
  if (!mesh) mesh = VornEngine::Mesh::Create();
  if (filter && filter->SharedMesh() != mesh) filter->SetSharedMesh(mesh);
  m_engineMesh = mesh;
  return mesh;
}

void PolyMeshComponent::ToMesh(Topology topology, int minSubmeshCount) {
  const int submeshCount = std::max(minSubmeshCount, MaterialCount());
  VornEngine::Mesh* target = TargetMesh();
  if (WriteChangedVertices(target, topology, submeshCount)) return;
  // The engine mesh is written whole, so its arrays go before the compile and a large mesh is not held twice over;
  // a mesh the compile refuses leaves the engine mesh as it was.
  m_mesh.CheckIndexesForCompile();
  target->Clear();
  MeshCompiler compiler(m_mesh, topology, submeshCount, MeshCompiler::Textures::LeftOut);
  compiler.Step(std::numeric_limits<std::size_t>::max());
  WriteCompiled(compiler, *target);
}

MeshCompiler PolyMeshComponent::StartCompile(Topology topology) const {
  return MeshCompiler(m_mesh, topology, std::max(0, MaterialCount()), MeshCompiler::Textures::LeftOut);
}

void PolyMeshComponent::ToMesh(MeshCompiler& compiler) {
  VornEngine::Mesh* target = TargetMesh();
  if (WriteChangedVertices(target, compiler.CompiledTopology(), compiler.MinSubmeshCount())) return;
  target->Clear();
  WriteCompiled(compiler, *target);
}

// The texture coordinates a compile left out are written from the mesh itself once the compiled arrays are in: the
// engine mesh widens them, and a compiled copy held meanwhile was the peak of a large import.
void PolyMeshComponent::WriteCompiled(MeshCompiler& compiler, VornEngine::Mesh& target) {
  ToEngineMesh(compiler.Take(), target);
  if (compiler.CompiledTextures() == MeshCompiler::Textures::LeftOut) target.SetUVs(0, m_mesh.Textures());
  InStep(&target, compiler.CompiledTopology(), compiler.MinSubmeshCount());
}

void PolyMeshComponent::InStep(VornEngine::Mesh* mesh, Topology topology, int submeshCount) {
  m_inStepMesh = mesh;
  m_inStepVersion = mesh ? mesh->Version() : 0;
  m_inStepTopology = topology;
  m_inStepSubmeshes = submeshCount;
}

bool PolyMeshComponent::WriteChangedVertices(VornEngine::Mesh* mesh, Topology topology, int submeshCount) {
  std::vector<int> changed;
  const bool onlyVertices = m_mesh.TakeVertexChanges(changed);
  // The submesh count is the compiled one: the highest face slot counts too, and a slot only changes with a face
  // edit, which the package reports.
  if (!onlyVertices || !mesh || mesh != m_inStepMesh.Get() || mesh->Version() != m_inStepVersion ||
      topology != m_inStepTopology || submeshCount != m_inStepSubmeshes ||
      mesh->VertexCount() != m_mesh.VertexCount()) {
    m_inStepMesh = nullptr;
    return false;
  }
  if (!changed.empty()) {
    VornEngine::VertexUpdate update;
    update.positions = &m_mesh.Positions();
    update.normals = &m_mesh.Normals();
    update.tangents = &m_mesh.Tangents();
    update.colors = &m_mesh.Colors();
    update.uv0 = &m_mesh.Textures();
    std::vector<VornEngine::Vector4> extra[3];
    for (int k = 0; k < 3; ++k)
      if (m_mesh.HasUVs(k + 1)) {
        // Channels 1-3 are rare and set whole (which makes the next write whole), so reading them costs nothing
        // on a drag of a mesh without them.
        m_mesh.GetUVs(k + 1, extra[k]);
        update.uv123[static_cast<size_t>(k)] = &extra[k];
      }
    mesh->UpdateVertices(changed, update);
    mesh->SetBounds(m_mesh.PositionBounds());
  }
  m_inStepVersion = mesh->Version();
  return true;
}

void PolyMeshComponent::Refresh(int mask) {
  m_mesh.Refresh(mask);
  WriteChannels(mask);
}

void PolyMeshComponent::WriteChannels(int mask) {
  VornEngine::Mesh* mesh = m_engineMesh.Get();
  if (!mesh) return;
  if (WriteChangedVertices(mesh, m_inStepTopology, m_inStepSubmeshes)) {
    if (mask & RefreshMask::Collisions) RefreshColliders();
    return;
  }
  if (mesh->VertexCount() == m_mesh.VertexCount()) {
    if (mask & RefreshMask::UV) mesh->SetUVs(0, m_mesh.Textures());
    if (mask & RefreshMask::Colors) mesh->SetColors(m_mesh.Colors());
    if (mask & RefreshMask::Normals) mesh->SetNormals(m_mesh.Normals());
    if (mask & RefreshMask::Tangents) mesh->SetTangents(m_mesh.Tangents());
  }
  if (mask & RefreshMask::Collisions) {
    mesh->RecalculateBounds();
    RefreshColliders();
  }
}

void PolyMeshComponent::RefreshColliders() {
  // A collider reads its triangles when enabled, so a disable-enable makes it see the new mesh.
  if (SceneObject())
    for (VornEngine::MeshCollider* collider : SceneObject()->GetComponents<VornEngine::MeshCollider>()) {
      if (!collider->Enabled()) continue;  // a disabled collider reads the mesh when it is enabled
      collider->SetEnabled(false);
      collider->SetEnabled(true);
    }
}

void PolyMeshComponent::Rebuild(std::vector<VornEngine::Vector3> positions, FaceList faces,
                                const std::optional<std::vector<VornEngine::Vector2>>& uvs,
                                const std::optional<std::vector<std::vector<int>>>& groups) {
  m_mesh.Rebuild(std::move(positions), std::move(faces), uvs, groups);
  CommitRebuilt(RefreshMask::All);
}

void PolyMeshComponent::RebuildWithLookup(std::vector<VornEngine::Vector3> positions, FaceList faces,
                                          std::vector<int> sharedLookup) {
  m_mesh.RebuildWithLookup(std::move(positions), std::move(faces), std::move(sharedLookup));
  CommitRebuilt(RefreshMask::All);
}

void PolyMeshComponent::RebuildWithPositionsAndFaces(std::vector<VornEngine::Vector3> positions, FaceList faces,
                                                     int mask) {
  m_mesh.Rebuild(std::move(positions), std::move(faces));
  CommitRebuilt(mask);
}

// Refreshed before the one compile, which then writes the refreshed channels with the rest: compiling first wrote
// the engine mesh whole and the refresh wrote its channels over again.
void PolyMeshComponent::CommitRebuilt(int mask, int minSubmeshCount) {
  m_mesh.Refresh(mask);
  ToMesh(Topology::Triangles, minSubmeshCount);
  if (mask & RefreshMask::Collisions) {
    // The compile has just measured the positions; the engine's own measure leaves out non-finite ones, so it
    // gives another box only where there are some.
    const auto& positions = m_mesh.Positions();
    if (!std::all_of(positions.begin(), positions.end(), [](const VornEngine::Vector3& p) {
          return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        }))
      m_engineMesh->RecalculateBounds();
    RefreshColliders();
  }
}

void PolyMeshComponent::RefreshUV(const FaceList& faces) {
  m_mesh.RefreshUV(faces);
  WriteChannels(RefreshMask::UV);
}

void PolyMeshComponent::ResetUV(const FaceList& faces) {
  m_mesh.ResetUV(faces);
  ToMesh(Topology::Triangles);
}

FaceList PolyMeshComponent::Triangulate(const FaceList& faces) {
  FaceList result = Plykit::Triangulate(m_mesh, faces);
  ToMesh(Topology::Triangles);
  return result;
}

// ---- Which engine mesh ----

// A copied object's colliders still read the mesh it shared; they follow it to the new one, or the copy would
// collide (and be picked) with the original's shape.
void PolyMeshComponent::MakeUnique() {
  VornEngine::Mesh* shared = m_engineMesh.Get();
  m_engineMesh = VornEngine::Mesh::Create();
  ToMesh(Topology::Triangles);
  if (!shared || !SceneObject()) return;
  for (VornEngine::MeshCollider* collider : SceneObject()->GetComponents<VornEngine::MeshCollider>())
    if (collider->SharedMesh() == shared) collider->SetSharedMesh(m_engineMesh.Get());
}

bool PolyMeshComponent::MeshPropertyAvailable() { return MeshPropertySwitch(); }

void PolyMeshComponent::SetMeshPropertyAvailable(bool available) { MeshPropertySwitch() = available; }

// ---- Materials ----

VornEngine::Renderer* PolyMeshComponent::Renderer() const {
  return SceneObject() ? SceneObject()->GetComponent<VornEngine::MeshRenderer>() : nullptr;
}

int PolyMeshComponent::MaterialCount() const {
  VornEngine::Renderer* renderer = Renderer();
  return renderer ? renderer->MaterialCount() : 0;
}

void PolyMeshComponent::SetMaterial(const FaceList& faces, Material* material) {
  VornEngine::Renderer* renderer = Renderer();
  if (!renderer) throw VornEngine::InvalidOperationException("The object has no MeshRenderer to hold the material");
  for (size_t k = 0; k < faces.size(); ++k)
    if (!faces[k] || m_mesh.IndexOf(*faces[k]) < 0)
      throw VornEngine::ArgumentException("Face " + std::to_string(k) + " is not in this mesh", "faces");
  std::vector<Material*> materials = renderer->SharedMaterials();
  auto found = std::find(materials.begin(), materials.end(), material);
  int slot = static_cast<int>(found - materials.begin());
  if (found == materials.end()) {
    materials.push_back(material);
    renderer->SetSharedMaterials(materials);
  }
  for (const auto& face : faces) face->SetSubmeshIndex(slot);
}

Material* PolyMeshComponent::DefaultMaterial() {
  static VornEngine::Ref<Material> cached;
  if (Material* material = cached.Get()) return material;
  VornEngine::Shader* shader = VornEngine::Shader::Find("Standard");
  if (!shader) throw VornEngine::InvalidOperationException("The shader \"Standard\" is missing");
  Material* material = Material::Create(shader);
  material->SetName("Plykit Default Face Material");
  // A light grey, not white: the scene's light and its ambient add up past full white on the faces turned toward the
  // light, which then show as one flat patch; grey keeps their shading readable.
  material->SetColor(VornEngine::Color{0.75f, 0.75f, 0.75f, 1});
  cached = material;
  return material;
}

// ---- Handles ----

VornEngine::Quaternion PolyMeshComponent::HandleRotation(const std::vector<int>& vertices) const {
  return HandleRotationOf(Plykit::HandleAxesOf(m_mesh, vertices));
}

VornEngine::Quaternion PolyMeshComponent::HandleRotationOf(const HandleAxes& axes) const {
  VornEngine::Quaternion local = Plykit::HandleRotation(axes);
  return Transform() ? Transform()->Rotation() * local : local;
}

}  // namespace Plykit
