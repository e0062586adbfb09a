#pragma once
// Where one submesh sits in the joined list of every submesh's indices, and how its indices are read.

#include "platform/graphics/MeshTopology.h"

namespace VornEngine {

struct SubMeshDescriptor {
  int indexStart = 0;
  int indexCount = 0;
  MeshTopology topology = MeshTopology::Triangles;

  constexpr bool operator==(const SubMeshDescriptor&) const = default;
};

}  // namespace VornEngine
