#pragma once
// The axis-lock example: locks single axes of the transform handles, for one target object (its LockAxes) or for
// every object (the tools' global lock), and selects the target with the matching tool so the effect shows at once.
// Keys 1 to 9 of the main row lock the target's position, rotation and scale axes.

#include "core/IQvE.h"
#include "core/LockAxes.h"
#include "core/LockObject.h"
#include "core/RuntimeTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Samples {

class LockAxisExample final : public VornEngine::ScriptBehaviour {
 public:
  using TargetFlag = bool Arbelt::QvCommon::LockAxes::*;
  using GlobalFlag = void (Arbelt::QvCommon::LockObject::*)(bool);

  // Each clears the lock's other flags and overrides first. Without a target every command is inert.
  void LockTarget(TargetFlag flag, Arbelt::QvCommon::RuntimeTool tool);
  void LockTargetPivotMode();
  void LockTargetPivotRotation();
  void ResetLock();
  // A new global lock first when a reset removed it.
  void LockGlobal(GlobalFlag flag, Arbelt::QvCommon::RuntimeTool tool);
  void LockGlobalPivotMode();
  void LockGlobalPivotRotation();
  void ResetGlobalLock();

  // ---- Scene data ----
  // Required: without it the example says so once and stays idle.
  VornEngine::Ref<VornEngine::SceneObject> m_target;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  // The target's lock, emptied; null without a target.
  Arbelt::QvCommon::LockAxes* ResetTargetLock();
  // The tools' global lock, made when missing and emptied; null before the first frame.
  Arbelt::QvCommon::LockObject* ResetGlobal();
  // The selection emptied outside the history, then the target selected as one undo step, with the tool.
  void SelectTarget(Arbelt::QvCommon::RuntimeTool tool);

  Arbelt::QvCommon::IQvE* m_editor = nullptr;
  VornEngine::Ref<Arbelt::QvCommon::LockAxes> m_lockAxes;
};

// Its object also carries the example: adding the menu adds the example when it is missing.
class LockAxisExampleMenu final : public VornEngine::ScriptBehaviour {
 public:
  template <LockAxisExample::TargetFlag Flag, Arbelt::QvCommon::RuntimeTool Tool>
  void Lock() {
    if (m_example) m_example->LockTarget(Flag, Tool);
  }
  template <LockAxisExample::GlobalFlag Flag, Arbelt::QvCommon::RuntimeTool Tool>
  void LockGlobal() {
    if (m_example) m_example->LockGlobal(Flag, Tool);
  }
  void LockPivotMode() { if (m_example) m_example->LockTargetPivotMode(); }
  void LockPivotRotation() { if (m_example) m_example->LockTargetPivotRotation(); }
  void ResetLock() { if (m_example) m_example->ResetLock(); }
  void LockGlobalPivotMode() { if (m_example) m_example->LockGlobalPivotMode(); }
  void LockGlobalPivotRotation() { if (m_example) m_example->LockGlobalPivotRotation(); }
  void ResetGlobalLock() { if (m_example) m_example->ResetGlobalLock(); }

 protected:
  void OnFirstFrame() override;

 private:
  VornEngine::Ref<LockAxisExample> m_example;
};

void RegisterLockAxisExample();

// The scene of the lock example, over the sample store: the target cube beside a second editable cube.
void BuildLockAxisExampleScene();

}  // namespace Tavrin::Samples
