#pragma once
// A shape of a kind built from a dialog's options, beside the package's own generators (which take the values).

#include "mesh/model/ShapeTypeOptions.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class ShapeGenerator {
 public:
  ShapeGenerator() = delete;
  // The package's generator of the kind with the options' values (pivot first), on a new object named after the
  // kind; a kind without a generator gives a box of the cube sizes.
  static Plykit::PolyMeshComponent* CreateShape(int kind, const ShapeTypeOptions& options);
};

}  // namespace Arbelt::PlykitIntegration
