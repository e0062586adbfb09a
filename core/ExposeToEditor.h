#pragma once
// The marker that makes a scene object editable: how its bounds are taken, which editing actions are allowed, and
// the soft-delete flag undo relies on (a deleted object is hidden and deactivated but kept). Every marker announces
// its life and changes through class-wide events, which the object registry forwards.

#include <string>
#include <vector>

#include "core/BoundsType.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider.h"

namespace Arbelt::QvCommon {

class ExposeToEditor;

// ---- Event types ----
using ExposeToEditorEvent = VornEngine::Event<ExposeToEditor*>;
template <class T>
using ExposeToEditorArgEvent = VornEngine::Event<ExposeToEditor*, T>;
template <class T1, class T2>
using ExposeToEditorArgsEvent = VornEngine::Event<ExposeToEditor*, T1, T2>;
// (object, old value, new value)
template <class T>
using ExposeToEditorChangeEvent = VornEngine::Event<ExposeToEditor*, T, T>;
// The object's own reaction to being selected or unselected.
using ExposeToEditorVornEvent = VornEngine::Event<ExposeToEditor*>;

// Announces "Name", "ActiveSelf" and "ActiveInHierarchy" through the standard property-change contract, so that
// editors and bindings watch a marker like any view model.
class ExposeToEditor : public VornEngine::ScriptBehaviour, public ::Binding::PropertyChangeNotifier {
 public:
  static constexpr const char* HierarchyRootTag = "HierarchyRoot";

  ExposeToEditor() = default;
  ExposeToEditor& operator=(const ExposeToEditor& other);

  // ---- Class-wide events (every marker raises these) ----
  static ExposeToEditorEvent& AwakedEvent();
  static ExposeToEditorEvent& DestroyingEvent();
  static ExposeToEditorEvent& DestroyedEvent();
  static ExposeToEditorEvent& MarkAsDestroyedChangingEvent();
  static ExposeToEditorEvent& MarkAsDestroyedChangedEvent();
  static ExposeToEditorEvent& NameChangedEvent();
  static ExposeToEditorEvent& TransformChangedEvent();
  static ExposeToEditorEvent& StartedEvent();
  static ExposeToEditorEvent& EnabledEvent();
  static ExposeToEditorEvent& DisabledEvent();
  static ExposeToEditorChangeEvent<ExposeToEditor*>& ParentChangedEvent();
  static ExposeToEditorArgEvent<VornEngine::Component*>& ComponentAddedEvent();
  static ExposeToEditorArgEvent<VornEngine::Component*>& ComponentDestroyedEvent();
  static ExposeToEditorArgsEvent<VornEngine::Component*, bool>& ReloadComponentEditorEvent();

  // ---- Settings ----
  ExposeToEditorVornEvent Selected;
  ExposeToEditorVornEvent Unselected;
  // Gives the bounds and receives the colliders; the marker's own object once initialised.
  VornEngine::Ref<VornEngine::SceneObject> BoundsObject;
  QvCommon::BoundsType BoundsType = QvCommon::BoundsType::Any;
  VornEngine::Bounds CustomBounds;
  bool CanTransform = true;
  bool CanInspect = true;
  bool CanDuplicate = true;
  bool CanDelete = true;  // the delete command, the do-nothing undo
  bool CanRename = true;
  bool CanCreatePrefab = true;
  bool ShowSelectionGizmo = true;
  bool CanSelect = true;
  bool CanSnap = true;
  bool AddColliders = true;  // the registry may add picking colliders

  // ---- Picking colliders and renderers ----
  const std::vector<VornEngine::Ref<VornEngine::Collider>>& Colliders() const { return m_colliders; }
  void SetColliders(std::vector<VornEngine::Ref<VornEngine::Collider>> colliders) {
    m_colliders = std::move(colliders);
  }
  VornEngine::SpriteRenderer* SpriteRenderer() const;
  VornEngine::MeshFilter* MeshFilter() const;
  VornEngine::SkinnedMeshRenderer* SkinnedMeshRenderer() const;

  // ---- Soft delete ----
  // Only the object's own flag counts; the registry takes a soft-deleted object's exposed subtree out with it.
  bool MarkAsDestroyed() const { return m_markAsDestroyed; }
  void SetMarkAsDestroyed(bool value);

  // ---- Hierarchy ----
  // The direct parent's marker; none at the root or under an unexposed parent (the search does not climb).
  ExposeToEditor* GetParent(bool includeDestroyed) const;
  std::vector<ExposeToEditor*> GetChildren(bool includeDestroyed) const;
  bool HasChildren(bool includeDestroyed) const;
  // The first following sibling not soft-deleted; a root object's siblings are the given roots.
  ExposeToEditor* NextSibling(const std::vector<VornEngine::SceneObject*>& rootGameObjects) const;

  // ---- Bounds ----
  VornEngine::Bounds Bounds() const;
  QvCommon::BoundsType EffectiveBoundsType() const { return m_effectiveBoundsType; }
  // World box of the subtree's renderers as if the object had unit scale.
  VornEngine::Bounds CalculateBounds(float minBoundsSize) const;

  // ---- Placement ----
  VornEngine::Vector3 LocalPosition() const;
  void SetLocalPosition(const VornEngine::Vector3& value);
  VornEngine::Vector3 LocalScale() const;
  void SetLocalScale(const VornEngine::Vector3& value);
  // The angles last set (370 stays 370) as long as the rotation still matches them.
  VornEngine::Vector3 LocalEuler() { return GetLocalEulerAngles(true); }
  void SetLocalEuler(const VornEngine::Vector3& value) { SetLocalEulerAngles(value, true); }
  VornEngine::Vector3 GetLocalEulerAngles(bool syncWithTransform);
  void SetLocalEulerAngles(const VornEngine::Vector3& value, bool updateLocalRotation);

  // ---- State ----
  bool ActiveInHierarchy() const;
  bool ActiveSelf() const;
  void SetActiveSelf(bool value);
  // A rename that changes nothing raises nothing; a hidden marker raises only with ignoreHideFlags.
  void SetName(std::string name) override { SetName(std::move(name), false); }
  void SetName(std::string name, bool ignoreHideFlags);
  bool IsAwaked() const { return m_isAwaked; }
  // Runs once: an unset bounds object becomes the marker's own object.
  void Init();
  std::string ToString() const { return Name(); }

  // ---- Property change notification ----
  // Raises only when someone listens; the sender is this marker.
  using ::Binding::PropertyChangeNotifier::RaisePropertyChanged;

  // ---- Components ----
  VornEngine::Component* AddComponent(std::type_index type);
  // Destroyed at the end of the frame; a missing component does nothing.
  void DestroyComponent(VornEngine::Component* component);
  // Asks the inspector to rebuild that component's editor.
  void ReloadComponentEditor(VornEngine::Component* component, bool force);

 protected:
  // ---- Engine steps ----
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnBeforeParentChange() override;
  void OnParentChanged() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override;

 private:
  bool IsHidden() const;
  // The three do-not-save flags on the object and the marker, then the exposed children depth first.
  static void SetDoNotSaveMarks(ExposeToEditor* marker, bool value);

  std::vector<VornEngine::Ref<VornEngine::Collider>> m_colliders;
  VornEngine::Ref<VornEngine::SpriteRenderer> m_spriteRenderer;
  VornEngine::Ref<VornEngine::MeshFilter> m_filter;
  VornEngine::Ref<VornEngine::SkinnedMeshRenderer> m_skinned;
  bool m_markAsDestroyed = false;
  QvCommon::BoundsType m_effectiveBoundsType = QvCommon::BoundsType::Any;
  VornEngine::Vector3 m_localEulerAngles{0, 0, 0};
  bool m_isAwaked = false;
  bool m_initialized = false;
  bool m_isPaused = false;
  VornEngine::Ref<ExposeToEditor> m_oldParent;
};

}  // namespace Arbelt::QvCommon
