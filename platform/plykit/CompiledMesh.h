#pragma once
// Plain arrays a PolyMesh compiles into: one vertex per package vertex, in the package's order, and one index list
// per submesh. The engine adapter copies these into an engine mesh.

#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/plykit/Topology.h"

namespace Plykit {

struct Submesh {
  std::vector<int> indexes;
  Topology topology = Topology::Triangles;
};

struct CompiledMesh {
  std::vector<VornEngine::Vector3> positions;
  std::vector<VornEngine::Vector3> normals;
  std::vector<VornEngine::Vector4> tangents;
  std::vector<VornEngine::Color> colors;
  std::vector<VornEngine::Vector2> uv0;
  std::vector<VornEngine::Vector4> uv1, uv2, uv3;  // empty when the channel is absent
  std::vector<Submesh> submeshes;
  VornEngine::Bounds bounds;
};

}  // namespace Plykit
