#pragma once
// An engine mesh as plain arrays, the input of an import.

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace Plykit {

enum class SourceTopology { Triangles, Quads, Lines, LineStrip, Points };

struct SourceSubmesh {
  std::vector<int> indexes;
  SourceTopology topology = SourceTopology::Triangles;
};

struct MeshArrays {
  std::vector<VornEngine::Vector3> positions;
  std::vector<VornEngine::Color> colors;    // empty or one per position
  std::vector<VornEngine::Vector2> uv0;     // empty or one per position
  std::vector<VornEngine::Vector4> uv1, uv2, uv3;
  std::vector<SourceSubmesh> submeshes;
};

}  // namespace Plykit
