#pragma once
// An animator on a scene object, kept as data: nothing animates. It holds the settings a saved scene carries, its
// avatar and its controller, so its record has a saved type.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/AnimatorCullingMode.h"
#include "platform/graphics/AnimatorUpdateMode.h"
#include "platform/graphics/Avatar.h"
#include "platform/graphics/RuntimeAnimatorController.h"

namespace VornEngine {

class Animator : public Behaviour {
 public:
  Animator() = default;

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

 private:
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
