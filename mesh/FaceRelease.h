#pragma once
// Faces a command no longer needs, let go a batch at a time over frames while each frame's work lasts: let go at
// once, the faces of a large mesh (each a few small blocks) were a long pause of their own, and batches alone were
// not enough while the allocator gathered every batch's blocks at its next large request.

#include "platform/engine/Routine.h"
#include "platform/plykit/PolyMesh.h"

namespace Arbelt::PlykitIntegration {

// The faces are freed as far as `faces` holds the last reference to them; the routine holds the list to its end.
VornEngine::Routine ReleaseFacesInSteps(Plykit::FaceList faces);

}  // namespace Arbelt::PlykitIntegration
