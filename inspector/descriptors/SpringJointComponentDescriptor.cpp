/*
 * Lists the spring joint's rows in a fixed order, from the connected body through anchors, spring
 * settings and break limits to the collision flags. One DescriptorRows helper bound to the editor
 * resolves the reflected members and builds the rows, and no row depends on the joint's current
 * values.
 */
#include "inspector/descriptors/SpringJointComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> SpringJointComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                              const Reflection::Value&) {
  using VornEngine::SpringJoint;
  const DescriptorRows rows(editor);
  // Key, label, member name and animation name are independent strings and need not match: the key
  // SpringJoint_AutoConfigConnectedAnchor goes with the member autoConfigureConnectedAnchor. The
  // connected body is the one row without an animation name, so it uses Plain and not Animated.
  return {
      rows.Plain("SpringJoint_ConnectedBody", "ConnectedBody", rows.Of<SpringJoint>("connectedBody")),
      rows.Animated("SpringJoint_Anchor", "Anchor", rows.Of<SpringJoint>("anchor"), "m_Anchor"),
      rows.Animated("SpringJoint_AutoConfigConnectedAnchor", "Auto Configure Connected Anchor",
                    rows.Of<SpringJoint>("autoConfigureConnectedAnchor"), "m_AutoConfigureConnectedAnchor"),
      rows.Animated("SpringJoint_ConnectAnchor", "Connected Anchor", rows.Of<SpringJoint>("connectedAnchor"),
                    "m_ConnectedAnchor"),
      rows.Animated("SpringJoint_Spring", "Spring", rows.Of<SpringJoint>("spring"), "m_Spring"),
      rows.Animated("SpringJoint_Damper", "Damper", rows.Of<SpringJoint>("damper"), "m_Damper"),
      rows.Animated("SpringJoint_MinDistance", "MinDistance", rows.Of<SpringJoint>("minDistance"), "m_MinDistance"),
      rows.Animated("SpringJoint_MaxDistance", "MaxDistance", rows.Of<SpringJoint>("maxDistance"), "m_MaxDistance"),
      rows.Animated("SpringJoint_Tolerance", "Tolerance", rows.Of<SpringJoint>("tolerance"), "m_Tolerance"),
      rows.Animated("SpringJoint_BreakForce", "Break Force", rows.Of<SpringJoint>("breakForce"), "m_BreakForce"),
      rows.Animated("SpringJoint_BreakTorque", "Break Torque", rows.Of<SpringJoint>("breakTorque"), "m_BreakTorque"),
      rows.Animated("SpringJoint_EnableCollision", "Enable Collision", rows.Of<SpringJoint>("enableCollision"),
                    "m_EnableCollision"),
      rows.Animated("SpringJoint_EnablePreprocessing", "Enable Preprocessing",
                    rows.Of<SpringJoint>("enablePreprocessing"), "m_EnablePreprocessing")};
}

}  // namespace Arbelt::DaRevadi
