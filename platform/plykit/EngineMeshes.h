#pragma once
// Moving meshes between the package and the engine: engine mesh arrays in and out, imports into a component and
// combining components.

#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/CompiledMesh.h"
#include "platform/plykit/MeshArrays.h"
#include "platform/plykit/MeshImport.h"
#include "platform/plykit/Vertex.h"

namespace Plykit {

class PolyMeshComponent;

// ---- Arrays ----
// The engine mesh's positions, colours, UV channels 0-3 and submeshes (each with its topology).
MeshArrays FromEngineMesh(const VornEngine::Mesh& mesh);
// Replaces the engine mesh's vertices and submeshes with the compiled arrays; UInt32 indexes above 65535 vertices,
// UInt16 otherwise. The arrays are moved into the engine mesh: a caller that keeps them passes a copy.
void ToEngineMesh(CompiledMesh compiled, VornEngine::Mesh& mesh);
// One record per engine vertex (missing channels zero, colours white), for exporting.
std::vector<Vertex> VerticesOf(const VornEngine::Mesh& mesh);

// ---- Components ----
// Imports the engine mesh into the component's package mesh (faces of submesh k in slot k) and commits it with at
// least one submesh per material. The caller assigns the materials to the renderer.
void Import(const VornEngine::Mesh& engineMesh, const std::vector<VornEngine::Material*>& materials,
            const ImportSettings& settings, PolyMeshComponent& component);
// Import of an engine mesh made only to be imported (a file's model read into one): its arrays are freed as soon as
// they are read, not held beside the editable mesh and the one it draws, which at a large import was the peak.
void ImportReleasing(VornEngine::Mesh& engineMesh, const std::vector<VornEngine::Material*>& materials,
                     const ImportSettings& settings, PolyMeshComponent& component);
// Appends each other component's mesh, in list order, in the target's object space. A material the target's
// renderer already lists keeps its slot; others are appended. The sources stay as they are; the target is committed.
// Returns the target.
std::vector<PolyMeshComponent*> CombineMeshes(const std::vector<PolyMeshComponent*>& meshes,
                                              PolyMeshComponent& target);

}  // namespace Plykit
