#pragma once
// Scenes by name: each is built in code by a registered builder. Loading replaces the active scene.

#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace VornEngine {

class SceneObject;

class SceneManager {
 public:
  // Builders are process-wide; their registration order is the scenes' build index. Registering a name again
  // replaces its builder.
  static void Register(const std::string& name, std::function<void()> builder);
  static void ClearRegistrations();  // for tests

  // During a frame the load happens at the frame's end; outside a frame, at once. The old scene's objects are
  // destroyed with their hooks, the new scene becomes active, its builder runs, then all its active components
  // start as one batch in priority order. An unknown name throws ArgumentException listing the registered ones.
  static void LoadScene(const std::string& name);
  static Scene GetActiveScene();
  static int SceneCount();  // loaded scenes

  // Moves a root object out of the active scene so that it survives scene loads.
  static void KeepAcrossSceneLoads(SceneObject* root);

  // ---- Events ----
  static Event<Scene>& SceneUnloaded();
  static Event<Scene, Scene>& ActiveSceneChanged();  // (old, new)
  static Event<Scene>& SceneLoaded();
};

}  // namespace VornEngine
