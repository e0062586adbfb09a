#pragma once
// The boolean operation on two brushes: union, intersection or A minus B, computed in single precision with the
// library's fixed tolerances into a third brush.

#include <unordered_map>

#include "generators/Build2DFaces.h"
#include "generators/CSGBrush.h"
#include "generators/Operation.h"

namespace LibCSG {

class CSGBrushOperation {
 public:
  // The face sets that split faces of A and of B, by face index. A face with an entry is replaced by the entry's
  // faces in the merge (none for an empty entry); a face without one passes whole.
  struct Build2DFaceCollection {
    std::unordered_map<int, Build2DFaces> build2DFacesA;
    std::unordered_map<int, Build2DFaces> build2DFacesB;
  };

  // True when the result was computed into merged_brush. False, with one warning naming the reason and merged_brush
  // unchanged, when an operand's object is gone, a position is not finite (B's after mapping into A's space, so a
  // zero-scaled A is caught), or a cut does not converge. tolerance is the vertex snap distance.
  // The operands are only read, apart from their faces' world boxes, which are recomputed.
  static bool merge_brushes(Operation operation, CSGBrush& brush_a, CSGBrush& brush_b,
                            CSGBrush& merged_brush, float tolerance);
};

}  // namespace LibCSG
