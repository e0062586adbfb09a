#pragma once
// The package's mesh component: holds a PolyMesh beside the object's MeshFilter and MeshRenderer and writes it into
// the filter's engine mesh. Copies made by instantiating get their own PolyMesh but share the engine mesh until
// MakeUnique().

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"
#include "platform/plykit/MeshCompiler.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

struct HandleAxes;

class PolyMeshComponent : public VornEngine::Component {
 public:
  PolyMeshComponent() = default;
  // A deep copy of the package mesh (new faces); the engine mesh stays shared.
  PolyMeshComponent& operator=(const PolyMeshComponent& other);

  // ---- The package mesh ----
  PolyMesh& Mesh() { return m_mesh; }
  const PolyMesh& Mesh() const { return m_mesh; }

  // ---- Writing the engine mesh ("commit" = ToMesh(Triangles) then Refresh(All)) ----
  // Compiles into the remembered engine mesh, else the filter's shared mesh (made when absent); one submesh at
  // least per renderer material; UInt32 indexes above 65535 vertices. When the engine mesh is as this component
  // last wrote it and the package mesh reports only vertex changes since, only those vertices are rewritten: the
  // same arrays as a whole compile.
  void ToMesh(Topology topology = Topology::Triangles) { ToMesh(topology, 0); }
  // The same with at least `minSubmeshCount` submeshes.
  void ToMesh(Topology topology, int minSubmeshCount);
  // ToMesh(topology) in stages: the compile of Mesh(), which the caller steps to its end while the mesh stays as it
  // is, then ToMesh(compiler) writes the engine mesh as ToMesh(topology) does (the UVs from Mesh() where the
  // compile left them out, as this one does).
  MeshCompiler StartCompile(Topology topology = Topology::Triangles) const;
  void ToMesh(MeshCompiler& compiler);
  // The core refresh, then the refreshed channels written to the engine mesh when its vertex count matches (else
  // the next ToMesh writes them); in step as above, every channel of the changed vertices only. Collisions recomputes the bounds and makes every MeshCollider read the mesh again.
  void Refresh(int mask = RefreshMask::All);
  // The core rebuild, then commit.
  void Rebuild(std::vector<VornEngine::Vector3> positions, FaceList faces,
               const std::optional<std::vector<VornEngine::Vector2>>& uvs = std::nullopt,
               const std::optional<std::vector<std::vector<int>>>& groups = std::nullopt);
  // The core rebuild with numbered groups, then commit.
  void RebuildWithLookup(std::vector<VornEngine::Vector3> positions, FaceList faces, std::vector<int> sharedLookup);
  // The core rebuild, compiled as triangles and refreshed with the mask.
  void RebuildWithPositionsAndFaces(std::vector<VornEngine::Vector3> positions, FaceList faces, int mask);
  // After the core was made anew (rebuilt, imported): the core refresh with the mask, then one compile as
  // triangles with at least `minSubmeshCount` submeshes, which writes the refreshed channels with the rest; the
  // engine mesh ends as ToMesh then Refresh with the mask leave it.
  void CommitRebuilt(int mask, int minSubmeshCount = 0);
  void RefreshUV(const FaceList& faces);
  // The core reset, compiled again.
  void ResetUV(const FaceList& faces);
  // The core triangulation, compiled again.
  FaceList Triangulate(const FaceList& faces);

  // ---- Which engine mesh ----
  VornEngine::Mesh* EngineMesh() const { return m_engineMesh.Get(); }
  // Gives this component an engine mesh of its own, set on the filter and on the colliders that read the shared
  // one, and written at once.
  void MakeUnique();
  // The next ToMesh writes the filter's current shared mesh.
  void ForgetEngineMesh() { m_engineMesh = nullptr; }
  // Whether callers may reach the remembered engine mesh by its property; a test switch, default true.
  static bool MeshPropertyAvailable();
  static void SetMeshPropertyAvailable(bool available);

  // ---- Materials ----
  VornEngine::Renderer* Renderer() const;
  int MaterialCount() const;
  // Faces take the material's slot: its first index in the renderer's list, appended when absent.
  void SetMaterial(const FaceList& faces, VornEngine::Material* material);
  // The package's shared face material on the "Standard" shader, made on first request; InvalidOperationException
  // when the shader is missing.
  static VornEngine::Material* DefaultMaterial();

  // ---- Handles ----
  // World rotation: the object's rotation times the package's object-space handle rotation.
  VornEngine::Quaternion HandleRotation(const std::vector<int>& vertices) const;
  VornEngine::Quaternion HandleRotationOf(const HandleAxes& axes) const;

 private:
  VornEngine::Mesh* TargetMesh();
  void WriteChannels(int mask);
  // Rewrites the vertices changed since the last write when the engine mesh is in step with it; false (the
  // changes forgotten) when it must be written whole.
  bool WriteChangedVertices(VornEngine::Mesh* mesh, Topology topology, int submeshCount);
  void InStep(VornEngine::Mesh* mesh, Topology topology, int submeshCount);
  // Writes a finished compile into the emptied engine mesh.
  void WriteCompiled(MeshCompiler& compiler, VornEngine::Mesh& target);
  // Makes every enabled MeshCollider read the mesh again.
  void RefreshColliders();

  PolyMesh m_mesh;
  VornEngine::Ref<VornEngine::Mesh> m_engineMesh;
  // The engine mesh as last written whole or in part, at its version then; null when it is not in step.
  VornEngine::Ref<VornEngine::Mesh> m_inStepMesh;
  std::uint64_t m_inStepVersion = 0;
  Topology m_inStepTopology = Topology::Triangles;
  int m_inStepSubmeshes = 0;
};

}  // namespace Plykit
