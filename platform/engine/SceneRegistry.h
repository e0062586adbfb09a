#pragma once
// The engine's loaded scenes and the pending scene load. Internal to the engine; callers use SceneManager.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace VornEngine {

class SceneObject;
class Transform;

struct SceneData {
  std::string name;
  std::string path;
  int buildIndex = -1;
  std::vector<Transform*> roots;  // sibling order
};

class SceneRegistry {
 public:
  SceneRegistry();

  SceneData* Find(int handle);  // loaded scenes only
  // A loaded scene, or the record of one that was unloaded: a Scene value still answers its name and path.
  const SceneData* Describe(int handle) const;
  Scene Active() const { return Scene(m_active); }
  int ActiveHandle() const { return m_active; }
  int KeptHandle();  // the scene of objects kept across loads, made on first use
  int LoadedCount() const { return static_cast<int>(m_scenes.size()); }
  std::vector<int> LoadedHandles() const;

  void RequestLoad(const std::string& name) { m_pendingLoad = name; }
  // Runs a requested load; returns whether there was one.
  bool RunPendingLoad();
  void Load(const std::string& name);
  // Destroys every object of every scene, with hooks; used at shutdown.
  void UnloadAll();

  static void AssignScene(SceneObject& object, int handle);

  Event<Scene> sceneUnloaded;
  Event<Scene, Scene> activeSceneChanged;
  Event<Scene> sceneLoaded;

 private:
  int Add(SceneData data);
  void Unload(int handle);

  std::map<int, SceneData> m_scenes;
  std::map<int, SceneData> m_unloaded;  // without roots; a node map, so names handed out stay put
  int m_nextHandle = 1;
  int m_active = 0;
  int m_kept = 0;
  std::optional<std::string> m_pendingLoad;
};

}  // namespace VornEngine
