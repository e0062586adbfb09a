#pragma once
// Whole-mesh operations of the sculpting package. Every failure is logged without a sender and returns.

#include <optional>
#include <vector>

#include "platform/engine/Vector3.h"
#include "tools/sculpting/HeightmapAttributes.h"
#include "tools/sculpting/HeightmapPixelData.h"

namespace VornEngine {
class MeshFilter;
class Texture2D;
}  // namespace VornEngine

namespace Carvix {

class Carvix_Model;

namespace GeometryModification {

// Merges the meshes of the component's object and of its active children (own first, then the children in
// hierarchy order) into one mesh on the object, destroys the children that held them at once, and registers the
// model again with initial data. False, with nothing changed, when the object has no mesh, no children, or an
// active mesh component without a mesh.
bool CombineChildren(VornEngine::MeshFilter* component, Carvix_Model* model);

// The triangle list in reverse order: every face turns the other way.
std::vector<int> FlipMesh(const std::vector<int>& tris);

// Each vertex, in index order, takes the position of the last input vertex at a distance from 0.00001 up to (not
// including) lookingDistance. Quadratic: from 7,501 vertices it runs only on a thread (viaThread), otherwise it is
// refused with a message and gives the input back.
std::vector<VornEngine::Vector3> TryCloseSeams(const std::vector<VornEngine::Vector3>& vertices,
                                               float lookingDistance, bool viaThread);

// Moves every vertex within brushSize / 2 of the brush along -brushDir by the lightness of its nearest heightmap
// sample times brushIntens. None without attributes; the input vertices without samples. Sets the worker's
// progress value while it runs and puts it back to 0.
std::optional<std::vector<VornEngine::Vector3>> StampHeightmap(const HeightmapAttributes* ha,
                                                               const std::vector<HeightmapPixelData>* hpd);

// The samples of a square, readable texture, column by column (x outer, y inner), with BT.709 luma as lightness;
// inverted, each becomes the largest minus itself. None, with an error, for a missing, unreadable or non-square
// texture.
std::optional<std::vector<HeightmapPixelData>> CalculateHeightmapPixelData(const VornEngine::Texture2D* texture,
                                                                           bool inverseHeightmap);

}  // namespace GeometryModification
}  // namespace Carvix
