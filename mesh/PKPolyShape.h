#pragma once
// A flat polygon outlined by the placed points, given a small thickness (built as the base shape builds it).

#include "mesh/PKComplexShape.h"

namespace Arbelt::PlykitIntegration {

class PKPolyShape : public PKComplexShape {
 protected:
  PKComplexShapeSelection* CreateSelectionObject() override {
    return SceneObject()->AddComponent<PKPolyShapeSelection>();
  }
};

}  // namespace Arbelt::PlykitIntegration
