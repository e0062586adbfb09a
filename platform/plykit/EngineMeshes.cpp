/*
 * Copies engine mesh data into the package's arrays and back, and fills components from engine
 * meshes or from other components. An import reads everything with FromEngineMesh, builds the
 * editable mesh from those arrays and then commits the component. Combining appends the other
 * meshes to the target's own mesh and commits once at the end. Much of the ordering here limits
 * how many copies of a large mesh exist at once.
 */
#include "platform/plykit/EngineMeshes.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Transform.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Plykit {

using VornEngine::MeshTopology;
using VornEngine::Vector2;
using VornEngine::Vector4;

namespace {

SourceTopology ToSource(MeshTopology topology) {
  switch (topology) {
    case MeshTopology::Triangles: return SourceTopology::Triangles;
    case MeshTopology::Quads: return SourceTopology::Quads;
    case MeshTopology::Lines: return SourceTopology::Lines;
    case MeshTopology::LineStrip: return SourceTopology::LineStrip;
    case MeshTopology::Points: return SourceTopology::Points;
  }
  // The switch has no default, so a value outside its cases is treated as points.
  return SourceTopology::Points;
}

void Commit(PolyMeshComponent& component) {
  component.ToMesh(Topology::Triangles);
  component.Refresh(RefreshMask::All);
}

// The arrays go once the faces are made, and the one whole refresh runs before the one compile: the normals and
// tangents refreshed before the compile and again after it, with the compiled arrays held meanwhile, made the largest
// part of a large import's peak.
void ImportArrays(MeshArrays arrays, const std::vector<VornEngine::Material*>& materials,
                  const ImportSettings& settings, PolyMeshComponent& component) {
  ImportUnrefreshed(arrays, settings, component.Mesh());
  // Assigning an empty value releases the vectors' storage before the commit allocates its own.
  arrays = MeshArrays();
  component.CommitRebuilt(RefreshMask::All, static_cast<int>(materials.size()));
}

}  // namespace

// ---- Arrays ----

MeshArrays FromEngineMesh(const VornEngine::Mesh& mesh) {
  MeshArrays arrays;
  arrays.positions = mesh.Vertices();
  arrays.colors = mesh.Colors();
  std::vector<Vector2> uv0;
  mesh.GetUVs(0, uv0);
  arrays.uv0 = std::move(uv0);
  mesh.GetUVs(1, arrays.uv1);
  mesh.GetUVs(2, arrays.uv2);
  mesh.GetUVs(3, arrays.uv3);
  for (int s = 0; s < mesh.SubMeshCount(); ++s)
    arrays.submeshes.push_back({mesh.GetIndices(s), ToSource(mesh.GetTopology(s))});
  return arrays;
}

void ToEngineMesh(CompiledMesh compiled, VornEngine::Mesh& mesh) {
  mesh.Clear();
  // The size is read before the positions are moved out below. 65535 vertices need indexes up to
  // 65534 and stay UInt16; 65536 switch to UInt32.
  mesh.SetIndexFormat(compiled.positions.size() > 65535 ? VornEngine::IndexFormat::UInt32
                                                        : VornEngine::IndexFormat::UInt16);
  // Each array moves into the engine mesh, so a large mesh is not held three times over (compiled, copied for the
  // setter, stored) at the end of an import.
  mesh.SetVertices(std::move(compiled.positions));
  mesh.SetNormals(std::move(compiled.normals));
  mesh.SetTangents(std::move(compiled.tangents));
  mesh.SetColors(std::move(compiled.colors));
  mesh.SetUVs(0, compiled.uv0);
  // Channel 0 is not moved into the setter, so its storage is released here by hand.
  compiled.uv0 = std::vector<Vector2>();
  std::vector<Vector4>* extra[3] = {&compiled.uv1, &compiled.uv2, &compiled.uv3};
  // An empty channel is skipped, not set. With only uv2 filled, the single call is for channel 2.
  for (int k = 0; k < 3; ++k)
    if (!extra[k]->empty()) mesh.SetUVs(k + 1, std::move(*extra[k]), 4);
  mesh.SetSubMeshCount(static_cast<int>(compiled.submeshes.size()));
  for (int s = 0; s < static_cast<int>(compiled.submeshes.size()); ++s) {
    Submesh& submesh = compiled.submeshes[s];
    MeshTopology topology = submesh.topology == Topology::Quads ? MeshTopology::Quads : MeshTopology::Triangles;
    mesh.SetIndices(std::move(submesh.indexes), topology, s, false);
  }
  mesh.SetBounds(compiled.bounds);
}

std::vector<Vertex> VerticesOf(const VornEngine::Mesh& mesh) {
  MeshArrays arrays = FromEngineMesh(mesh);
  // FromEngineMesh does not read normals or tangents, so they are fetched here. Any channel may be
  // shorter than the positions, and each is checked by index, leaving the Vertex default where it
  // runs out.
  std::vector<VornEngine::Vector3> normals = mesh.Normals();
  std::vector<Vector4> tangents = mesh.Tangents();
  std::vector<Vertex> vertices(arrays.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    v.position = arrays.positions[i];
    if (i < arrays.colors.size()) v.color = arrays.colors[i];
    if (i < normals.size()) v.normal = normals[i];
    if (i < tangents.size()) v.tangent = tangents[i];
    if (i < arrays.uv0.size()) v.uv0 = arrays.uv0[i];
    if (i < arrays.uv1.size()) v.uv1 = arrays.uv1[i];
    if (i < arrays.uv2.size()) v.uv2 = arrays.uv2[i];
    if (i < arrays.uv3.size()) v.uv3 = arrays.uv3[i];
  }
  return vertices;
}

// ---- Components ----

void Import(const VornEngine::Mesh& engineMesh, const std::vector<VornEngine::Material*>& materials,
            const ImportSettings& settings, PolyMeshComponent& component) {
  ImportArrays(FromEngineMesh(engineMesh), materials, settings, component);
}

void ImportReleasing(VornEngine::Mesh& engineMesh, const std::vector<VornEngine::Material*>& materials,
                     const ImportSettings& settings, PolyMeshComponent& component) {
  MeshArrays arrays = FromEngineMesh(engineMesh);
  // Cleared only after the arrays were copied out; the other order would import an empty mesh.
  engineMesh.Clear();
  ImportArrays(std::move(arrays), materials, settings, component);
}

std::vector<PolyMeshComponent*> CombineMeshes(const std::vector<PolyMeshComponent*>& meshes,
                                              PolyMeshComponent& target) {
  VornEngine::Renderer* targetRenderer = target.Renderer();
  std::vector<VornEngine::Material*> slots =
      targetRenderer ? targetRenderer->SharedMaterials() : std::vector<VornEngine::Material*>{};
  // A component without a transform counts as sitting at the world origin, here and for each
  // source below.
  VornEngine::Matrix4x4 worldToTarget =
      target.Transform() ? target.Transform()->WorldToLocalMatrix() : VornEngine::Matrix4x4::identity;
  for (PolyMeshComponent* other : meshes) {
    // The target may be in the list itself; appending it would double its own faces.
    if (!other || other == &target) continue;
    std::vector<int> submeshMap;
    if (VornEngine::Renderer* renderer = other->Renderer())
      for (VornEngine::Material* material : renderer->SharedMaterials()) {
        // Materials are matched by pointer. With target slots A, B and a source listing B, C, the
        // map becomes 1, 2 and the slots A, B, C. `found` is reassigned from insert because
        // growing the vector invalidates the old iterator.
        auto found = std::find(slots.begin(), slots.end(), material);
        if (found == slots.end()) found = slots.insert(slots.end(), material);
        submeshMap.push_back(static_cast<int>(found - slots.begin()));
      }
    VornEngine::Matrix4x4 otherToWorld =
        other->Transform() ? other->Transform()->LocalToWorldMatrix() : VornEngine::Matrix4x4::identity;
    // The product takes source points to world space first, then into the target's space.
    Append(target.Mesh(), other->Mesh(), worldToTarget * otherToWorld, submeshMap);
  }
  if (targetRenderer) targetRenderer->SetSharedMaterials(slots);
  Commit(target);
  return {&target};
}

}  // namespace Plykit
