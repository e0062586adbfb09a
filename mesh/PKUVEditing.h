#pragma once
// Joining the texture coordinates of one face to those of a neighbour, through the package's stitching routine when
// the package offers one.

#include "mesh/model/PKMesh.h"

namespace Arbelt::PlykitIntegration {

class PKUVEditing {
 public:
  // When f1 and f2 share an edge, f2 is projected anew and placed so that the edge meets f1's coordinates of it;
  // f1 keeps its own. Without the routine (reported once, on first use) nothing changes.
  static void AutoStitch(PKMesh& mesh, int f1, int f2, int channel);
};

}  // namespace Arbelt::PlykitIntegration
