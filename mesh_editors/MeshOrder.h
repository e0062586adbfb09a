#pragma once
// The order in which mesh-by-mesh editor steps visit the selected meshes: the overlay's order, moved by a stable
// sort so that the last picked mesh comes last (the pivot follows the last mesh's results).

#include <algorithm>
#include <vector>

namespace Arbelt::PlykitIntegration {

template <class Mesh>
std::vector<Mesh*> LastMeshLast(std::vector<Mesh*> meshes, const Mesh* last) {
  std::stable_sort(meshes.begin(), meshes.end(),
                   [last](const Mesh* a, const Mesh* b) { return a != last && b == last; });
  return meshes;
}

}  // namespace Arbelt::PlykitIntegration
