#pragma once
// The axis locks as a component on individual scene objects; Eval merges those of the objects a handle moves.

#include <memory>
#include <vector>

#include "core/LockObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class LockAxes : public VornEngine::ScriptBehaviour {
 public:
  // ---- Merging ----
  // A lock is set when any component sets it. A pivot override exists only when some component asks for one and
  // every component given (flagged or not) carries the same value; likewise the rotation override. No global lock.
  static std::shared_ptr<LockObject> Eval(const std::vector<VornEngine::Ref<LockAxes>>& lockAxes);

  // Back to all false and both values 0.
  void Reset();

  // ---- Settings ----
  bool PositionX = false;
  bool PositionY = false;
  bool PositionZ = false;
  bool RotationX = false;
  bool RotationY = false;
  bool RotationZ = false;
  bool RotationFree = false;
  bool RotationScreen = false;
  bool ScaleX = false;
  bool ScaleY = false;
  bool ScaleZ = false;
  bool RectXY = false;
  bool RectYZ = false;
  bool RectXZ = false;
  bool PivotMode = false;
  RuntimePivotMode PivotModeValue = RuntimePivotMode::Center;
  bool PivotRotation = false;
  RuntimePivotRotation PivotRotationValue = RuntimePivotRotation::Local;
};

}  // namespace Arbelt::QvCommon
