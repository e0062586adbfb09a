#pragma once
// One entry of a sculpt model's own history. A shallow record holds only the vertices; a deep one also the
// triangles, normals and first-channel UVs. Every record owns copies taken when it was made.

#include <optional>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Carvix {

struct HistoryRecord {
  std::vector<VornEngine::Vector3> vertices;
  std::optional<std::vector<int>> triangles;  // present exactly in a deep record
  std::optional<std::vector<VornEngine::Vector3>> normals;
  std::optional<std::vector<VornEngine::Vector2>> uvs;
  bool restore = false;
};

}  // namespace Carvix
