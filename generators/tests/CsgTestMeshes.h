#pragma once
// Meshes and measures shared by the boolean library's tests: a unit cube with UVs, a UV sphere, the signed volume
// of a mesh and a closedness check after exact welding and a count of
// thin triangles.

#include <cstdint>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/graphics/Mesh.h"

namespace Tavrin::Testing {

// A cube of the given side centred on centre, 24 vertices with UVs, triangles facing out.
VornEngine::Mesh* MakeCubeMesh(float side = 1.0f, const VornEngine::Vector3& centre = {});
// A closed UV sphere of segments around and as many bands from pole to pole (2n(n - 1) triangles), shared vertices and single poles, no UVs.
VornEngine::Mesh* MakeSphereMesh(int segments, float radius = 1.0f);
// Over every triangle of every submesh: the sum of a . (b x c) / 6.
float SignedVolume(const VornEngine::Mesh& mesh);
// After welding equal positions, every directed edge has exactly one reverse.
bool IsClosed(const VornEngine::Mesh& mesh);
// The triangles whose height over their longest edge is below snap (a repeated corner or corners on one line).
int ThinTriangleCount(const VornEngine::Mesh& mesh, float snap);
int TriangleCount(const VornEngine::Mesh& mesh);
// FNV-1a over the mesh's positions and triangles, continued from hash, so a run of results folds into one figure:
// a change that should leave results alone must leave it alone.
inline constexpr std::uint64_t kResultHashStart = 14695981039346656037ull;
std::uint64_t ResultHash(const VornEngine::Mesh& mesh, std::uint64_t hash = kResultHashStart);
// The hash cut to the 52 bits a benchmark counter shows exactly.
double CounterBits(std::uint64_t hash);

}  // namespace Tavrin::Testing
