#pragma once
// One copy of a sculpt model's mesh arrays: the working copy brushes change, the stored copy of the latest
// registration, or the initial copy of the first one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Carvix {

// Vertex x and vertex y lie at one position; closing seams copies x onto y.
struct SeamPair {
  int x = 0;
  int y = 0;
  bool operator==(const SeamPair&) const = default;
};

using SeamList = std::optional<std::vector<SeamPair>>;

class ModelData {
 public:
  bool m_set = false;  // filled by a registration
  std::string m_name;  // the mesh's name
  std::vector<VornEngine::Vector3> m_vertices;  // positions in the mesh's own space
  SeamList m_seams;                             // none until a seam search stores pairs
  std::vector<int> m_triangles;                 // three indexes per triangle, every submesh joined
  std::vector<VornEngine::Vector3> m_normals;   // one per vertex
  std::vector<VornEngine::Vector2> m_uvs;       // first channel, may be empty
  std::optional<std::vector<VornEngine::Vector2>> m_uvs2;  // only when the mesh has a non-empty second channel
  std::optional<std::vector<VornEngine::Vector2>> m_uvs3;  // only when the mesh has a non-empty third channel

  // A deep copy; a source without first-channel UVs is reported and its copy keeps none.
  static std::unique_ptr<ModelData> Copy(const ModelData& source);
  // This copy's seams become a copy of the pairs, or none.
  void CopySeams(const SeamList& pairs);
};

}  // namespace Carvix
