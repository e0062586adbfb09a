#pragma once
// The registry of editable objects. It listens to every marker's class-wide events, keeps the registered markers of
// edit mode and, separately, of play mode, gives editable objects picking colliders while the editor is open,
// forwards each marker event as its own and delivers the named notifications to the objects' scripts. Entering play
// mode clones the editable scene and puts the originals to sleep; leaving it destroys the clones and brings the
// originals, the selection and the edit history back.

#include <optional>
#include <unordered_set>
#include <vector>

#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvCommon {

class RuntimeObjects : public VornEngine::ScriptBehaviour, public IRuntimeObjects {
 public:
  RuntimeObjects() = default;
  // A copy starts unsubscribed and empty: its creation step builds its own sets.
  RuntimeObjects& operator=(const RuntimeObjects& other) {
    ScriptBehaviour::operator=(other);
    return *this;
  }

  // ---- Events ----
  ObjectEvent& Awaked() override { return m_awaked; }
  ObjectEvent& Started() override { return m_started; }
  ObjectEvent& Enabled() override { return m_enabled; }
  ObjectEvent& Disabled() override { return m_disabled; }
  ObjectEvent& Destroying() override { return m_destroying; }
  ObjectEvent& Destroyed() override { return m_destroyed; }
  ObjectEvent& MarkAsDestroyedChanging() override { return m_markAsDestroyedChanging; }
  ObjectEvent& MarkAsDestroyedChanged() override { return m_markAsDestroyedChanged; }
  ObjectEvent& TransformChanged() override { return m_transformChanged; }
  ObjectEvent& NameChanged() override { return m_nameChanged; }
  ObjectParentChangedEvent& ParentChanged() override { return m_parentChanged; }
  ObjectArgEvent<VornEngine::Component*>& ComponentAdded() override { return m_componentAdded; }
  ObjectArgEvent<VornEngine::Component*>& ComponentDestroyed() override { return m_componentDestroyed; }
  ObjectArgsEvent<VornEngine::Component*, bool>& ReloadComponentEditor() override { return m_reloadComponentEditor; }

  // ---- Objects ----
  std::vector<ExposeToEditor*> Get(bool rootsOnly, bool useCache = true) override;

  // ---- Finding the editable objects ----
  // The markers of the active scene in scene order, inactive ones included, that have a valid state.
  static std::vector<ExposeToEditor*> FindAll();
  // Not soft-deleted, not hidden, and woken or asleep (an active marker that has not woken registers itself).
  static bool HasValidState(const ExposeToEditor* marker);

  // ---- Picking colliders ----
  static void TryToAddColliders(ExposeToEditor* marker);
  static void TryToDestroyColliders(ExposeToEditor* marker);
  static bool CanAddMeshCollider(const ExposeToEditor* marker, bool rigid);

 protected:
  // ---- Engine steps ----
  void OnCreate() override;
  void OnDestroy() override;

 private:
  using MarkerSet = std::unordered_set<VornEngine::Ref<ExposeToEditor>>;
  // Where a moved edit-mode object hung before play mode, to put it back there afterwards.
  struct Placement {
    VornEngine::Ref<VornEngine::Transform> transform;
    VornEngine::Ref<VornEngine::Transform> parent;
    int siblingIndex = 0;
  };

  bool IsPlaying() const;
  // The play-mode set while playing, else the edit-mode set.
  MarkerSet* CurrentSet();
  void Subscribe();

  // ---- Editor handlers ----
  void OnPlaymodeStateChanging();
  void EnterPlayMode();
  void LeavePlayMode();
  void OnIsOpenedChanged();
  void OnActiveWindowChanged();
  // Selection changes of play mode are no steps of either history.
  void SelectWithoutUndo(const ObjectArray& objects);

  // ---- Marker handlers ----
  void OnAwaked(ExposeToEditor* marker);
  void OnStarted(ExposeToEditor* marker);
  void OnMarkerDestroyed(ExposeToEditor* marker);
  void OnMarkAsDestroyedChanging(ExposeToEditor* marker);

  ObjectEvent m_awaked;
  ObjectEvent m_started;
  ObjectEvent m_enabled;
  ObjectEvent m_disabled;
  ObjectEvent m_destroying;
  ObjectEvent m_destroyed;
  ObjectEvent m_markAsDestroyedChanging;
  ObjectEvent m_markAsDestroyedChanged;
  ObjectEvent m_transformChanged;
  ObjectEvent m_nameChanged;
  ObjectParentChangedEvent m_parentChanged;
  ObjectArgEvent<VornEngine::Component*> m_componentAdded;
  ObjectArgEvent<VornEngine::Component*> m_componentDestroyed;
  ObjectArgsEvent<VornEngine::Component*, bool> m_reloadComponentEditor;
  InterfaceRef<IQvE> m_editor;
  std::vector<VornEngine::Ref<ExposeToEditor>> m_enabledObjects;
  ObjectArray m_selectedObjects;
  MarkerSet m_editModeCache;
  std::optional<MarkerSet> m_playModeCache;
  std::vector<Placement> m_placements;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::QvCommon
