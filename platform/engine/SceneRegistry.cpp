/*
 * Keeps the loaded scenes by handle, replaces the active one on a load, and implements the Scene
 * and SceneManager calls on top of that. Builders are shared by the whole process behind a mutex,
 * while scenes and events belong to the current engine's registry. LoadScene checks the name, then
 * loads at once or leaves a request that RunPendingLoad carries out later. A load unloads the old
 * scene, adds the new one, runs its builder with creation held, and raises the events along the
 * way.
 */
#include "platform/engine/SceneRegistry.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace VornEngine {
namespace {

struct Builder {
  std::string name;
  std::function<void()> build;
};

struct Builders {
  std::mutex mutex;
  std::vector<Builder> list;  // registration order is the build index
};

// A local static is built on first use, so registering from another file's static initialiser
// works whatever the initialisation order.
Builders& TheBuilders() {
  static Builders builders;
  return builders;
}

std::string PathOf(const std::string& name) { return "Scenes/" + name + ".scene"; }

}  // namespace

// A scene is active from the start, so objects can be created before any load.
SceneRegistry::SceneRegistry() { m_active = Add({"Untitled", PathOf("Untitled"), -1, {}}); }

int SceneRegistry::Add(SceneData data) {
  int handle = m_nextHandle++;
  m_scenes.emplace(handle, std::move(data));
  return handle;
}

// Sees loaded scenes only; Describe also covers unloaded ones. The pointer holds until that scene
// is unloaded.
SceneData* SceneRegistry::Find(int handle) {
  auto it = m_scenes.find(handle);
  return it == m_scenes.end() ? nullptr : &it->second;
}

const SceneData* SceneRegistry::Describe(int handle) const {
  if (auto it = m_scenes.find(handle); it != m_scenes.end()) return &it->second;
  auto it = m_unloaded.find(handle);
  return it == m_unloaded.end() ? nullptr : &it->second;
}

// The scene for kept objects is made on first request; 0 means there is none yet.
int SceneRegistry::KeptHandle() {
  if (!m_kept) m_kept = Add({"KeepAcrossSceneLoads", "KeepAcrossSceneLoads", -1, {}});
  return m_kept;
}

std::vector<int> SceneRegistry::LoadedHandles() const {
  std::vector<int> handles;
  for (const auto& [handle, data] : m_scenes) handles.push_back(handle);
  return handles;
}

bool SceneRegistry::RunPendingLoad() {
  if (!m_pendingLoad) return false;
  // The request is taken and cleared before loading, so one made during Load survives for the next
  // call, and a load that throws is not repeated.
  std::string name = std::move(*m_pendingLoad);
  m_pendingLoad.reset();
  Load(name);
  return true;
}

void SceneRegistry::Load(const std::string& name) {
  std::function<void()> build;
  int buildIndex = -1;
  {
    // The builder is copied under the lock and run after it is released, so it can itself call
    // Register or LoadScene without deadlocking on the mutex.
    Builders& builders = TheBuilders();
    std::lock_guard lock(builders.mutex);
    for (std::size_t i = 0; i < builders.list.size(); ++i) {
      if (builders.list[i].name == name) {
        build = builders.list[i].build;
        buildIndex = static_cast<int>(i);
      }
    }
  }
  int old = m_active;
  Unload(old);
  m_active = Add({name, PathOf(name), buildIndex, {}});
  // The old handle is already unloaded here, but handlers can still read its name and path.
  activeSceneChanged.Raise(Scene(old), Scene(m_active));

  ObjectWorld& world = Engine::Current().World();
  // Holds back the start of created components until the whole scene is built. The hold must be
  // released on the exception path too, or it would outlast the failed load.
  world.HoldCreation();
  try {
    build();
  } catch (...) {
    world.ReleaseCreation();
    throw;
  }
  world.ReleaseCreation();
  sceneLoaded.Raise(Scene(m_active));
}

void SceneRegistry::Unload(int handle) {
  SceneData* data = Find(handle);
  if (!data) return;
  // Destruction works from a separate list, so it does not depend on data->roots staying
  // unchanged. The scene still counts as loaded while its objects go.
  std::vector<SceneObject*> roots;
  for (Transform* root : data->roots) roots.push_back(root->SceneObject());
  Engine::Current().World().DestroyRoots(roots);
  // Handlers are told which scene went: it is no longer loaded, but still answers its name and path.
  auto node = m_scenes.extract(handle);
  // The root pointers refer to destroyed objects. Moving the map node keeps the strings at their
  // address, so references from Scene::Name and Scene::Path stay valid.
  node.mapped().roots.clear();
  m_unloaded.insert(std::move(node));
  sceneUnloaded.Raise(Scene(handle));
}

void SceneRegistry::UnloadAll() {
  // LoadedHandles returns a copy, which lets Unload remove map entries during the loop.
  for (int handle : LoadedHandles()) Unload(handle);
  m_active = 0;
  m_kept = 0;
}

// SceneObject befriends SceneRegistry but not SceneManager, which therefore changes the handle
// through this function.
void SceneRegistry::AssignScene(SceneObject& object, int handle) { object.m_sceneHandle = handle; }

// ---- Scene ----

const std::string& Scene::Name() const {
  // Gives an unknown handle, such as one from a default Scene, a lasting string to refer to.
  static const std::string none;
  const SceneData* data = Engine::Current().Scenes().Describe(m_handle);
  return data ? data->name : none;
}

const std::string& Scene::Path() const {
  static const std::string none;
  const SceneData* data = Engine::Current().Scenes().Describe(m_handle);
  return data ? data->path : none;
}

int Scene::BuildIndex() const {
  const SceneData* data = Engine::Current().Scenes().Describe(m_handle);
  return data ? data->buildIndex : -1;
}

bool Scene::IsLoaded() const { return Engine::Current().Scenes().Find(m_handle) != nullptr; }

bool Scene::IsValid() const { return IsLoaded(); }

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> roots;
  if (SceneData* data = Engine::Current().Scenes().Find(m_handle)) {
    for (Transform* root : data->roots) roots.push_back(root->SceneObject());
  }
  return roots;
}

int Scene::RootCount() const {
  SceneData* data = Engine::Current().Scenes().Find(m_handle);
  return data ? static_cast<int>(data->roots.size()) : 0;
}

// ---- SceneManager ----

void SceneManager::Register(const std::string& name, std::function<void()> builder) {
  Builders& builders = TheBuilders();
  std::lock_guard lock(builders.mutex);
  for (Builder& existing : builders.list) {
    if (existing.name == name) {
      // Replacing in place keeps the build index: after A and B, registering A again leaves A at 0
      // and B at 1.
      existing.build = std::move(builder);
      return;
    }
  }
  builders.list.push_back({name, std::move(builder)});
}

void SceneManager::ClearRegistrations() {
  Builders& builders = TheBuilders();
  std::lock_guard lock(builders.mutex);
  builders.list.clear();
}

void SceneManager::LoadScene(const std::string& name) {
  {
    // Checking here makes an unknown name throw at the caller, even when the load itself is put
    // off. The block ends before Load, which locks the same mutex.
    Builders& builders = TheBuilders();
    std::lock_guard lock(builders.mutex);
    bool known = false;
    std::string names;
    for (const Builder& b : builders.list) {
      known = known || b.name == name;
      names += (names.empty() ? "" : ", ") + b.name;
    }
    if (!known) {
      throw ArgumentException("No scene is registered as '" + name + "'. Registered: " +
                                  (names.empty() ? "none" : names) + ".",
                              "name");
    }
  }
  Engine& engine = Engine::Current();
  // Inside a frame the load waits, so objects are not destroyed under the code now running.
  if (engine.InFrame()) {
    engine.Scenes().RequestLoad(name);
  } else {
    engine.Scenes().Load(name);
  }
}

Scene SceneManager::GetActiveScene() { return Engine::Current().Scenes().Active(); }

int SceneManager::SceneCount() { return Engine::Current().Scenes().LoadedCount(); }

void SceneManager::KeepAcrossSceneLoads(SceneObject* root) {
  if (!root || root->IsTemplate()) return;
  Transform* transform = root->Transform();
  if (transform->Parent()) {
    throw InvalidOperationException("Only root objects can be kept across scene loads.");
  }
  SceneRegistry& scenes = Engine::Current().Scenes();
  int kept = scenes.KeptHandle();
  // An object that is already kept needs no second move.
  if (root->Scene().Handle() == kept) return;
  std::vector<Transform*>& from = scenes.Find(root->Scene().Handle())->roots;
  from.erase(std::remove(from.begin(), from.end(), transform), from.end());
  scenes.Find(kept)->roots.push_back(transform);
  // Every object stores its own scene handle, so the whole subtree is updated, inactive objects
  // included. Load unloads only the active scene, so these objects stay until UnloadAll.
  root->VisitSubtree(true, [kept](const SceneObject& object) {
    SceneRegistry::AssignScene(const_cast<SceneObject&>(object), kept);
    return true;
  });
}

Event<Scene>& SceneManager::SceneUnloaded() { return Engine::Current().Scenes().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::ActiveSceneChanged() { return Engine::Current().Scenes().activeSceneChanged; }
Event<Scene>& SceneManager::SceneLoaded() { return Engine::Current().Scenes().sceneLoaded; }

}  // namespace VornEngine
