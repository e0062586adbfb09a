#pragma once
// Where one submesh's triangles sit in the mesh's joined triangle list, and how its indices are read.

#include "platform/graphics/MeshTopology.h"

namespace VornEngine {

struct SubMeshDescriptor {
  int indexStart = 0;
  int indexCount = 0;
  MeshTopology topology = MeshTopology::Triangles;

  constexpr bool operator==(const SubMeshDescriptor&) const = default;
};

}  // namespace VornEngine
