#pragma once
// New shape objects for the modelling tool, painted with the modelling layer's default material.

#include "mesh/model/PKShapeType.h"
#include "mesh/model/ShapeTypeOptions.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::PlykitIntegration {

class PKShapeGenerator {
 public:
  PKShapeGenerator() = delete;
  // Null for the dialog-routing kinds above Text: they make nothing.
  static VornEngine::SceneObject* CreateShape(PKShapeType shapeType);
  static VornEngine::SceneObject* CreateShape(PKShapeType shapeType, const ShapeTypeOptions& options);
};

}  // namespace Arbelt::PlykitIntegration
