// Moving, rotating and scaling the element selection by given values, and the smooth or flat look of faces or whole
// objects, each one undo step.

#include <limits>
#include <string>

#include "modelling_tool/PlykitTool.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKMesh;

namespace {

// The editing screen asks for smooth and flat with the float extremes and for auto-smooth with any other angle, so
// the step is named from the angle alone, compared exactly.
std::string ShadingName(float smoothingAngle) {
  constexpr float largest = std::numeric_limits<float>::max();
  if (smoothingAngle == largest) return "Shade Smooth";
  if (smoothingAngle == -largest) return "Shade Flat";
  return "Shade Autosmooth";
}

}  // namespace

void PlykitTool::MoveTo(VornEngine::Vector3 position) {
  RunStateChangeAction([position](IMeshEditor& editor) { editor.MoveToTool(position); }, "Move");
}

void PlykitTool::Rotate(VornEngine::Quaternion rotation) {
  RunStateChangeAction([rotation](IMeshEditor& editor) { editor.RotateTool(rotation); }, "Rotate");
}

void PlykitTool::Scale(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) {
  RunStateChangeAction([scale, rotation](IMeshEditor& editor) { editor.ScaleTool(scale, rotation); }, "Scale");
}

void PlykitTool::SmoothOperation(bool smooth, float smoothingAngle) {
  RunStateChangeAction([=](IMeshEditor& editor) { editor.SmoothOperation(smooth, smoothingAngle); },
                       ShadingName(smoothingAngle));
}

void PlykitTool::SmoothOperationObject(bool smooth, float smoothingAngle) {
  RunPKMeshAction([=](PKMesh& mesh) { mesh.SmoothOperation(smooth, smoothingAngle); }, ShadingName(smoothingAngle));
}

}  // namespace Arbelt::DeDudaziv
