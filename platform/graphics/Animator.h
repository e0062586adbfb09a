#pragma once
// An animator on a scene object: it runs its controller's states (RuntimeAnimatorController) on float and bool
// parameters once a frame, in the late step, and moves the object by the states' root motion. No clip is played and
// no bone is posed. It holds the settings a saved scene carries, its avatar and its controller.

#include <string_view>
#include <unordered_map>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/AnimatorCullingMode.h"
#include "platform/graphics/AnimatorStateInfo.h"
#include "platform/graphics/AnimatorUpdateMode.h"
#include "platform/graphics/Avatar.h"
#include "platform/graphics/RuntimeAnimatorController.h"

namespace VornEngine {

class Animator : public Behaviour {
 public:
  Animator() = default;

  // ---- Parameters ----
  // A stable 32-bit hash of the name (FNV-1a of its bytes), the key every parameter and state is known by.
  static int StringToHash(std::string_view name);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value) { m_floats[hash] = value; }
  // Damped: the value moves toward the target by 1 - exp(-deltaTime / dampTime) of the way, so it closes about 63 %
  // of the gap in one dampTime whatever the frame length. A dampTime that is not positive sets the target.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value) { m_bools[hash] = value; }

  // ---- State ----
  // Layer 0 only; another layer is an ArgumentOutOfRangeException.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  // After the first update.
  bool IsInitialized() const { return m_initialized; }
  // The root motion of the last update, in world space.
  const Vector3& DeltaPosition() const { return m_deltaPosition; }

  // ---- Root motion ----
  Vector3 RootPosition() const { return m_rootPosition; }
  void SetRootPosition(const Vector3& position) { m_rootPosition = position; }
  Quaternion RootRotation() const { return m_rootRotation; }
  void SetRootRotation(const Quaternion& rotation) { m_rootRotation = rotation; }
  bool ApplyRootMotion() const { return m_applyRootMotion; }
  void SetApplyRootMotion(bool apply) { m_applyRootMotion = apply; }

  // ---- Stepping ----
  AnimatorUpdateMode UpdateMode() const { return m_updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
  AnimatorCullingMode CullingMode() const { return m_cullingMode; }
  void SetCullingMode(AnimatorCullingMode mode) { m_cullingMode = mode; }
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  bool KeepAnimatorControllerStateOnDisable() const { return m_keepStateOnDisable; }
  void SetKeepAnimatorControllerStateOnDisable(bool keep) { m_keepStateOnDisable = keep; }

  // ---- Humanoid feet and mass ----
  bool StabilizeFeet() const { return m_stabilizeFeet; }
  void SetStabilizeFeet(bool stabilize) { m_stabilizeFeet = stabilize; }
  float FeetPivotActive() const { return m_feetPivotActive; }
  void SetFeetPivotActive(float active) { m_feetPivotActive = active; }
  bool LayersAffectMassCenter() const { return m_layersAffectMassCenter; }
  void SetLayersAffectMassCenter(bool affect) { m_layersAffectMassCenter = affect; }

  // ---- Recording and messages ----
  float RecorderStartTime() const { return m_recorderStartTime; }
  void SetRecorderStartTime(float time) { m_recorderStartTime = time; }
  float RecorderStopTime() const { return m_recorderStopTime; }
  void SetRecorderStopTime(float time) { m_recorderStopTime = time; }
  bool LogWarnings() const { return m_logWarnings; }
  void SetLogWarnings(bool log) { m_logWarnings = log; }
  bool FireEvents() const { return m_fireEvents; }
  void SetFireEvents(bool fire) { m_fireEvents = fire; }

  // ---- Assets ----
  VornEngine::Avatar* Avatar() const { return m_avatar.Get(); }
  void SetAvatar(VornEngine::Avatar* avatar) { m_avatar = avatar; }
  VornEngine::RuntimeAnimatorController* RuntimeAnimatorController() const { return m_controller.Get(); }
  void SetRuntimeAnimatorController(VornEngine::RuntimeAnimatorController* controller) { m_controller = controller; }

 protected:
  // Speed times the frame's length: the state's time and root motion, then at most one transition, then the move
  // (OnAnimatorMove on the object's IAnimatorCallbacks, or with root motion on and none of them the transform moves).
  void OnLateUpdate() override;

 private:
  const AnimatorState* CurrentState() const;
  bool Holds(const AnimatorCondition& condition) const;

  std::unordered_map<int, float> m_floats;
  std::unordered_map<int, bool> m_bools;
  bool m_initialized = false;
  std::size_t m_state = 0;  // into the controller's states
  float m_timeInState = 0;
  Vector3 m_deltaPosition;
  Vector3 m_rootPosition{0, 0, 0};
  Quaternion m_rootRotation = Quaternion::identity;
  bool m_applyRootMotion = false;
  AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
  AnimatorCullingMode m_cullingMode = AnimatorCullingMode::AlwaysAnimate;
  float m_speed = 1;
  bool m_keepStateOnDisable = false;
  bool m_stabilizeFeet = false;
  float m_feetPivotActive = 1;
  bool m_layersAffectMassCenter = false;
  float m_recorderStartTime = -1;
  float m_recorderStopTime = -1;
  bool m_logWarnings = true;
  bool m_fireEvents = true;
  Ref<VornEngine::Avatar> m_avatar;
  Ref<VornEngine::RuntimeAnimatorController> m_controller;
};

}  // namespace VornEngine
