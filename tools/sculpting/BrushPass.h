#pragma once
// One brush pass over a snapshot's model, on whichever thread runs it: a whole-model routine (smoothing filter or
// heightmap stamp) limited to the brush, or the per-vertex kernel of the brush state over every vertex inside the
// radius; then the seam copy and, for models of at most 9,999 normals, the angle-weighted normals. The pass holds
// the model's lock throughout and does nothing on a dead model. No pass writes a non-finite coordinate: a routine
// result with one is dropped whole, a kernel result with one leaves its vertex in place.

#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"
#include "tools/sculpting/BrushSnapshot.h"

namespace Carvix::BrushPass {

// With whileStroke the pass runs only while the record's stroke flag is set, tested under the model's lock.
void CX_ProcessVertices(const BrushSnapshot& s, bool whileStroke);

// The new model-local position of working vertex v with stored vertex o and normal n (all model-local). The
// working array is the model's, as far as this pass has changed it (Stylize reads it).
VornEngine::Vector3 CX_ProcessVertex(const BrushSnapshot& s, const VornEngine::Vector3& v,
                                     const VornEngine::Vector3& o, const VornEngine::Vector3& n,
                                     const std::vector<VornEngine::Vector3>& working);

// The direction Raise and Lower move along; not normalised.
VornEngine::Vector3 CX_ProcessSculptingType(const BrushSnapshot& s, const VornEngine::Vector3& v,
                                            const VornEngine::Vector3& n);

// Seam copy on a model whose lock the caller holds: working vertex y = working vertex x for every pair, in order;
// pairs naming a vertex past the array are skipped.
void CloseSeams(const BrushSnapshot& s, ModelData& working);

}  // namespace Carvix::BrushPass
