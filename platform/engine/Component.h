#pragma once
// A component lives on one scene object, as long as the object does. The engine calls its hooks in a fixed order:
// creation once when the object is first active, enable and disable as it comes and goes, the first frame before
// its first per-frame step, fixed, per-frame and late steps while enabled and active, destruction where creation ran.
// Within a phase, components run by their type's execution priority (lower first), then in creation order.

#include <cstdint>
#include <vector>

#include "platform/engine/EngineTypeInfo.h"
#include "platform/engine/Object.h"

namespace VornEngine {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  // ---- Place ----
  VornEngine::SceneObject* SceneObject() const { return m_sceneObject; }
  VornEngine::Transform* Transform() const;
  const EngineTypeInfo& TypeInfo() const { return *m_type; }

  // The scene object's name: components share it.
  const std::string& Name() const override;
  void SetName(std::string name) override;

  // ---- Lookups on the same object ----
  template <class T>
  T* GetComponent() const;

 protected:
  Component() = default;
  // A clone copies field values, never where the component lives or how far its lifecycle went.
  Component& operator=(const Component& other) {
    Object::operator=(other);
    return *this;
  }

  // ---- Hooks ----
  // The step hooks (first frame, fixed step, update, late update) are private below.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnBeforeParentChange() {}
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuitting() {}

  // True from the moment its destruction begins: a disable hook that sees it is the component going away, not
  // being switched off, and must not rebuild what goes with it.
  bool IsBeingDestroyed() const { return m_destroying; }

  // Whether enable hooks may run; behaviours can switch it, other components are always enabled.
  bool m_enabled = true;

 private:
  friend class HookCaller;
  friend class ObjectWorld;
  friend class SceneObject;
  // The step hooks' defaults tell the engine that a type has none, so it stops calling them for every component
  // of that type. Private, so that an override cannot call one: a subclass overrides them at any access, and one
  // whose override chained to a default switched the hook off for every later component of its type.
  virtual void OnFirstFrame() { MarkHookAbsent(Hook::FirstFrame); }
  virtual void OnFixedStep() { MarkHookAbsent(Hook::FixedStep); }
  virtual void OnUpdate() { MarkHookAbsent(Hook::Update); }
  virtual void OnLateUpdate() { MarkHookAbsent(Hook::LateUpdate); }
  void MarkHookAbsent(Hook hook) { m_type->absentHooks |= static_cast<std::uint32_t>(hook); }

  VornEngine::SceneObject* m_sceneObject = nullptr;
  const EngineTypeInfo* m_type = nullptr;
  bool m_created = false;           // creation ran
  bool m_enabledState = false;      // enable ran and disable has not since
  bool m_firstFrameDone = false;    // first frame ran (or was skipped)
  bool m_firstFramePending = false; // waiting in the first-frame queue
  bool m_destroying = false;
};

}  // namespace VornEngine

// Components and their objects are used together; SceneObject.h completes the lookups declared above.
#include "platform/engine/SceneObject.h"
