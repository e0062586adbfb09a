#pragma once
// Keeps its object turning at 4 pi degrees a second about a random axis in the object's own frame; the axis is
// chosen on the first frame and again each time more than ten seconds have passed since it last changed.
// RotateCamera is the same behaviour under the name the camera demos use.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::UIControls {

class Rotation : public VornEngine::ScriptBehaviour {
 public:
  static constexpr float kDegreesPerSecond = 12.566371f;
  static constexpr float kAxisPeriod = 10.0f;

  // A copy chooses its own axis.
  Rotation& operator=(const Rotation&) { return *this; }

  const VornEngine::Vector3& Axis() const { return m_rand; }

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  VornEngine::Vector3 m_rand;
  float m_prevT = 0.0f;
};

namespace Common::Demo {

class RotateCamera final : public Rotation {};

}  // namespace Common::Demo

}  // namespace Arbelt::UIControls
