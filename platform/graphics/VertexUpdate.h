#pragma once
// The channels of a partial vertex rewrite (Mesh::UpdateVertices): arrays as long as the mesh's vertex count, of
// which only the listed vertices are read, or, `packed`, arrays as long as the list, entry i for its i-th vertex (so
// a writer need keep no copy of the whole mesh); a null channel is left as it is.

#include <array>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace VornEngine {

struct VertexUpdate {
  const std::vector<Vector3>* positions = nullptr;
  const std::vector<Vector3>* normals = nullptr;
  const std::vector<Vector4>* tangents = nullptr;
  const std::vector<Color>* colors = nullptr;
  const std::vector<Vector2>* uv0 = nullptr;
  std::array<const std::vector<Vector4>*, 3> uv123{};  // channels 1 to 3
  bool packed = false;
};

}  // namespace VornEngine
