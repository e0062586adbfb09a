#pragma once
// Every live object of the engine and the machinery that runs their hooks: ids, ownership, creation and
// enable batches in priority order, the per-phase step lists, and destruction (deferred and immediate).
// Internal to the engine; code outside platform/engine uses Object, SceneObject and Component.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/CreationOrderList.h"
#include "platform/engine/EngineTypeInfo.h"
#include "platform/engine/Ref.h"

namespace VornEngine {

class Component;
class DataAsset;
class SceneObject;
class Transform;
struct Quaternion;
struct Vector3;

class ObjectWorld {
 public:
  ObjectWorld();
  ~ObjectWorld();

  // ---- Identity and ownership ----
  int NextInstanceId() { return m_nextId--; }
  SceneObject* Adopt(std::unique_ptr<SceneObject> object);
  DataAsset* Adopt(std::unique_ptr<DataAsset> asset);
  void ComponentAdded(Component& component);
  std::vector<SceneObject*>& TemplateRoots() { return m_templateRoots; }

  // ---- Lifecycle ----
  // The component was attached: it starts now when its object is active (or joins the held batch).
  void StartIfActive(Component& component);
  // Recomputes active-in-hierarchy below root and runs the enable or disable steps that follow.
  void RefreshActivity(SceneObject& root);
  void EnabledChanged(Component& component);
  // Tree changes: the moved object's and its descendants' components, and the parent's components.
  void NotifyParentChanging(SceneObject& moved);
  void NotifyParentChanged(SceneObject& moved);
  void NotifyChildrenChanged(SceneObject& parent);
  // While held, components that would start wait and then start together in priority order.
  void HoldCreation() { ++m_holdDepth; }
  void ReleaseCreation();

  // ---- Cloning ----
  Object* Instantiate(const Object& original, Transform* parent, bool worldPositionStays, const Vector3* position,
                      const Quaternion* rotation);

  // ---- Destruction ----
  void QueueDestroy(Object& object);
  // Held until QueueDueDestroys is given a game time at or past dueTime.
  void QueueDestroyAt(Object& object, double dueTime);
  void QueueDueDestroys(double gameTime);
  void DestroyNow(Object& object);
  void DestroyNow(const std::vector<SceneObject*>& roots) { DestroySubtrees(roots); }
  // One batch, as a scene unload does: the destruction steps too run in priority order.
  void DestroyRoots(const std::vector<SceneObject*>& roots);
  // Runs queued destructions until none remain, then frees what was destroyed.
  void RunDeferredDestructions();
  void FreeDestroyed();
  // Kills an object that left without hooks (a replaced transform) and frees it with the destroyed ones.
  void Retire(std::unique_ptr<Object> object);
  void DestroyEverything();

  // ---- Phases ----
  void RunFixedSteps();
  void RunFirstFrames();
  void RunUpdates();
  void RunLateUpdates();
  // Told of each first-frame step, fixed step, update and late update right after it ran (only of hooks a type
  // really has), so a test can check the order a whole scene runs in; empty, the default, costs one test per step.
  using StepObserver = std::function<void(Hook, const Component&)>;
  void SetStepObserver(StepObserver observer) { m_stepObserver = std::move(observer); }
  // Application events reach every created component of an active object, in priority order.
  void BroadcastFocusChanged(bool focused);
  void BroadcastPauseChanged(bool paused);
  void BroadcastQuitting();

  // ---- Lookups in creation order ----
  // Stop by returning false. Visits must not destroy objects.
  void ForEachSceneObject(const std::function<bool(SceneObject&)>& visit) const;
  // Components of scene objects (active ones unless includeInactive), then data assets; with includeTemplates also
  // the components of templates.
  void ForEachObject(bool includeInactive, bool includeTemplates, const std::function<bool(Object&)>& visit) const;

 private:
  struct StepList;
  // Where a batch runs its destruction steps: parent first with components in attach order (destroying an object),
  // or in priority order (unloading a scene).
  enum class DestroyOrder { Tree, Priority };
  void Broadcast(const std::function<void(Component&)>& hook);
  void RunBatch(std::vector<Component*> batch);
  void Deactivate(std::vector<Component*> components);
  void DisableSorted(const std::vector<Component*>& sorted);
  void AddToSteps(const std::vector<Component*>& sorted);
  void RunSteps(StepList& list, std::uint32_t hook, void (*call)(Component&));
  void Observe(Hook hook, const Component& component) const;
  void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const;
  void DestroySubtrees(const std::vector<SceneObject*>& roots, DestroyOrder order = DestroyOrder::Tree);
  void DestroyComponent(Component& component);
  void Kill(Object& object);
  // Kills and frees objects and their components without running any hook (their steps are over, or never began).
  void Free(const std::vector<SceneObject*>& objects);

  int m_nextId = -1;
  // Creation order is descending ids.
  CreationOrderList<std::unique_ptr<SceneObject>> m_sceneObjects;
  std::map<int, std::unique_ptr<DataAsset>, std::greater<int>> m_dataAssets;
  CreationOrderList<Component*> m_components;
  std::vector<SceneObject*> m_templateRoots;

  int m_holdDepth = 0;
  std::vector<Component*> m_heldBatch;
  std::vector<Ref<Component>> m_firstFramePending;
  std::unique_ptr<StepList> m_fixed, m_update, m_late;
  StepObserver m_stepObserver;
  std::vector<Ref<Object>> m_destroyQueue;
  std::vector<std::pair<Ref<Object>, double>> m_delayedDestroys;  // with their due game time, in call order
  std::vector<std::unique_ptr<Object>> m_graveyard;  // destroyed, freed at the frame's end
};

}  // namespace VornEngine
