/*
 * Forwards the bounds query to TransformExtensions and tests objects for being templates.
 */
#include "core/GameObjectExtensions.h"

#include "core/TransformExtensions.h"

namespace Arbelt::QvCommon {

// Needs a non-null gameObject, unlike IsPrefab, which answers false for null.
VornEngine::Bounds GameObjectExtensions::CalculateBounds(const VornEngine::SceneObject* gameObject) {
  return TransformExtensions::CalculateBounds(gameObject->Transform(), false);
}

bool GameObjectExtensions::IsPrefab(const VornEngine::SceneObject* gameObject) {
  return gameObject && gameObject->IsTemplate();
}

}  // namespace Arbelt::QvCommon
