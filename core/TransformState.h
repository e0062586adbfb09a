#pragma once
// A transform's placement as a transform record keeps it: world position and rotation, local scale and, when a
// sibling index is given, its place in the hierarchy.

#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {

class TransformState {
 public:
  VornEngine::Vector3 position;
  VornEngine::Quaternion rotation;
  VornEngine::Vector3 scale;
  VornEngine::Ref<VornEngine::Transform> parent;
  int siblingIndex = -1;  // -1 leaves the hierarchy alone
  bool applyOnRedo = false;  // applied by redo when true, by undo when false
};

}  // namespace Arbelt::QvCommon
