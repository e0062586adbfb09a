#pragma once
// How a mesh collider prepares its mesh, as flag bits. Stored numbers; stored only here: the triangles are read as
// they are.

namespace VornEngine {

enum class MeshColliderCookingOptions {
  None = 0,
  CookForFasterSimulation = 2,
  EnableMeshCleaning = 4,
  WeldColocatedVertices = 8,
  UseFastMidphase = 16,
  Default = 30,  // all of the above
};

}  // namespace VornEngine
