#pragma once
// The base of input modules: what the event system runs once a frame to turn input into UI events. Everything is
// protected virtual so a module can be derived and any step replaced, Process above all (a module that feeds
// touches from elsewhere overrides it and reuses the steps of PointerInputModule).

#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/BaseInput.h"
#include "platform/ui/MoveDirection.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class EventSystem;

class BaseInputModule : public UIBehaviour {
 public:
  // ---- Running (called by the event system) ----
  // Once a frame while this is the event system's current module.
  virtual void Process() = 0;
  // Every frame, for every module of the event system, before one is chosen.
  virtual void UpdateModule() {}
  virtual bool IsModuleSupported() const { return true; }
  // Whether the module wants to become current.
  virtual bool ShouldActivateModule() const { return IsActive(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

  // ---- Input source ----
  // The override when one is set and alive, else the plain BaseInput on this object, added on first use.
  BaseInput* Input();
  BaseInput* InputOverride() const { return m_InputOverride.Get(); }
  void SetInputOverride(BaseInput* input) { m_InputOverride = input; }

 protected:
  BaseInputModule() = default;
  // A clone takes the input override, never the running state.
  BaseInputModule& operator=(const BaseInputModule& other);

  void OnEnable() override;
  void OnDisable() override;

  // ---- Helpers for modules ----
  // The event system on this object; null when there is none.
  EventSystem* GetEventSystem() const { return m_EventSystem.Get(); }
  // The first hit on an object that still exists, or an empty result.
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  // None inside the dead zone, else the dominant axis's direction.
  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
  // The nearest object that both are, or are below; null when they share none.
  static VornEngine::SceneObject* FindCommonRoot(VornEngine::SceneObject* a, VornEngine::SceneObject* b);
  // Exits to every object left (from the old target up to the common ancestor), then enters to every object
  // entered, so moving straight from one object to another never leaves both or neither hovered. A null target
  // exits everything.
  virtual void HandlePointerExitAndEnter(PointerEventData& currentPointerData,
                                         VornEngine::SceneObject* newEnterTarget);
  // Kept by the module and reset for every use.
  virtual AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
  virtual BaseEventData& GetBaseEventData();
  // Sends update-focused to the selected object; true when a handler used it. No toolkit module calls it.
  virtual bool SendUpdateFocusedEventToSelectedObject();

  // Scratch list for ray casts, kept so casts in steady state allocate nothing.
  std::vector<RaycastResult> m_RaycastResultCache;

 private:
  Ref<EventSystem> m_EventSystem;
  Ref<BaseInput> m_InputOverride;
  Ref<BaseInput> m_DefaultInput;
  std::unique_ptr<AxisEventData> m_AxisEventData;
  std::unique_ptr<BaseEventData> m_BaseEventData;
};

}  // namespace VornEngine::UI
