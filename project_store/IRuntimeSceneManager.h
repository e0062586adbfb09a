#pragma once
// The edited scene.

#include "platform/engine/Event.h"

namespace Arbelt::QvSL {

class IRuntimeSceneManager {
 public:
  virtual ~IRuntimeSceneManager() = default;

  virtual VornEngine::Event<>& NewSceneCreating() = 0;
  virtual VornEngine::Event<>& NewSceneCreated() = 0;
  // Raises NewSceneCreating, clears the scene, raises NewSceneCreated.
  virtual void CreateNewScene() = 0;
  // Destroys the scene's root objects except those excluded from saving.
  virtual void ClearScene() = 0;
};

}  // namespace Arbelt::QvSL
