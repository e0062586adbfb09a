#pragma once
// Small meshes the element editors' and their selection record's tests are drawn on.

#include <algorithm>
#include <vector>

#include "platform/plykit/Face.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMesh.h"

namespace Arbelt::PlykitIntegration::Fixtures {

// Unit quads in the XY plane, `columns` × `rows` from the origin, row by row, each over four own vertices (corners
// that meet share a group); cells listed in `missing` (column + row × columns) are left out.
inline Plykit::PolyMesh Grid(int columns, int rows, const std::vector<int>& missing = {}) {
  std::vector<VornEngine::Vector3> positions;
  Plykit::FaceList faces;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      if (std::find(missing.begin(), missing.end(), c + r * columns) != missing.end()) continue;
      const int first = static_cast<int>(positions.size());
      const float x = static_cast<float>(c), y = static_cast<float>(r);
      positions.insert(positions.end(), {{x, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}});
      faces.push_back(Plykit::Face::CreateDefault(Plykit::QuadIndexes(first, first + 1, first + 2, first + 3)));
    }
  Plykit::PolyMesh mesh;
  auto groups = Plykit::GroupByPosition(positions);
  mesh.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
  mesh.Refresh();
  return mesh;
}

}  // namespace Arbelt::PlykitIntegration::Fixtures
