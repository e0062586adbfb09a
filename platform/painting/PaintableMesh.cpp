/*
 * Empties the shared coverage masks, which Coverage rebuilds when next asked.
 */
#include "platform/painting/PaintableMesh.h"

#include "platform/painting/MeshSurface.h"

namespace Painting {

void PaintableMesh::ClearSeamCache() { MeshSurface::ClearCoverageMasks(); }

}  // namespace Painting
