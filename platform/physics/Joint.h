#pragma once
// What every joint between two rigid bodies has. A joint needs a rigid body on its own object, added with it when
// missing. Only the fixed joint is simulated (FixedJoint.h); the others are data.

#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace VornEngine {

class Joint : public Component {
 public:
  // ---- Bodies and anchors ----
  // Null joins the body to the world.
  Rigidbody* ConnectedBody() const { return m_connectedBody.Get(); }
  void SetConnectedBody(Rigidbody* body) {
    m_connectedBody = body;
    OnConnectedBodyChanged();
  }
  const Vector3& Anchor() const { return m_anchor; }
  void SetAnchor(const Vector3& anchor) { m_anchor = anchor; }
  const Vector3& Axis() const { return m_axis; }
  void SetAxis(const Vector3& axis) { m_axis = axis; }
  bool AutoConfigureConnectedAnchor() const { return m_autoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool automatic) { m_autoConfigureConnectedAnchor = automatic; }
  const Vector3& ConnectedAnchor() const { return m_connectedAnchor; }
  void SetConnectedAnchor(const Vector3& anchor) { m_connectedAnchor = anchor; }

  // ---- Breaking and contacts ----
  float BreakForce() const { return m_breakForce; }
  void SetBreakForce(float force) { m_breakForce = force; }
  float BreakTorque() const { return m_breakTorque; }
  void SetBreakTorque(float torque) { m_breakTorque = torque; }
  bool EnableCollision() const { return m_enableCollision; }
  void SetEnableCollision(bool enable) { m_enableCollision = enable; }
  bool EnablePreprocessing() const { return m_enablePreprocessing; }
  void SetEnablePreprocessing(bool enable) { m_enablePreprocessing = enable; }

 protected:
  Joint() = default;
  // A joint that holds a placement relative to the connected body takes it anew.
  virtual void OnConnectedBodyChanged() {}

 private:
  Ref<Rigidbody> m_connectedBody;
  Vector3 m_anchor;
  Vector3 m_axis{1, 0, 0};
  bool m_autoConfigureConnectedAnchor = true;
  Vector3 m_connectedAnchor;
  float m_breakForce = std::numeric_limits<float>::infinity();
  float m_breakTorque = std::numeric_limits<float>::infinity();
  bool m_enableCollision = false;
  bool m_enablePreprocessing = true;
};

}  // namespace VornEngine
