#pragma once
// What a scene window's camera is orbited about and how it is framed; the scene camera gives the focus forms their
// behaviour.

#include "platform/engine/Vector3.h"
#include "scene_view/FocusMode.h"

namespace VornEngine {
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvHandles {

class IScenePivot {
 public:
  virtual ~IScenePivot() = default;

  // ---- Pose ----
  virtual VornEngine::Vector3 Pivot() const = 0;
  virtual void SetPivot(const VornEngine::Vector3& value) = 0;
  virtual VornEngine::Vector3 SecondaryPivot() const = 0;
  virtual void SetSecondaryPivot(const VornEngine::Vector3& value) = 0;
  virtual VornEngine::Vector3 CameraPosition() const = 0;
  virtual void SetCameraPosition(const VornEngine::Vector3& value) = 0;
  virtual bool IsOrthographic() const = 0;
  virtual void SetIsOrthographic(bool value) = 0;
  virtual float OrthographicSize() const = 0;
  virtual void SetOrthographicSize(float value) = 0;

  // ---- Framing ----
  virtual void Focus() = 0;
  virtual void Focus(VornEngine::Transform* transform) = 0;
  virtual void Focus(FocusMode mode) = 0;
  virtual void Focus(const VornEngine::Vector3& position, float objectSize) = 0;
  virtual void SetCameraPositionAndPivot(const VornEngine::Vector3& position, const VornEngine::Vector3& pivot) = 0;
  virtual void SetCameraPositionAndRotation(const VornEngine::Vector3& position,
                                            const VornEngine::Vector3& eulerRotation) = 0;
};

}  // namespace Arbelt::QvHandles
