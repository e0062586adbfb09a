#pragma once
// Object-level forms of the bounds query, and the template test.

#include "platform/engine/Bounds.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

class GameObjectExtensions {
 public:
  // TransformExtensions::CalculateBounds without inactive renderers.
  static VornEngine::Bounds CalculateBounds(const VornEngine::SceneObject* gameObject);
  // True for a template (an object in no loaded scene); false for none and for instances.
  static bool IsPrefab(const VornEngine::SceneObject* gameObject);
};

}  // namespace Arbelt::QvCommon
