#pragma once
// The benchmarks' 100,000-quad torus (500 x 200, closed both ways so no boundary rule applies), with per-corner UVs
// that have one seam each way: as the anchor library reads it, and as an engine mesh.

#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Mesh;
}

namespace Tavrin::Bench {

inline constexpr int kTorusAround = 500;
inline constexpr int kTorusAcross = 200;

// Positions, 4 corners a face, and UV values with their per-corner indexes.
struct Torus {
  std::vector<VornEngine::Vector3> positions;
  std::vector<int> corners;
  std::vector<VornEngine::Vector2> uvs;
  std::vector<int> uvCorners;
};

Torus MakeTorus();
// One vertex per UV value, two triangles a quad; UV channel 0 only when asked.
VornEngine::Mesh* MakeEngineMesh(const Torus& torus, bool withUVs);

}  // namespace Tavrin::Bench
