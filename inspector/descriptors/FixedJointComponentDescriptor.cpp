/*
 * Builds a fixed list of five rows that edit the joints directly, whatever values they hold. The
 * connected body takes its animation name from the member itself, while the other four are given
 * an explicit one.
 */
#include "inspector/descriptors/FixedJointComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> FixedJointComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                             const Reflection::Value&) {
  using VornEngine::FixedJoint;
  const DescriptorRows rows(editor);
  // Each name is resolved while the list is built, so one unknown member name throws and no row is
  // returned.
  return {rows.Plain("FixedJoint_ConnectedBody", "Connected Body", rows.Of<FixedJoint>("connectedBody")),
          rows.Animated("FixedJoint_BreakForce", "Break Force", rows.Of<FixedJoint>("breakForce"), "m_BreakForce"),
          rows.Animated("FixedJoint_BreakTorque", "Break Torque", rows.Of<FixedJoint>("breakTorque"), "m_BreakTorque"),
          rows.Animated("FixedJoint_EnableCollision", "Enable Collision", rows.Of<FixedJoint>("enableCollision"),
                        "m_EnableCollision"),
          rows.Animated("FixedJoint_EnablePerprocessing", "Enable Preprocessing",
                        rows.Of<FixedJoint>("enablePreprocessing"), "m_EnablePreprocessing")};
}

}  // namespace Arbelt::DaRevadi
