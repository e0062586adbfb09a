#pragma once
// Making a PolyMesh from engine mesh arrays, and appending one PolyMesh to another.

#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/plykit/MeshArrays.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

struct ImportSettings {
  bool quads = true;
  bool smoothing = false;
  float smoothingAngle = 30;
};

// Validates (ArgumentException, target untouched), then replaces the target: every triangle (or quad) of submesh s
// becomes a face of submesh s over its own copies of the corners. Faces are manual when the source has UV channel
// 0, else automatic with the Tile() record. Lines and points are skipped.
void ImportMesh(const MeshArrays& source, const ImportSettings& settings, PolyMesh& target);
// ImportMesh without its refresh of normals, tangents and colours, for a caller that refreshes whole next.
void ImportUnrefreshed(const MeshArrays& source, const ImportSettings& settings, PolyMesh& target);
// Appends the other mesh's vertices (through otherToThis; normals and tangents as directions) and clones of its
// faces with submeshes mapped (an index outside the map stays). Its groups stay its own; windings are unchanged.
void Append(PolyMesh& target, const PolyMesh& other, const VornEngine::Matrix4x4& otherToThis,
            const std::vector<int>& submeshMap);

}  // namespace Plykit
