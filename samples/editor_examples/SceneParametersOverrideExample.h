#pragma once
// An editor extension that sets up every Scene window its own way, as each is created and after each layout: an
// orthographic camera looking along the x axis, coarser handle snapping, no scale handle, box selection or panning,
// a tab that cannot be closed and the orientation gizmo in the window's lower right corner. Other windows are left
// as they are.

#include <string>

#include "samples/editor_examples/WindowSetupExtension.h"

namespace VornEngine {
class Transform;
}  // namespace VornEngine

namespace Tavrin::Samples {

class SceneParametersOverrideExample : public WindowSetupExtension {
 public:
  // Does nothing to a window that holds no scene component.
  static void SetupScene(VornEngine::Transform* window);

 protected:
  std::string WindowTypeName() const override { return "Scene"; }
  void SetUp(VornEngine::Transform& content) override { SetupScene(&content); }
};

}  // namespace Tavrin::Samples
