#pragma once
// Per-axis locks of the handles, optionally backed by a global lock whose own flags are added to these.

#include <memory>
#include <optional>

#include "core/RuntimePivotMode.h"
#include "core/RuntimePivotRotation.h"

namespace Arbelt::QvCommon {

class LockObject {
 public:
  // Construction copies another lock's own flags, overrides and global lock reference.
  LockObject() = default;
  LockObject(const LockObject& other) = default;
  LockObject& operator=(const LockObject& other) = default;

  // ---- Locks ----
  // Each reads true when this lock's own flag is set or the global lock's own flag is (the global lock's own global
  // lock does not count); setting changes only the own flag.
  bool PositionX() const { return Read(&LockObject::m_positionX); }
  void SetPositionX(bool value) { m_positionX = value; }
  bool PositionY() const { return Read(&LockObject::m_positionY); }
  void SetPositionY(bool value) { m_positionY = value; }
  bool PositionZ() const { return Read(&LockObject::m_positionZ); }
  void SetPositionZ(bool value) { m_positionZ = value; }
  bool RotationX() const { return Read(&LockObject::m_rotationX); }
  void SetRotationX(bool value) { m_rotationX = value; }
  bool RotationY() const { return Read(&LockObject::m_rotationY); }
  void SetRotationY(bool value) { m_rotationY = value; }
  bool RotationZ() const { return Read(&LockObject::m_rotationZ); }
  void SetRotationZ(bool value) { m_rotationZ = value; }
  bool RotationFree() const { return Read(&LockObject::m_rotationFree); }
  void SetRotationFree(bool value) { m_rotationFree = value; }
  bool RotationScreen() const { return Read(&LockObject::m_rotationScreen); }
  void SetRotationScreen(bool value) { m_rotationScreen = value; }
  bool ScaleX() const { return Read(&LockObject::m_scaleX); }
  void SetScaleX(bool value) { m_scaleX = value; }
  bool ScaleY() const { return Read(&LockObject::m_scaleY); }
  void SetScaleY(bool value) { m_scaleY = value; }
  bool ScaleZ() const { return Read(&LockObject::m_scaleZ); }
  void SetScaleZ(bool value) { m_scaleZ = value; }
  bool RectXY() const { return Read(&LockObject::m_rectXY); }
  void SetRectXY(bool value) { m_rectXY = value; }
  bool RectYZ() const { return Read(&LockObject::m_rectYZ); }
  void SetRectYZ(bool value) { m_rectYZ = value; }
  bool RectXZ() const { return Read(&LockObject::m_rectXZ); }
  void SetRectXZ(bool value) { m_rectXZ = value; }

  // ---- Whole groups ----
  bool IsPositionLocked() const { return PositionX() && PositionY() && PositionZ(); }
  bool IsRotationLocked() const {
    return RotationX() && RotationY() && RotationZ() && RotationFree() && RotationScreen();
  }
  bool IsScaleLocked() const { return ScaleX() && ScaleY() && ScaleZ(); }
  bool IsRectLocked() const { return RectXY() && RectYZ() && RectXZ(); }

  // ---- Overrides ----
  // Replace the tools' pivot mode and rotation for handles using this lock; absent by default.
  std::optional<RuntimePivotMode> PivotMode() const { return m_pivotMode; }
  void SetPivotMode(std::optional<RuntimePivotMode> value) { m_pivotMode = value; }
  std::optional<RuntimePivotRotation> PivotRotation() const { return m_pivotRotation; }
  void SetPivotRotation(std::optional<RuntimePivotRotation> value) { m_pivotRotation = value; }

  // ---- Global lock ----
  const std::shared_ptr<LockObject>& GlobalLock() const { return m_globalLock; }
  // Null removes it.
  void SetGlobalLock(std::shared_ptr<LockObject> globalLock) { m_globalLock = std::move(globalLock); }
  // No global lock, no flags, no overrides.
  void Reset() { *this = LockObject(); }

 private:
  bool Read(bool LockObject::*flag) const { return this->*flag || (m_globalLock && (*m_globalLock).*flag); }

  bool m_positionX = false;
  bool m_positionY = false;
  bool m_positionZ = false;
  bool m_rotationX = false;
  bool m_rotationY = false;
  bool m_rotationZ = false;
  bool m_rotationFree = false;
  bool m_rotationScreen = false;
  bool m_scaleX = false;
  bool m_scaleY = false;
  bool m_scaleZ = false;
  bool m_rectXY = false;
  bool m_rectYZ = false;
  bool m_rectXZ = false;
  std::optional<RuntimePivotMode> m_pivotMode;
  std::optional<RuntimePivotRotation> m_pivotRotation;
  std::shared_ptr<LockObject> m_globalLock;
};

}  // namespace Arbelt::QvCommon
