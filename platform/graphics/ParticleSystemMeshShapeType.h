#pragma once
// Which part of a mesh particles are born on. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemMeshShapeType {
  Vertex = 0,
  Edge = 1,
  Triangle = 2,
};

}  // namespace VornEngine
