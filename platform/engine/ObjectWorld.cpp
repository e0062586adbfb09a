#include "platform/engine/ObjectWorld.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"

namespace VornEngine {
namespace {

// Lower priority first, then creation order (ids count down, so the larger id came first).
bool RunsBefore(const Component* a, const Component* b) {
  int pa = a->TypeInfo().executionPriority, pb = b->TypeInfo().executionPriority;
  if (pa != pb) return pa < pb;
  return a->InstanceId() > b->InstanceId();
}

// The same order for a whole batch. Each component's keys are read once, so a batch of thousands does not chase
// pointers through scattered objects at every comparison.
void SortByPriority(std::vector<Component*>& components) {
  if (components.size() < 2) return;
  struct Keyed {
    int priority;
    int id;
    Component* component;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(components.size());
  for (Component* c : components) keyed.push_back({c->TypeInfo().executionPriority, c->InstanceId(), c});
  auto before = [](const Keyed& a, const Keyed& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.id > b.id;
  };
  // Batches of one priority in creation order, the usual case, are already in order.
  if (std::is_sorted(keyed.begin(), keyed.end(), before)) return;
  std::sort(keyed.begin(), keyed.end(), before);
  for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].component;
}

// A hook that throws is logged and the engine goes on: one faulty component must not stop the frame.
template <class Fn>
void Guarded(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogError("A hook threw something that is not an exception.");
  }
}

}  // namespace

// Hook access for the engine: the hooks are protected so that only the engine calls them.
class HookCaller {
 public:
  static void Create(Component& c) { c.OnCreate(); }
  static void Enable(Component& c) { c.OnEnable(); }
  static void FirstFrame(Component& c) { c.OnFirstFrame(); }
  static void FixedStep(Component& c) { c.OnFixedStep(); }
  static void Update(Component& c) { c.OnUpdate(); }
  static void LateUpdate(Component& c) { c.OnLateUpdate(); }
  static void Disable(Component& c) { c.OnDisable(); }
  static void Destroy(Component& c) { c.OnDestroy(); }
  static void FocusChanged(Component& c, bool focused) { c.OnFocusChanged(focused); }
  static void PauseChanged(Component& c, bool paused) { c.OnPauseChanged(paused); }
  static void Quitting(Component& c) { c.OnQuitting(); }
};

struct ObjectWorld::StepList {
  std::vector<Ref<Component>> entries;  // in run order
  bool dirty = false;
};

ObjectWorld::ObjectWorld()
    : m_fixed(std::make_unique<StepList>()), m_update(std::make_unique<StepList>()), m_late(std::make_unique<StepList>()) {}

ObjectWorld::~ObjectWorld() = default;

// ---- Identity and ownership ----

SceneObject* ObjectWorld::Adopt(std::unique_ptr<SceneObject> object) {
  SceneObject* raw = object.get();
  m_sceneObjects.Add(raw->InstanceId(), std::move(object));
  return raw;
}

DataAsset* ObjectWorld::Adopt(std::unique_ptr<DataAsset> asset) {
  DataAsset* raw = asset.get();
  m_dataAssets.emplace(raw->InstanceId(), std::move(asset));
  return raw;
}

void ObjectWorld::ComponentAdded(Component& component) { m_components.Add(component.InstanceId(), &component); }

// ---- Lifecycle ----

void ObjectWorld::StartIfActive(Component& component) {
  if (component.m_sceneObject->m_activeInHierarchy) RunBatch({&component});
}

void ObjectWorld::RunBatch(std::vector<Component*> batch) {
  if (m_holdDepth > 0) {
    m_heldBatch.insert(m_heldBatch.end(), batch.begin(), batch.end());
    return;
  }
  SortByPriority(batch);
  for (Component* c : batch) {
    // Memory of destroyed objects is kept until the frame ends, so checking liveness here is safe.
    if (!c->IsAlive() || !c->m_sceneObject->m_activeInHierarchy) continue;
    if (!c->m_created) {
      c->m_created = true;
      Guarded([&] { HookCaller::Create(*c); });
    }
    if (c->IsAlive() && c->m_sceneObject->m_activeInHierarchy && c->m_enabled && !c->m_enabledState) {
      c->m_enabledState = true;
      Guarded([&] { HookCaller::Enable(*c); });
      if (c->IsAlive() && !c->m_firstFrameDone && !c->m_firstFramePending) {
        c->m_firstFramePending = true;
        m_firstFramePending.emplace_back(c);
      }
    }
  }
}

void ObjectWorld::ReleaseCreation() {
  if (--m_holdDepth > 0) return;
  RunBatch(std::exchange(m_heldBatch, {}));
}

void ObjectWorld::Deactivate(std::vector<Component*> components) {
  SortByPriority(components);
  DisableSorted(components);
}

void ObjectWorld::DisableSorted(const std::vector<Component*>& sorted) {
  for (Component* c : sorted) {
    if (!c->IsAlive() || !c->m_enabledState) continue;
    c->m_enabledState = false;
    Guarded([&] { HookCaller::Disable(*c); });
  }
}

void ObjectWorld::RefreshActivity(SceneObject& root) {
  std::vector<Component*> starting, stopping;
  std::function<void(SceneObject&, bool)> walk = [&](SceneObject& object, bool parentActive) {
    bool active = parentActive && object.m_activeSelf && !object.m_isTemplate;
    if (active != object.m_activeInHierarchy) {
      object.m_activeInHierarchy = active;
      for (Component* c : object.m_components) (active ? starting : stopping).push_back(c);
    }
    for (Transform* child : object.m_transform->m_children) walk(*child->SceneObject(), active);
  };
  SceneObject* parent = root.ParentObject();
  walk(root, parent ? parent->m_activeInHierarchy : !root.m_isTemplate);
  if (!stopping.empty()) {
    Deactivate(stopping);
    RoutineScheduler& routines = Engine::Current().Routines();
    for (Component* c : stopping) routines.StopAllForHost(c->InstanceId());
  }
  if (!starting.empty()) RunBatch(std::move(starting));
}

void ObjectWorld::EnabledChanged(Component& c) {
  if (c.m_enabled) {
    if (c.m_created && c.m_sceneObject->m_activeInHierarchy) RunBatch({&c});
  } else if (c.m_enabledState) {
    Deactivate({&c});
  }
}

void ObjectWorld::NotifyParentChanging(SceneObject& moved) {
  moved.VisitSubtree(true, [](const SceneObject& object) {
    for (Component* c : std::vector<Component*>(object.m_components)) Guarded([&] { c->OnBeforeParentChange(); });
    return true;
  });
}

void ObjectWorld::NotifyParentChanged(SceneObject& moved) {
  moved.VisitSubtree(true, [](const SceneObject& object) {
    for (Component* c : std::vector<Component*>(object.m_components)) Guarded([&] { c->OnParentChanged(); });
    return true;
  });
}

void ObjectWorld::NotifyChildrenChanged(SceneObject& parent) {
  for (Component* c : std::vector<Component*>(parent.m_components)) Guarded([&] { c->OnChildrenChanged(); });
}

// ---- Destruction ----

void ObjectWorld::QueueDestroy(Object& object) {
  if (object.m_destroyQueued) return;
  object.m_destroyQueued = true;
  m_destroyQueue.emplace_back(&object);
}

void ObjectWorld::QueueDestroyAt(Object& object, double dueTime) { m_delayedDestroys.emplace_back(&object, dueTime); }

void ObjectWorld::QueueDueDestroys(double gameTime) {
  std::erase_if(m_delayedDestroys, [&](const std::pair<Ref<Object>, double>& entry) {
    Object* object = entry.first.Get();
    if (!object) return true;  // gone by other means
    if (entry.second > gameTime) return false;
    QueueDestroy(*object);
    return true;
  });
}

void ObjectWorld::DestroyNow(Object& object) {
  if (!object.IsAlive()) return;
  if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
    DestroySubtrees({sceneObject});
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(component)) {
      Debug::LogError("Destroying a transform is not allowed; destroy its scene object instead.");
      return;
    }
    DestroyComponent(*component);
  } else if (auto* asset = dynamic_cast<DataAsset*>(&object)) {
    if (asset->m_destroying) return;
    asset->m_destroying = true;
    Guarded([&] { asset->OnDestroy(); });
    Kill(*asset);
    if (auto it = m_dataAssets.find(asset->InstanceId()); it != m_dataAssets.end()) {
      m_graveyard.push_back(std::move(it->second));
      m_dataAssets.erase(it);
    }
  }
}

void ObjectWorld::DestroyRoots(const std::vector<SceneObject*>& roots) {
  DestroySubtrees(roots, DestroyOrder::Priority);
}

void ObjectWorld::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const {
  if (root.m_destroying) return;  // already in this batch through another root
  root.m_destroying = true;
  out.push_back(&root);
  for (Transform* child : root.m_transform->m_children) CollectSubtree(*child->SceneObject(), out);
}

void ObjectWorld::DestroySubtrees(const std::vector<SceneObject*>& roots, DestroyOrder order) {
  std::vector<SceneObject*> all;
  std::vector<SceneObject*> topRoots;
  for (SceneObject* root : roots) {
    if (!root->IsAlive() || root->m_destroying) continue;
    topRoots.push_back(root);
    CollectSubtree(*root, all);
  }
  if (all.empty()) return;
  std::vector<Component*> components;
  for (SceneObject* object : all) {
    for (Component* c : object->m_components) {
      c->m_destroying = true;
      components.push_back(c);
    }
  }

  // Disable steps of the whole batch in priority order, then the destruction steps in the batch's order.
  std::vector<Component*> sorted = components;
  SortByPriority(sorted);
  DisableSorted(sorted);
  RoutineScheduler& routines = Engine::Current().Routines();
  for (Component* c : components) routines.StopAllForHost(c->InstanceId());
  if (order == DestroyOrder::Priority) {
    for (Component* c : sorted) {
      if (c->m_created) Guarded([&] { HookCaller::Destroy(*c); });
    }
  } else {
    // A copy of each object's list, as hooks may change it; one buffer serves the whole batch.
    std::vector<Component*> own;
    for (SceneObject* object : all) {
      own.assign(object->m_components.begin(), object->m_components.end());
      for (Component* c : own) {
        if (c->m_created) Guarded([&] { HookCaller::Destroy(*c); });
      }
    }
  }

  // Unhook the roots from the tree, one pass per sibling list however many roots leave it, then tell surviving
  // parents that a child went.
  std::unordered_set<Transform*> leaving;
  leaving.reserve(topRoots.size());
  std::vector<std::vector<Transform*>*> lists;
  std::vector<SceneObject*> parents;
  for (SceneObject* root : topRoots) {
    Transform* t = root->m_transform;
    leaving.insert(t);
    std::vector<Transform*>* siblings = &t->Siblings();
    if (std::find(lists.begin(), lists.end(), siblings) == lists.end()) lists.push_back(siblings);
    SceneObject* parent = root->ParentObject();
    if (parent && !parent->m_destroying && std::find(parents.begin(), parents.end(), parent) == parents.end()) {
      parents.push_back(parent);
    }
  }
  for (std::vector<Transform*>* siblings : lists) {
    std::erase_if(*siblings, [&](Transform* t) { return leaving.count(t) != 0; });
  }
  // A template has no sibling list: a destroyed template leaves the world's list of templates, also one made alone and
  // put under another since, which goes with its new root rather than as a root of this batch.
  std::erase_if(m_templateRoots, [](const SceneObject* root) { return root->m_destroying; });
  for (SceneObject* root : topRoots) root->m_transform->m_parent = nullptr;
  Transform::NotePlacementChange();
  for (SceneObject* parent : parents) NotifyChildrenChanged(*parent);

  Free(all);
}

void ObjectWorld::Free(const std::vector<SceneObject*>& objects) {
  for (SceneObject* object : objects) {
    for (auto& owned : object->m_owned) {
      m_components.Remove(owned->InstanceId());
      Kill(*owned);
      m_graveyard.push_back(std::move(owned));
    }
    object->m_owned.clear();
    object->m_components.clear();
    Kill(*object);
    if (std::unique_ptr<SceneObject> owned = m_sceneObjects.Remove(object->InstanceId())) {
      m_graveyard.push_back(std::move(owned));
    }
  }
}

void ObjectWorld::DestroyComponent(Component& c) {
  if (c.m_destroying) return;
  c.m_destroying = true;
  Deactivate({&c});
  Engine::Current().Routines().StopAllForHost(c.InstanceId());
  if (c.m_created) Guarded([&] { HookCaller::Destroy(c); });
  SceneObject& object = *c.m_sceneObject;
  auto& list = object.m_components;
  list.erase(std::remove(list.begin(), list.end(), &c), list.end());
  auto owned = std::find_if(object.m_owned.begin(), object.m_owned.end(), [&](auto& p) { return p.get() == &c; });
  m_components.Remove(c.InstanceId());
  Kill(c);
  if (owned != object.m_owned.end()) {
    m_graveyard.push_back(std::move(*owned));
    object.m_owned.erase(owned);
  }
}

void ObjectWorld::Kill(Object& object) { object.m_handle->object = nullptr; }

void ObjectWorld::Retire(std::unique_ptr<Object> object) {
  m_components.Remove(object->InstanceId());
  Kill(*object);
  m_graveyard.push_back(std::move(object));
}

void ObjectWorld::RunDeferredDestructions() {
  // Scene objects queued together are destroyed as one batch, so many at once cost one pass over the scene.
  while (!m_destroyQueue.empty()) {
    std::vector<SceneObject*> sceneObjects;
    for (const Ref<Object>& ref : std::exchange(m_destroyQueue, {})) {
      Object* object = ref.Get();
      if (!object) continue;
      if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        sceneObjects.push_back(sceneObject);
      } else {
        DestroyNow(*object);
      }
    }
    DestroySubtrees(sceneObjects);
  }
}

void ObjectWorld::FreeDestroyed() {
  // Destructors of freed objects may destroy more; keep going until nothing is left.
  while (!m_graveyard.empty()) std::exchange(m_graveyard, {}).clear();
}

void ObjectWorld::DestroyEverything() {
  m_destroyQueue.clear();
  Engine::Current().Scenes().UnloadAll();
  DestroySubtrees(std::vector<SceneObject*>(m_templateRoots));
  m_templateRoots.clear();
  while (!m_sceneObjects.Empty()) DestroySubtrees({m_sceneObjects.First()->Transform()->Root()->SceneObject()});
  while (!m_dataAssets.empty()) DestroyNow(*m_dataAssets.begin()->second);
  FreeDestroyed();
}

// ---- Phases ----

void ObjectWorld::AddToSteps(const std::vector<Component*>& sorted) {
  // One merge per list: components joining in the same frame cost one pass, not one insertion each.
  auto merge = [&](StepList& list, Hook hook) {
    std::vector<Ref<Component>> joining;
    for (Component* c : sorted) {
      if (c->IsAlive() && !c->TypeInfo().LacksHook(hook)) joining.emplace_back(c);
    }
    if (joining.empty()) return;
    std::erase_if(list.entries, [](const Ref<Component>& e) { return !e.Get(); });
    std::vector<Ref<Component>> merged;
    merged.reserve(list.entries.size() + joining.size());
    std::merge(list.entries.begin(), list.entries.end(), joining.begin(), joining.end(), std::back_inserter(merged),
               [](const Ref<Component>& a, const Ref<Component>& b) { return RunsBefore(a.Get(), b.Get()); });
    list.entries = std::move(merged);
  };
  merge(*m_fixed, Hook::FixedStep);
  merge(*m_update, Hook::Update);
  merge(*m_late, Hook::LateUpdate);
}

void ObjectWorld::RunSteps(StepList& list, std::uint32_t hook, void (*call)(Component&)) {
  // Entries are never inserted while a step list runs: components join them in the first-frame phase.
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    Component* c = list.entries[i].Get();
    if (c && c->m_enabledState && !(c->TypeInfo().absentHooks & hook)) {
      Guarded([&] { call(*c); });
      Observe(static_cast<Hook>(hook), *c);
    }
    if (!c || !c->IsAlive() || (c->TypeInfo().absentHooks & hook)) list.dirty = true;
  }
  if (list.dirty) {
    std::erase_if(list.entries, [hook](const Ref<Component>& e) {
      Component* c = e.Get();
      return !c || (c->TypeInfo().absentHooks & hook);
    });
    list.dirty = false;
  }
}

void ObjectWorld::Observe(Hook hook, const Component& c) const {
  // A default hook tells the type it has none on its first call; that call was no step.
  if (m_stepObserver && !c.TypeInfo().LacksHook(hook)) m_stepObserver(hook, c);
}

void ObjectWorld::RunFixedSteps() {
  RunSteps(*m_fixed, static_cast<std::uint32_t>(Hook::FixedStep), &HookCaller::FixedStep);
}
void ObjectWorld::RunUpdates() { RunSteps(*m_update, static_cast<std::uint32_t>(Hook::Update), &HookCaller::Update); }
void ObjectWorld::RunLateUpdates() {
  RunSteps(*m_late, static_cast<std::uint32_t>(Hook::LateUpdate), &HookCaller::LateUpdate);
}

void ObjectWorld::RunFirstFrames() {
  // Components that become eligible during this phase wait for the next frame.
  std::vector<Component*> due;
  for (const Ref<Component>& ref : std::exchange(m_firstFramePending, {})) {
    if (Component* c = ref.Get()) {
      c->m_firstFramePending = false;
      due.push_back(c);
    }
  }
  SortByPriority(due);
  std::vector<Component*> started;
  for (Component* c : due) {
    if (!c->IsAlive() || !c->m_enabledState || c->m_firstFrameDone) continue;
    c->m_firstFrameDone = true;
    if (!c->TypeInfo().LacksHook(Hook::FirstFrame)) {
      Guarded([&] { HookCaller::FirstFrame(*c); });
      Observe(Hook::FirstFrame, *c);
    }
    started.push_back(c);
  }
  AddToSteps(started);
}

void ObjectWorld::Broadcast(const std::function<void(Component&)>& hook) {
  // Types that save or tear down on focus loss or quitting rely on their priority here as in every other phase.
  std::vector<Component*> targets;
  m_components.ForEach([&](Component* c) {
    if (c->m_created && c->m_sceneObject->m_activeInHierarchy) targets.push_back(c);
    return true;
  });
  SortByPriority(targets);
  std::vector<Ref<Component>> refs(targets.begin(), targets.end());
  for (const Ref<Component>& ref : refs) {
    if (Component* c = ref.Get()) Guarded([&] { hook(*c); });
  }
}

void ObjectWorld::BroadcastFocusChanged(bool focused) {
  Broadcast([focused](Component& c) { HookCaller::FocusChanged(c, focused); });
}

void ObjectWorld::BroadcastPauseChanged(bool paused) {
  Broadcast([paused](Component& c) { HookCaller::PauseChanged(c, paused); });
}

void ObjectWorld::BroadcastQuitting() { Broadcast([](Component& c) { HookCaller::Quitting(c); }); }

// ---- Lookups ----

void ObjectWorld::ForEachObject(bool includeInactive, bool includeTemplates,
                                const std::function<bool(Object&)>& visit) const {
  bool stopped = false;
  m_components.ForEach([&](Component* c) {
    const SceneObject& object = *c->m_sceneObject;
    if (object.m_isTemplate ? !includeTemplates : !(includeInactive || object.m_activeInHierarchy)) return true;
    stopped = !visit(*c);
    return !stopped;
  });
  if (stopped) return;
  for (const auto& [id, asset] : m_dataAssets) {
    if (!visit(*asset)) return;
  }
}

void ObjectWorld::ForEachSceneObject(const std::function<bool(SceneObject&)>& visit) const {
  m_sceneObjects.ForEach([&](SceneObject* object) { return visit(*object); });
}

}  // namespace VornEngine
