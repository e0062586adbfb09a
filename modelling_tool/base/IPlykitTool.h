#pragma once
// The modelling tool's service, as far as the element editors call it.

#include "mesh_editors/base/IMeshEditor.h"
#include "platform/engine/Quaternion.h"

namespace Arbelt::DeDudaziv {

class IPlykitTool {
 public:
  virtual ~IPlykitTool() = default;

  // The element editor of the current mode, or null in object mode.
  virtual PlykitIntegration::IMeshEditor* GetEditor() = 0;
  // Identity while UV editing is off and the pivot rotation is global; otherwise the editor's Rotation.
  virtual VornEngine::Quaternion GetPivotRotation(PlykitIntegration::IMeshEditor* editor) = 0;
};

}  // namespace Arbelt::DeDudaziv
