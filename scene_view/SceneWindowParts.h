#pragma once
// What a scene window's scene component works with, built under one holder: the move, rotate and scale handles and
// the rectangle tool (hidden until the current tool shows one), the box selection, the ground grid, the selection
// outline and the orientation gizmo. The holder comes back inactive, so the caller adds the scene component and any
// input driver of its own (without one, the component adds the desktop driver) before it wakes.

#include <string>

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Arbelt::QvHandles {

class SceneWindowParts {
 public:
  SceneWindowParts() = delete;

  static VornEngine::SceneObject* CreateHolder(const std::string& name = "SceneComponent");
};

}  // namespace Arbelt::QvHandles
